// The general-ledger books through the headless office on both engines: the directory lists each
// book on the page the printing numbers it (accounts by CodeXH, books laid out alike, the worked
// example of five rows a page), row L hidden while a page whose 本年累计 ends on L - 1 is put out;
// the first page number, a page range that ends the run early, 2N and 2N + 1 directory entries;
// the shipped page sheet, short templates refused and a long directory's count written back
// whole; the window end to end.

#include "books/printing/FrmPrintZZ.h"
#include "books/printing/GeneralBookPrinter.h"
#include "books/tests/GeneralBookFixture.h"
#include "core/TemplateWorkbook.h"
#include "platform/office/OfficeSession.h"
#include "platform/office/testing/PrintCapture.h"
#include "platform/office/testing/SheetCsv.h"
#include "platform/office/testing/SheetRecorder.h"
#include "platform/testing/LockedWrites.h"
#include "platform/ui/WindowRegistry.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace qm::books {
namespace {

// The pages put out, with whether row `hiddenRow` was hidden as each went out.
class GeneralPageWatch {
public:
    explicit GeneralPageWatch(int hiddenRow)
    {
        office::OfficeSession::shared().setOutputWatcher([this, hiddenRow](const office::Worksheet& sheet) {
            pages << qm::testing::sheetCsv(sheet);
            hidden << sheet.rows(hiddenRow).hidden();
        });
    }
    ~GeneralPageWatch() { office::OfficeSession::shared().setOutputWatcher({}); }
    GeneralPageWatch(const GeneralPageWatch&) = delete;
    GeneralPageWatch& operator=(const GeneralPageWatch&) = delete;

    // Row `row` (from 1) of page `page` (from 0) as CSV.
    QString row(int page, int sheetRow) const { return pages.at(page).split(u'\n').value(sheetRow - 1); }
    QString cell(int page, int sheetRow, int column) const { return row(page, sheetRow).split(u',').value(column - 1); }

