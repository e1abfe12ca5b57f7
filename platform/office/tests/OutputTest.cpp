/*
 * Checks what leaves the office: exported PDFs, print jobs sent to a folder, and previews. Each
 * test fills a workbook, puts it out and reads the resulting PDF back as text with pdfText, so the
 * checks see what is on the page and not what is in the cells. Previews go to a Viewer that takes
 * the place of the real preview window while it lives. The print folder belongs to the shared
 * session and is reset after each test.
 */
#include "OfficeTest.h"

#include "platform/office/OfficeHandles.h"
#include "platform/office/OfficeSession.h"
#include "platform/ui/PdfPreview.h"

#include <com/sun/star/view/XPrintable.hpp>

#include <QDir>
#include <QFileInfo>

using namespace qm::office;
using qm::office::testing::OfficeTest;
using qm::office::testing::pdfText;

namespace {

// Stands in for the preview window: keeps the text of each preview while its file is there.
class Viewer : public qm::ui::PreviewHandler {
public:
    // Installing a handler returns the one before it, which the destructor puts back. Viewers
    // therefore have to be destroyed in the reverse order of their creation.
    Viewer() : m_previous(qm::ui::setPreviewHandler(this)) {}
    ~Viewer() override { qm::ui::setPreviewHandler(m_previous); }

    bool show(const qm::ui::PreviewRequest& request, QWidget*) override
    {
        files << request.pdfFile;
        captions << request.caption;
        // The text has to be read during the call, because the file of a preview that was shown is
        // removed afterwards.
        shown << pdfText(request.pdfFile);
        return answer;
    }

    QStringList files;
    QStringList captions;
    QStringList shown;
    // What show reports back; false plays a window that could not be opened.
    bool answer = true;

private:
    qm::ui::PreviewHandler* m_previous;
};

class OutputTest : public OfficeTest {
protected:
    void TearDown() override
    {
        // The session outlives the test, and later print jobs would otherwise go to a temporary
        // folder that no longer exists.
        OfficeSession::shared().setPrintFolder({});
        OfficeTest::TearDown();
    }
};

// Looks up the name in the printer description of the document; a missing or an empty name both
// mean that there is no printer.
bool hasPrinter(const Workbook& book)
{
    const uno::Reference<css::view::XPrintable> printable(book.data()->open(), uno::UNO_QUERY_THROW);
    for (const css::beans::PropertyValue& p : printable->getPrinter())
        if (p.Name == "Name")
            return !p.Value.get<rtl::OUString>().isEmpty();
    return false;
}

} // namespace

TEST_F(OutputTest, PdfOfTheWorkbookOrOfOneSheetWithoutHiddenRows)
{
    Workbook book = openSample();
    Worksheet sheet = book.worksheet(QStringLiteral("单据"));
    sheet.range(QStringLiteral("B2")).setValue(QStringLiteral("华东公司"));
    sheet.range(QStringLiteral("A5")).setValue(QStringLiteral("隐藏行文字"));
    // The row is hidden after it got its text, so the text is in the sheet and only the output may
    // leave it out.
    sheet.rows(5).setHidden(true);

    book.exportPdf(tempPath(QStringLiteral("book.pdf")));
    const QString whole = pdfText(tempPath(QStringLiteral("book.pdf")));
    EXPECT_TRUE(whole.contains(QStringLiteral("华东公司"))) << whole.toStdString();
    // This text stands on the second sheet and shows that the workbook's export covers more than
    // the sheet that was changed.
    EXPECT_TRUE(whole.contains(QStringLiteral("OtherSheetText")));

    sheet.exportPdf(tempPath(QStringLiteral("sheet.pdf")));
    const QString one = pdfText(tempPath(QStringLiteral("sheet.pdf")));
    EXPECT_TRUE(one.contains(QStringLiteral("华东公司"))) << one.toStdString();
    EXPECT_TRUE(one.contains(QStringLiteral("合计")));
    EXPECT_FALSE(one.contains(QStringLiteral("OtherSheetText")));
    EXPECT_FALSE(one.contains(QStringLiteral("隐藏行文字")));
}

