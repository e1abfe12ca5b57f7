// The detail-ledger books through the headless office on both engines: the directory lists each
// book on the page the printing puts it on, in both formats; the page range and the first page
// number; a directory of more entries than a page holds; the shipped templates' rows and a short
// template refused before anything is put out.

#include "books/printing/BookPrinter.h"
#include "books/printing/FrmPrintMingXi.h"
#include "books/tests/GeneralBookFixture.h"
#include "core/TemplateWorkbook.h"
#include "platform/testing/LockedWrites.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include "platform/office/testing/CellWriteCounter.h"
#include "platform/office/testing/PrintCapture.h"
#include "platform/office/testing/SheetRecorder.h"
#include "platform/testing/ReferenceFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qm::books {
namespace {

class BookPrintingTest : public testing::LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        // The shared connection again, now that the desk has registered the dimension functions
        // (as the program does before it connects).
        gConn = site().connect(accountName());
        addAccount({QStringLiteral("1403"), QStringLiteral("原材料")});
        addAccount({QStringLiteral("1405"), QStringLiteral("库存商品")});
        addAccount({QStringLiteral("1406"), QStringLiteral("工程物资")});
        addAccount({QStringLiteral("1407"), QStringLiteral("在途物资")});
    }
    void lines(const QString& code, int month, int count)
    {
        for (int i = 0; i < count; ++i)
            line(QDate(2024, month, 1 + i % 28), ++m_cerId, code, 1, 0, {{QStringLiteral("DQuantity"), 1}});
    }
    // The layout cases: a month over a page break after an opening row, months ending on L-1 and
    // L-3, an opening alone.
    void books()
    {
        opening(QStringLiteral("1403"), 100, 2);
        lines(QStringLiteral("1403"), 3, 30);
        lines(QStringLiteral("1405"), 2, 24);
        lines(QStringLiteral("1405"), 3, 1);
        lines(QStringLiteral("1406"), 2, 22);
        lines(QStringLiteral("1406"), 3, 1);
        opening(QStringLiteral("1407"), 50);
    }
    BookPrintRequest request(int paper = 1)
    {
        BookPrintRequest r;
        r.firstCode = QStringLiteral("1001");
        r.lastCode = QStringLiteral("2");
        r.months = {1, 3, QDate(2024, 3, 15), 1};
        r.paperId = paper;
        r.printTo = 999;
        r.company = QStringLiteral("测试公司");
        r.userName = QStringLiteral("张三");
        r.yearText = QStringLiteral("2024年");
        return r;
    }
    int m_cerId = 0;
};

TEST_P(BookPrintingTest, DirectoryListsEachBookOnThePageItIsPrintedOn)
{
    books();
    for (int paper : {1, 2}) {
        SCOPED_TRACE(paper);
        const BookCatalogue catalogue = BookPrinter(db(), request(paper)).catalogue(25);
        ASSERT_EQ(catalogue.entries.size(), 4);
        EXPECT_EQ(catalogue.lastPage, 7);
        {
            qm::testing::PrintCapture capture;
            qm::testing::SheetRecorder directory;
            const std::optional<DirectoryCount> count = BookPrinter(db(), request(paper)).printDirectory().value;
            ASSERT_TRUE(count);
            EXPECT_EQ(count->bookRows, 25);
            EXPECT_EQ(count->entriesPerColumn, 25);
            EXPECT_EQ(count->lastPage, 7);
            ASSERT_EQ(directory.pages().size(), 1);
            for (const DirectoryEntry& e : catalogue.entries)
                EXPECT_TRUE(directory.pages().at(0).contains(e.name)) << e.name.toStdString();
        }
        qm::testing::PrintCapture capture;
        qm::testing::SheetRecorder printed;
        BookPrintRequest r = request(paper);
        r.cover = true;
        EXPECT_TRUE(BookPrinter(db(), r).printBooks().value);
        ASSERT_EQ(printed.pages().size(), 1 + catalogue.lastPage); // the cover first
        EXPECT_TRUE(printed.pages().at(0).contains(QStringLiteral("使用月份范围:2024-01  至  2024-03")));
        for (const DirectoryEntry& e : catalogue.entries) {
            EXPECT_TRUE(printed.pages().at(e.page).contains(e.code)) << e.code.toStdString();
            EXPECT_FALSE(printed.pages().at(e.page - 1).contains(e.code)) << e.code.toStdString();
        }
        EXPECT_TRUE(qm::testing::matchesReference(
            printed.csv(), QStringLiteral(QM_TEST_SOURCE_DIR "/pages/books-%1.csv").arg(paper == 1 ? "amount" : "quantity")));
    }
}