    QStringList pages;
    QVector<bool> hidden;
};

class GeneralBookPrintingTest : public testing::GeneralBookTest {
protected:
    void SetUp() override
    {
        GeneralBookTest::SetUp();
        addAccount({QStringLiteral("1122"), QStringLiteral("应收账款")});
        // CodeXH, not Code, orders the books: 1002 comes last.
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET CodeXH = '9' WHERE Code = '1002'"));
    }
    // Two pages each at five rows a page, one at 25; 2202 has no rows.
    void books()
    {
        // The worked example: an opening row and three January rows, then two of February.
        opening(QStringLiteral("1001"), 100);
        postings(QStringLiteral("1001"), 1, 3);
        postings(QStringLiteral("1001"), 2, 2);
        // 本年累计 of January on L - 1 while February follows.
        postings(QStringLiteral("1002"), 1, 2);
        postings(QStringLiteral("1002"), 2, 1);
        // A carry inside March.
        postings(QStringLiteral("1122"), 3, 6);
        // The last row on L - 1: 本年累计 opens a page of its own.
        postings(QStringLiteral("6601"), 3, 4);
    }
};

TEST_P(GeneralBookPrintingTest, DirectoryListsEachBookOnThePageItIsPrintedOn)
{
    books();
    const BookCatalogue catalogue =
        GeneralBookPrinter(db(), generalRequest(QStringLiteral("1001"), QStringLiteral("6601"))).catalogue(5);
    QStringList listed;
    for (const DirectoryEntry& e : catalogue.entries)
        listed << QStringLiteral("%1 %2 %3").arg(e.code, e.name).arg(e.page);
    EXPECT_EQ(listed, (QStringList{"1001 库存现金 1", "1122 应收账款 3", "6601 销售费用 5", "1002 银行存款 7"}));
    EXPECT_EQ(catalogue.lastPage, 8);

    qm::testing::PrintCapture capture;
    GeneralPageWatch watch(12);
    BookPrintRequest r = generalRequest(QStringLiteral("1001"), QStringLiteral("6601"), 5);
    r.cover = true;
    EXPECT_TRUE(GeneralBookPrinter(db(), r).printBooks().value);
    ASSERT_EQ(watch.pages.size(), 1 + catalogue.lastPage); // the cover first
    EXPECT_TRUE(watch.pages.at(0).contains(QStringLiteral("总  分  类  账")));
    EXPECT_TRUE(watch.pages.at(0).contains(QStringLiteral("使用年度:2024年")));
    for (int p = 1; p <= catalogue.lastPage; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(watch.cell(p, 3, 8), QString::number(p)); // H3
        const auto owner = std::find_if(catalogue.entries.rbegin(), catalogue.entries.rend(),
                                        [p](const DirectoryEntry& e) { return e.page <= p; });
        EXPECT_EQ(watch.cell(p, 3, 4), owner->code); // D3
        EXPECT_EQ(watch.hidden.at(p), p == 7);
    }
    // The worked example's second page opens with January's 本年累计, its month in A8.
    EXPECT_EQ(watch.row(2, 8), QStringLiteral("1,31,,本年累计,3.00,0.00,借,103.00"));
    EXPECT_EQ(watch.row(8, 8), QStringLiteral(",,,承前页,2.00,0.00,借,2.00"));
}

TEST_P(GeneralBookPrintingTest, FirstPageNumberAndARangeThatEndsTheRun)
{
    books();
    struct Case {
        const char* name;
        int from;
        int to;
        QStringList numbers; // H3 of the pages put out
        QVector<int> laidOut;
    };
    const Case cases[] = {
        {"page 1 numbered 11: nothing laid out after it", 1, 1, {"11"}, {1}},
        {"an empty range lays out nothing", 0, 0, {}, {}},
        {"pages 3 to 4: no book after 1122", 3, 4, {"13", "14"}, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BookPrintRequest r = generalRequest(QStringLiteral("1001"), QStringLiteral("6601"), 5);
        r.firstPageNumber = 11;
        r.printFrom = c.from;
        r.printTo = c.to;
        qm::testing::PrintCapture capture;
        GeneralPageWatch watch(12);
        QVector<int> laidOut;
        GeneralBookPrinter printer(db(), r);
        printer.onProgress([&laidOut](int page) { laidOut << page; });
        EXPECT_TRUE(printer.printBooks().value);
        QStringList numbers;
        for (int p = 0; p < watch.pages.size(); ++p)
            numbers << watch.cell(p, 3, 8);
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(laidOut, c.laidOut);
    }
}

TEST_P(GeneralBookPrintingTest, DirectoryOf2NAnd2NPlus1Entries)
{
    for (int i = 1; i <= 51; ++i) {
        const QString code = QStringLiteral("53%1").arg(i, 2, 10, QChar(u'0'));
        addAccount({code, QStringLiteral("科目%1").arg(i)});
        posting(QDate(2024, 3, 1), code, 1, 0);
    }
    for (const auto& [last, directoryPages] : {std::pair{QStringLiteral("5350"), 1}, std::pair{QStringLiteral("5351"), 2}}) {
        SCOPED_TRACE(last.toStdString());
        qm::testing::PrintCapture capture;
        GeneralPageWatch watch(28);
        const std::optional<DirectoryCount> count =
            GeneralBookPrinter(db(), generalRequest(QStringLiteral("5301"), last)).printDirectory().value;
        ASSERT_TRUE(count);
        EXPECT_EQ(count->lastPage, directoryPages == 1 ? 50 : 51);
        ASSERT_EQ(watch.pages.size(), directoryPages);
        EXPECT_EQ(watch.row(0, 28), QStringLiteral("25,5325,科目25,25,50,5350,科目50,50"));
        if (directoryPages == 2) {
            EXPECT_EQ(watch.row(1, 4), QStringLiteral("51,5351,科目51,51,76"));
            EXPECT_EQ(watch.row(1, 28), QStringLiteral("75,,,,100"));
        }
    }
}

TEST_P(GeneralBookPrintingTest, TemplateRowsShippedRefusedAndWrittenBack)
{
    {
        core::TemplateWorkbook book(QStringLiteral("Report"), GeneralBookPrinter::kSheet);
        EXPECT_EQ(BookDirectory::usedRows(book.worksheet(GeneralBookPrinter::kSheet)), 32);
    }
    books();
    const QString appDir = qEnvironmentVariable("QUILLMARK_APPDIR");
    struct Case {
        const char* name;
        int pageRows;
        int directoryRows;
    };
    // Eight rows leave no ledger row on a page; three leave the directory no entry row.
    for (const Case& c : {Case{"a page sheet of 8 rows", 8, 28}, Case{"a directory of 3 rows", 32, 3}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir site;
        ASSERT_TRUE(QDir(site.path()).mkpath(QStringLiteral("data/Report")));
        const QString report = site.filePath(QStringLiteral("data/Report/"));
        testing::writeShortTemplate(report + QStringLiteral("总账页.fods"), QStringLiteral("总账页"), c.pageRows);
        testing::writeShortTemplate(report + QStringLiteral("账户目录.fods"), QStringLiteral("账户目录"), c.directoryRows);
        qputenv("QUILLMARK_APPDIR", site.path().toUtf8());
        qm::testing::PrintCapture capture;
        qm::testing::SheetRecorder output;
        EXPECT_EQ(GeneralBookPrinter(db(), generalRequest(QStringLiteral("1001"), QStringLiteral("6601")))
                      .printDirectory()
                      .result.message,
                  QStringLiteral("账页模板行数不足,请检查模板!"));
        qputenv("QUILLMARK_APPDIR", appDir.toUtf8());
        EXPECT_TRUE(output.pages().isEmpty());
    }

    // A count wider than the two characters the row boxes take when typed is written back whole.
    QTemporaryDir site;
    ASSERT_TRUE(QDir(site.path()).mkpath(QStringLiteral("data/Report")));
    const QString report = site.filePath(QStringLiteral("data/Report/"));
    testing::writeShortTemplate(report + QStringLiteral("总账页.fods"), QStringLiteral("总账页"), 32);
    testing::writeShortTemplate(report + QStringLiteral("账户目录.fods"), QStringLiteral("账户目录"), 104);
    qputenv("QUILLMARK_APPDIR", site.path().toUtf8());
    FrmPrintZZ& w = ui::form<FrmPrintZZ>();
    w.TxtCate[0]->setText(QStringLiteral("1001"));
    w.TxtCate[1]->setText(QStringLiteral("6601"));
    {
        qm::testing::PrintCapture capture;
        qm::testing::SheetRecorder output;
        w.Command1_Click(2);
    }
    qputenv("QUILLMARK_APPDIR", appDir.toUtf8());
    EXPECT_EQ(w.txtMuLuHang->text(), QStringLiteral("101"));
    EXPECT_EQ(w.txtYeHang->text(), QStringLiteral("25"));
}

// The window end to end: the directory previewed writes back the rows and the last page, then
// a page range prints with the numbers the directory lists; with 打印前可预览 the cover and the
// pages are previewed instead.
TEST_P(GeneralBookPrintingTest, WindowPreviewsTheDirectoryThenPrintsAPageRange)
{
    books();
    postings(QStringLiteral("1122"), 4, 30); // 1122 takes two pages at 25 rows
    FrmPrintZZ& w = ui::form<FrmPrintZZ>();
    w.TxtCate[0]->setText(QStringLiteral("1001"));
    w.TxtCate[1]->setText(QStringLiteral("6601"));
    w.txtYeHang->setText(QStringLiteral("5"));
    w.txtMuLuHang->setText(QStringLiteral("9"));
    {
        qm::testing::PrintCapture capture;
        GeneralPageWatch directory(28);
        w.Command1_Click(2);
        ASSERT_EQ(directory.pages.size(), 1);
        EXPECT_EQ(directory.row(0, 4), QStringLiteral("1,1001,库存现金,1,26"));
        EXPECT_EQ(directory.row(0, 5), QStringLiteral("2,1122,应收账款,2,27"));
        EXPECT_EQ(directory.row(0, 6), QStringLiteral("3,6601,销售费用,4,28"));
        EXPECT_EQ(directory.row(0, 7), QStringLiteral("4,1002,银行存款,5,29"));
    }
    EXPECT_EQ(w.txtYeHang->text(), QStringLiteral("25"));
    EXPECT_EQ(w.txtMuLuHang->text(), QStringLiteral("25"));
    EXPECT_EQ(w.TxtDyEnd->text(), QStringLiteral("5"));
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("目录预览打印完毕。")});

    w.TxtQSYH->setText(QStringLiteral("11"));
    w.TxtDyBeg->setText(QStringLiteral("2"));
    w.TxtDyEnd->setText(QStringLiteral("4"));
    {
        dialogs->clearShown();
        qm::testing::PrintCapture capture;
        GeneralPageWatch printed(32);
        w.Command1_Click(1);
        QStringList heads;
        for (int p = 0; p < printed.pages.size(); ++p)
            heads << printed.cell(p, 3, 4) + u' ' + printed.cell(p, 3, 8);
        EXPECT_EQ(heads, (QStringList{"1122 12", "1122 13", "6601 14"}));
        EXPECT_EQ(capture.printed().size(), 3);
        EXPECT_TRUE(capture.previewed().isEmpty());
        EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("帐页预览打印完毕。")});
        EXPECT_EQ(w.Command1[1]->text(), QStringLiteral("打印帐页"));
    }
    w.ChkZZ[0]->setChecked(true);
    w.ChkZZ[1]->setChecked(true);
    w.TxtDyEnd->setText(QStringLiteral("2"));
    qm::testing::PrintCapture capture;
    GeneralPageWatch previewed(32);
    w.Command1_Click(1);
    EXPECT_TRUE(capture.printed().isEmpty());
    EXPECT_EQ(capture.previews.size(), 2);
    ASSERT_EQ(previewed.pages.size(), 2);
    EXPECT_TRUE(previewed.pages.at(0).contains(QStringLiteral("使用年度:")));
    EXPECT_EQ(previewed.cell(1, 3, 4), QStringLiteral("1122"));
}

QM_INSTANTIATE_ENGINES(GeneralBookPrintingTest);

} // namespace
} // namespace qm::books