TEST_F(OutputTest, EachPrintJobLandsInThePrintFolder)
{
    // tempPath only builds a name. The folder has to come into being through the session or the
    // first print job.
    const QString jobs = tempPath(QStringLiteral("jobs"));
    OfficeSession::shared().setPrintFolder(jobs);
    Workbook book = openSample();
    Worksheet sheet = book.worksheet(1);
    // The same sheet is printed twice with another text in C1, so each file has to hold the state
    // at the time of its own job.
    for (const QString& page : {QStringLiteral("第 1/2 页"), QStringLiteral("第 2/2 页")}) {
        sheet.range(QStringLiteral("C1")).setValue(page);
        sheet.printOut();
    }
    const QStringList files = QDir(jobs).entryList(QDir::Files, QDir::Name);
    // The numbers are padded with zeros, so sorting by name gives the order of printing. The test
    // has to stop here on a mismatch, as files[1] is read next.
    ASSERT_EQ(files, QStringList({QStringLiteral("print-0001.pdf"), QStringLiteral("print-0002.pdf")}));
    const QString second = pdfText(QDir(jobs).filePath(files[1]));
    EXPECT_TRUE(second.contains(QStringLiteral("第 2/2 页"))) << second.toStdString();
    EXPECT_FALSE(second.contains(QStringLiteral("OtherSheetText")));
}

TEST_F(OutputTest, PrintingWithoutAPrinterIsAFailure)
{
    Workbook book = openSample();
    // Without a print folder the job would go to a real printer and use up paper.
    if (hasPrinter(book))
        GTEST_SKIP() << "this machine has a printer; the test doesn't print on it";
    EXPECT_OFFICE_ERROR(book.worksheet(1).printOut(), OfficeError::kApplicationDefined);
}

// Every preview, with or without office windows, is the printout's PDF in the program's own
// preview window, which the caller waits for.
TEST_F(OutputTest, ThePreviewOfASheetOrABookIsItsPdfInThePreviewWindow)
{
    // Has to be in place before the first preview, or the request would go to the handler that was
    // set before.
    Viewer viewer;
    Workbook book = openSample();
    book.worksheet(1).range(QStringLiteral("B2")).setValue(QStringLiteral("预览内容"));
    book.worksheet(1).printPreview();
    book.printPreview();

    ASSERT_EQ(viewer.shown.size(), 2);
    EXPECT_TRUE(viewer.shown[0].contains(QStringLiteral("预览内容")));
    EXPECT_FALSE(viewer.shown[0].contains(QStringLiteral("OtherSheetText")));
    EXPECT_TRUE(viewer.shown[1].contains(QStringLiteral("预览内容"))
                && viewer.shown[1].contains(QStringLiteral("OtherSheetText")))
        << "the workbook's preview holds every sheet: " << viewer.shown[1].toStdString();
    EXPECT_EQ(viewer.captions, (QStringList{QStringLiteral("打印预览"), QStringLiteral("打印预览")}));
    for (const QString& file : viewer.files)
        EXPECT_FALSE(QFileInfo::exists(file)) << "the preview's file goes with its window";
}

// A preview that cannot be shown is a failure that says where the printout is, so that no caller
// goes on as if the paper had been seen.
TEST_F(OutputTest, APreviewThatCannotBeShownFailsAndKeepsItsFile)
{
    Viewer viewer;
    viewer.answer = false;
    Workbook book = openSample();
    try {
        book.worksheet(1).printPreview();
        FAIL() << "no failure";
    } catch (const OfficeError& e) {
        EXPECT_EQ(e.number(), OfficeError::kApplicationDefined);
        // Stops before files[0] is read if the handler was not called exactly once.
        ASSERT_EQ(viewer.files.size(), 1);
        EXPECT_EQ(e.description(), QStringLiteral("预览无法显示，打印文件在：") + QDir::toNativeSeparators(viewer.files[0]));
        EXPECT_TRUE(QFileInfo::exists(viewer.files[0]));
        // Nobody else removes the file of a failed preview.
        QFile::remove(viewer.files[0]);
    }
}