TEST_P(BookPrintingTest, PageRangeAndFirstPageNumber)
{
    books();
    qm::testing::PrintCapture capture;
    qm::testing::SheetRecorder printed;
    BookPrintRequest r = request();
    r.firstPageNumber = 11;
    r.printFrom = 3;
    r.printTo = 4;
    QVector<int> started;
    BookPrinter printer(db(), r);
    printer.onProgress([&started](int page) { started << page; });
    EXPECT_TRUE(printer.printBooks().value);
    ASSERT_EQ(printed.pages().size(), 2);
    // D3 the code and H3 the printed number: pages 3 and 4 are 1405's, numbered from 11.
    const auto headRow = [&printed](int page) { return printed.pages().at(page).split(u'\n').value(2); };
    EXPECT_EQ(headRow(0), QStringLiteral(",,科目代码:,1405,,,,13"));
    EXPECT_EQ(headRow(1), QStringLiteral(",,科目代码:,1405,,,,14"));
    EXPECT_EQ(started, (QVector<int>{1, 3})); // no book after the one that passed page 4
}

// Only the pages of the range reach the office: a page put out is its 25 rows of 8 cells and
// its number, a book its three heading cells once, the run its two cells; nothing else.
TEST_P(BookPrintingTest, APageRangeWritesOnlyItsPagesCells)
{
    books(); // 1403 on pages 1-2, 1405 on 3-4, 1406 on 5-6, 1407 on 7
    struct Case {
        const char* name;
        int from;
        int to;
        int pages;
        int books;
    };
    const Case cases[] = {
        {"the first page", 1, 1, 1, 1},
        {"one book's pages in the middle", 3, 4, 2, 1},
        {"across two books to the end", 6, 7, 2, 2},
        {"past the last page", 7, 50, 1, 1},
        {"an empty range", 5, 3, 0, 0},
    };
    constexpr int kPageCells = 25 * 8 + 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qm::testing::PrintCapture capture;
        qm::testing::SheetRecorder printed;
        qm::testing::CellWriteCounter written;
        BookPrintRequest r = request();
        r.printFrom = c.from;
        r.printTo = c.to;
        EXPECT_TRUE(BookPrinter(db(), r).printBooks().value);
        EXPECT_EQ(printed.pages().size(), c.pages);
        EXPECT_EQ(written.cells(), c.pages * kPageCells + c.books * 3 + 2);
    }
}

TEST_P(BookPrintingTest, FiftyOneEntriesTakeTwoDirectoryPages)
{
    for (int i = 1; i <= 51; ++i) {
        const QString code = QStringLiteral("53%1").arg(i, 2, 10, QChar(u'0'));
        addAccount({code, QStringLiteral("科目%1").arg(i)});
        opening(code, 1);
    }
    qm::testing::PrintCapture capture;
    qm::testing::SheetRecorder directory;
    BookPrintRequest r = request();
    r.firstCode = QStringLiteral("5301");
    r.lastCode = QStringLiteral("5351");
    const std::optional<DirectoryCount> count = BookPrinter(db(), r).printDirectory().value;
    ASSERT_TRUE(count);
    EXPECT_EQ(count->lastPage, 51);
    ASSERT_EQ(directory.pages().size(), 2);
    EXPECT_TRUE(directory.pages().at(0).contains(QStringLiteral("5350")));
    EXPECT_FALSE(directory.pages().at(0).contains(QStringLiteral("5351")));
    EXPECT_TRUE(directory.pages().at(1).contains(QStringLiteral("5351")));
    EXPECT_TRUE(directory.pages().at(1).contains(QStringLiteral("100"))); // the numbers run on
    EXPECT_FALSE(directory.pages().at(1).contains(QStringLiteral("5301")));
}