// A grid printed the way the system prints its lists: rows inserted under the template row,
// the template row copied down, lines drawn, the template row removed.
TEST_F(OutputTest, AGridFillsATemplateRowByRow)
{
    constexpr int kRows = 40;
    Workbook book = openSample();
    Worksheet sheet = book.worksheet(QStringLiteral("单据"));
    // Inserts rows 5 to 44, which moves the data row from 5 to 45 and the total from 6 to 46. The
    // rows fall inside SUM(B4:B5), so the sum grows with them to SUM(B4:B45).
    sheet.rows(QStringLiteral("5:%1").arg(4 + kRows)).insert();
    sheet.range(4, 1, 4, 3).copy(sheet.range(5, 1, 4 + kRows, 3));
    for (int i = 1; i <= kRows; ++i) {
        sheet.cells(4 + i, 1).setValue(i * 1000);
        sheet.cells(4 + i, 2).setValue(i);
    }
    sheet.range(4, 1, 4 + kRows, 3).setBorders(LineStyle::Continuous);
    // The template goes last, since the copies are made from it. Each row below moves up by one:
    // the filled rows become 4 to 43, the data row 44 and the total 45.
    sheet.rows(4).remove();

    EXPECT_EQ(sheet.cells(4, 1).value(), QVariant(1000.0));
    EXPECT_EQ(sheet.cells(kRows + 3, 3).formula(), QStringLiteral("=A%1*B%1").arg(kRows + 3));
    // The last filled row holds 40 * 1000 and 40, and their product is 1600000.
    EXPECT_EQ(sheet.cells(kRows + 3, 3).value(), QVariant(1600000.0));
    EXPECT_EQ(sheet.cells(kRows + 4, 1).value(), QVariant(10.0)); // the template's own data row
    EXPECT_EQ(sheet.cells(kRows + 5, 2).formula(), QStringLiteral("=SUM(B4:B%1)").arg(kRows + 4));
    // 1 to 40 add up to 40 * 41 / 2 = 820, and the sample's own data row adds 20, which gives the
    // 840 looked for in the PDF.
    EXPECT_EQ(sheet.cells(kRows + 5, 2).value(), QVariant(kRows * (kRows + 1) / 2.0 + 20.0));

    sheet.exportPdf(tempPath(QStringLiteral("grid.pdf")));
    const QString text = pdfText(tempPath(QStringLiteral("grid.pdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("1600000"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("840")));
}

// A sheet copied into a new book prints on the page style it had (a page wide, its own footer),
// also once the book is saved in Excel's format; a sheet without one, or one the program writes
// into a new book, prints without the office's English header and footer.
TEST_F(OutputTest, CopiedSheetsKeepTheirPageStyleAndNewBooksPrintNoEnglishFooter)
{
    Workbook source = app().openWorkbook(QStringLiteral(QM_OFFICE_TEST_DATA "/PageStyle.fods"));
    Workbook book = app().addWorkbook();
    EXPECT_TRUE(book.saved()) << "a new book has nothing unsaved";
    book.worksheet(1).range(QStringLiteral("A1")).setValue(QStringLiteral("程序写的"));
    for (const QString& name : {QStringLiteral("宽表"), QStringLiteral("默认")})
        source.worksheet(name).copyBefore(book.worksheet(1)).setName(name + QStringLiteral("副本"));
    // Closed before anything is printed, so the copies can't lean on page styles of the source.
    source.close();
    const QString xls = tempPath(QStringLiteral("copied.xls"));
    book.saveCopyAs(xls);
    Workbook saved = app().openWorkbook(xls);
    // The same checks run on the book in memory and on the file read back, which shows whether the
    // Excel format loses a page style.
    for (const Workbook& b : {book, saved}) {
        const QString wide = tempPath(QStringLiteral("wide.pdf"));
        b.worksheet(QStringLiteral("宽表副本")).exportPdf(wide);
        const QString text = pdfText(wide);
        // pdftotext ends each page with a form feed, so one of them means one page.
        EXPECT_EQ(text.count(u'\f'), 1) << "one page: " << text.toStdString();
        // The layout mode may put spaces between the parts of the footer, so they are removed
        // before the comparison.
        EXPECT_TRUE(text.contains(QStringLiteral("丁列")) && QString(text).remove(u' ').contains(QStringLiteral("第1页")))
            << text.toStdString();
        const QString whole = tempPath(QStringLiteral("whole.pdf"));
        b.exportPdf(whole);
        const QString all = pdfText(whole);
        EXPECT_TRUE(all.contains(QStringLiteral("默认页")) && all.contains(QStringLiteral("程序写的"))) << all.toStdString();
        for (const char* english : {"Page", "Sheet"})
            EXPECT_FALSE(all.contains(QLatin1String(english))) << all.toStdString();
    }
    saved.close();
    book.close();
}