TEST_P(BookPrintingTest, ShippedTemplatesAndAShortOneRefused)
{
    for (const auto& [sheet, rows] :
         {std::pair{QStringLiteral("金额式明细账页"), 32}, std::pair{QStringLiteral("数量金额式明细账页"), 32},
          std::pair{QStringLiteral("账户目录"), 28}}) {
        core::TemplateWorkbook book(QStringLiteral("Report"), sheet);
        EXPECT_EQ(BookDirectory::usedRows(book.worksheet(sheet)), rows) << sheet.toStdString();
    }

    books();
    QTemporaryDir site;
    const QString appDir = qEnvironmentVariable("QUILLMARK_APPDIR");
    ASSERT_TRUE(QDir(site.path()).mkpath(QStringLiteral("data/Report")));
    const QString report = site.filePath(QStringLiteral("data/Report/"));
    ASSERT_TRUE(QFile::copy(appDir + QStringLiteral("/data/Report/账户目录.fods"), report + QStringLiteral("账户目录.fods")));
    testing::writeShortTemplate(report + QStringLiteral("金额式明细账页.fods"), QStringLiteral("金额式明细账页"), 10);
    qputenv("QUILLMARK_APPDIR", site.path().toUtf8());
    qm::testing::PrintCapture capture;
    qm::testing::SheetRecorder output;
    EXPECT_EQ(BookPrinter(db(), request()).printDirectory().result.message, QStringLiteral("账页模板行数不足,请检查模板!"));
    qputenv("QUILLMARK_APPDIR", appDir.toUtf8());
    BookPrintRequest r = request();
    r.rowsPerPage = 4;
    EXPECT_EQ(BookPrinter(db(), r).printBooks().result.message, QStringLiteral("账页模板行数不足,请检查模板!"));
    EXPECT_TRUE(output.pages().isEmpty());
}

// The window end to end: the directory previewed writes back the rows and the last page, then a
// page range of the books split by project prints in both formats, and into a PDF file.
TEST_P(BookPrintingTest, WindowPreviewsTheDirectoryThenPrintsAPageRange)
{
    addDimension(QStringLiteral("GRHS"), QStringLiteral("个人")); // offered only beside a registered one
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET XMHS_ID = 1 WHERE Code = '1403'"));
    addItem(QStringLiteral("XMHS_ID"), 1, QStringLiteral("乙项目"));
    addItem(QStringLiteral("XMHS_ID"), 2, QStringLiteral("甲项目"));
    for (int i = 0; i < 30; ++i)
        line(QDate(2024, 3, 1 + i % 28), ++m_cerId, QStringLiteral("1403"), 1, 0, {{QStringLiteral("xmhs_ID"), 1 + i % 2}});
    FrmPrintMingXi& w = ui::form<FrmPrintMingXi>();
    w.TxtCate[0]->setText(QStringLiteral("1403"));
    w.TxtCate[1]->setText(QStringLiteral("1403"));
    w.FZName->setEnabled(true);
    w.refillDimensions();
    ASSERT_EQ(w.FZName->count(), 1);
    w.FZName->item(0)->setCheckState(Qt::Checked);
    w.txtYeHang->setText(QStringLiteral("40"));
    {
        qm::testing::PrintCapture capture;
        qm::testing::SheetRecorder directory;
        w.Command1_Click(2);
        ASSERT_EQ(directory.pages().size(), 1);
        EXPECT_TRUE(directory.pages().at(0).contains(QStringLiteral("原材料\\乙项目")));
    }
    EXPECT_EQ(w.txtYeHang->text(), QStringLiteral("25"));
    EXPECT_EQ(w.txtMuLuHang->text(), QStringLiteral("25"));
    EXPECT_EQ(w.TxtDyEnd->text(), QStringLiteral("2")); // 15 lines a book: one page each
    w.TxtDyBeg->setText(QStringLiteral("2"));
    for (int format : {0, 1}) {
        SCOPED_TRACE(format);
        w.CbZYGS->setCurrentIndex(format);
        dialogs->clearShown();
        qm::testing::PrintCapture capture;
        qm::testing::SheetRecorder printed;
        w.Command1_Click(1);
        ASSERT_EQ(printed.pages().size(), 1);
        EXPECT_TRUE(printed.pages().at(0).contains(QStringLiteral("原材料\\甲项目")));
        EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("帐页预览打印完毕。")});
    }
    // Printing to a file chosen in the printer setup: the range's pages in that PDF file.
    QTemporaryDir pdfFolder;
    const QString pdf = pdfFolder.filePath(QStringLiteral("明细账.pdf"));
    ui::setProgramPrinter(ui::PrinterChoice{{}, pdf});
    dialogs->clearShown();
    {
        qm::testing::PrintCapture capture;
        w.Command1_Click(1);
    }
    ui::setProgramPrinter(std::nullopt);
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(dialogs->texts(), (QStringList{QStringLiteral("已打印到 PDF 文件：") + QDir::toNativeSeparators(pdf),
                                             QStringLiteral("帐页预览打印完毕。")}));
}

// 明细账打印 without a directory run: the accounts typed print whole, the boxes keep what they show
// before and after, and a range typed then prints that range.
TEST_P(BookPrintingTest, WindowPrintsTheChosenAccountsWholeByDefault)
{
    books();
    FrmPrintMingXi& w = ui::form<FrmPrintMingXi>();
    w.CbMonthS->setCurrentIndex(0);
    w.TxtCate[0]->setText(QStringLiteral("1403"));
    w.TxtCate[1]->setText(QStringLiteral("1407"));
    Q_EMIT w.TxtCate[1]->editingFinished(); // the user leaves the box
    const BookCatalogue catalogue = BookPrinter(db(), w.request()).catalogue(25);
    ASSERT_EQ(catalogue.lastPage, 7);
    EXPECT_EQ(w.TxtDyEnd->text(), QStringLiteral("7"));
    const auto boxes = [&w] {
        return QStringList{w.TxtQSYH->text(), w.TxtDyBeg->text(), w.TxtDyEnd->text(), w.txtMuLuHang->text(), w.txtYeHang->text()};
    };
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        int pages;
        const char* firstCode;
        const char* lastCode;
    };
    for (const Case& c :
         {Case{"the default range", "1", "7", 7, "1403", "1407"}, Case{"pages 3 to 5", "3", "5", 3, "1405", "1406"}}) {
        SCOPED_TRACE(c.name);
        w.TxtDyBeg->setText(QString::fromUtf8(c.from));
        w.TxtDyEnd->setText(QString::fromUtf8(c.to));
        const QStringList before = boxes();
        dialogs->clearShown();
        qm::testing::PrintCapture capture;
        qm::testing::SheetRecorder printed;
        w.Command1_Click(1);
        ASSERT_EQ(printed.pages().size(), c.pages);
        EXPECT_TRUE(printed.pages().constFirst().contains(QString::fromUtf8(c.firstCode)));
        EXPECT_TRUE(printed.pages().constLast().contains(QString::fromUtf8(c.lastCode)));
        EXPECT_EQ(boxes(), before);
        EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("帐页预览打印完毕。")});
    }
}

QM_INSTANTIATE_ENGINES(BookPrintingTest);

} // namespace
} // namespace qm::books
