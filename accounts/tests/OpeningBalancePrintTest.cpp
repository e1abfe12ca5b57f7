/*
 * Checks the printing of opening balances in two stages. OpeningBalancePrintSource turns grid rows
 * into printed rows of eight cells, which needs no office program; OpeningBalancePrinter then
 * writes such rows to template sheets or exports a whole grid to a workbook. Grid cells are named
 * after their own row and column, so each expected text shows where it came from. The printer
 * tests start the office session first and read the results back from the sheet, an exported PDF
 * or the reopened workbook.
 */
#include "accounts/opening/OpeningBalancePrintSource.h"
#include "accounts/opening/OpeningBalancePrinter.h"

#include "platform/office/Application.h"
#include "platform/office/OfficeSession.h"
#include "platform/office/Range.h"
#include "platform/office/Workbook.h"
#include "platform/office/Worksheet.h"
#include "platform/office/testing/SheetCsv.h"
#include "platform/testing/ReferenceFile.h"
#include "platform/ui/FlexGrid.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::accounts;
using qm::testing::matchesReference;
using qm::testing::sheetCsv;

namespace {

// A grid of `rows` data rows under a heading; cell (r, c) reads "r.c".
std::unique_ptr<ui::FlexGrid> grid(int rows, int cols)
{
    auto g = std::make_unique<ui::FlexGrid>();
    g->setRows(rows + 1);
    g->setCols(cols);
    g->setFixedRows(1);
    // Starts at row 0 and includes `rows`, because the heading takes row 0: grid(26, 8) has 27
    // rows, and its last data row is 26.
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c < cols; ++c)
            g->setTextMatrix(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
    return g;
}

// A cell without a value becomes "-", which keeps it apart from a cell that holds empty text.
QStringList texts(const PrintedRow& row)
{
    QStringList out;
    for (const std::optional<QString>& cell : row)
        out << cell.value_or(QStringLiteral("-"));
    return out;
}

void startOffice()
{
    office::OfficeSession::shared().ensureStarted();
}

// Reads a PDF back as text with the pdftotext tool, which must be installed where the tests run;
// the last argument "-" sends the text to standard output. A start failure, a run over 30 seconds
// or a nonzero exit code gives a marker text, so the caller's checks fail and print the reason.
QString pdfText(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

} // namespace

TEST(OpeningBalancePrintSource, ColumnMapsPerTableAndMonth)
{
    const auto five = grid(1, 5);
    const auto eight = grid(1, 8);
    // In month 1 the grid has one amount column. The account table prints it twice, in E and H,
    // while the detail table prints it in H only.
    EXPECT_EQ(texts(OpeningBalancePrintSource::accountRows(*five, 1).at(0)),
              (QStringList{"1.0", "1.1", "1.2", "1.3", "1.4", "-", "-", "1.4"}));
    EXPECT_EQ(texts(OpeningBalancePrintSource::detailRows(*five, 1).at(0)),
              (QStringList{"1.0", "1.1", "1.2", "1.3", "-", "-", "-", "1.4"}));
    // In later months all eight grid columns map straight to A to H.
    EXPECT_EQ(texts(OpeningBalancePrintSource::detailRows(*eight, 3).at(0)),
              (QStringList{"1.0", "1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7"}));
    // Two dimensions: the items share C and D, the amounts stay in E to H.
    const auto two = grid(1, 10);
    // Ten grid columns are two for the account, a pair for each of the two dimensions and four
    // amounts. The first cells of the pairs are joined by a comma in C and the second ones by a
    // slash in D.
    EXPECT_EQ(texts(OpeningBalancePrintSource::combinationRows(*two, 3, 2).at(0)),
              (QStringList{"1.0", "1.1", "1.2,1.4", "1.3 / 1.5", "1.6", "1.7", "1.8", "1.9"}));
    const auto three = grid(1, 9);
    // Nine columns are two for the account, three pairs and the single amount of month 1, which
    // goes to H.
    EXPECT_EQ(texts(OpeningBalancePrintSource::combinationRows(*three, 1, 3).at(0)),
              (QStringList{"1.0", "1.1", "1.2,1.4,1.6", "1.3 / 1.5 / 1.7", "-", "-", "-", "1.8"}));
}

TEST(OpeningBalancePrintSource, PagesAndTitles)
{
    EXPECT_EQ(OpeningBalancePrintSource::pageCount(0), 0);
    EXPECT_EQ(OpeningBalancePrintSource::pageCount(25), 1);
    // A page takes 25 rows, so row 26 opens the second page.
    EXPECT_EQ(OpeningBalancePrintSource::pageCount(26), 2);
    EXPECT_EQ(OpeningBalancePrintSource::accountPageTitle(QStringLiteral("2024年"), QStringLiteral("年初"), 2, 1),
              QStringLiteral("2024年年初   共 2 页  第 1 页"));
    EXPECT_EQ(OpeningBalancePrintSource::detailTitle(QStringLiteral("2024年"), 3), QStringLiteral("2024年3 月"));
    EXPECT_EQ(OpeningBalancePrintSource::detailPageLine(2, 2), QStringLiteral("本表   共 2 页  第 2 页"));
}

// The pages as the office holds them when each goes out: 26 rows make two pages, the second
// keeps nothing of the first.
TEST(OpeningBalancePrinter, PagesOnTheTemplateSheet)
{
    startOffice();
    const auto g = grid(26, 8);
    office::Application excel;
    QStringList seen;
    QStringList csv;
    OpeningBalancePrinter(excel).fillPages(
        OpeningBalancePrintSource::kAccountSheet, OpeningBalancePrintSource::detailRows(*g, 3),
        [](office::Worksheet& sheet, int pages, int page) {
            // The page line is written by the caller through this callback, into A29 right below
            // the 25 rows in 4 to 28.
            sheet.range(QStringLiteral("A29")).setValue(OpeningBalancePrintSource::detailPageLine(pages, page));
        },
        [&seen, &csv](office::Worksheet& sheet) {
            csv << sheetCsv(sheet);
            seen << sheet.range(QStringLiteral("A29")).value().toString() << sheet.range(QStringLiteral("A4")).value().toString()
                 << sheet.range(QStringLiteral("H28")).value().toString() << sheet.range(QStringLiteral("A5")).value().toString();
        });
    // Four cells a page. Grid row 25 stands in sheet row 4 + 25 - 1 = 28, so H28 reads 25.7 on
    // page one. Page two starts with row 26 in A4, and its A5 and H28 must be blank again.
    EXPECT_EQ(seen, (QStringList{"本表   共 2 页  第 1 页", "1.0", "25.7", "2.0", "本表   共 2 页  第 2 页", "26.0", "", ""}));
    EXPECT_TRUE(matchesReference(csv.join(u'\n'), QStringLiteral(QM_TEST_SOURCE_DIR "/printouts/opening-balance.csv")));
}

// The grids hold plain decimal text; on paper the amounts are numbers "#,##0.00".
TEST(OpeningBalancePrinter, AmountsGoOutAsNumbersOfTheTemplatesFormat)
{
    startOffice();
    const auto g = grid(1, 8);
    const QStringList amounts = {QStringLiteral("1200.5"), QStringLiteral("30"), QStringLiteral("-10"), QStringLiteral("1220.5")};
    // Grid columns 4 to 7 are the amounts printed in E to H; the other cells keep their "r.c"
    // text.
    for (int c = 4; c < 8; ++c)
        g->setTextMatrix(1, c, amounts.at(c - 4));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    office::Application excel;
    // Both template sheets must carry the number format. The second pass writes its PDF to the
    // same path, and each pass reads the file before the next begins.
    for (const QString& sheetName : {OpeningBalancePrintSource::kAccountSheet, OpeningBalancePrintSource::kCombinationSheet}) {
        SCOPED_TRACE(sheetName.toStdString());
        QVariant balance;
        OpeningBalancePrinter(excel).fillPages(
            sheetName, OpeningBalancePrintSource::detailRows(*g, 3), [](office::Worksheet&, int, int) {},
            [&](office::Worksheet& sheet) {
                // The cell is read and the PDF exported inside the callback, while the sheet holds
                // the filled page.
                balance = sheet.range(QStringLiteral("H4")).value();
                sheet.exportPdf(pdf);
            });
        EXPECT_EQ(balance.typeId(), QMetaType::Double);
        const QString text = pdfText(pdf);
        for (const char* shown : {"1,200.50", "30.00", "-10.00", "1,220.50"})
            EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown << "\n" << text.toStdString();
        // "1.0" in the code column would also parse as a number, so the conversion must go by
        // column and not by how the text looks.
        EXPECT_TRUE(text.contains(QStringLiteral("1.0"))) << "the code column stays text";
    }
}

// Columns past Z take the office's own names (AA, AB...).
TEST(OpeningBalancePrinter, ExportWritesEveryColumn)
{
    startOffice();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("余额表.xls"));
    const auto g = grid(2, 30);
    office::Application excel;
    OpeningBalancePrinter(excel).exportGrid(*g, QStringLiteral("演示账套"), QStringLiteral("1403 - 原材料"), path);
    office::Workbook book = excel.openWorkbook(path);
    office::Worksheet sheet = book.worksheet(1);
    EXPECT_EQ(sheet.range(QStringLiteral("A1")).value().toString(), QStringLiteral("帐套单位:演示账套"));
    EXPECT_EQ(sheet.range(QStringLiteral("A2")).value().toString(), QStringLiteral("1403 - 原材料"));
    // Rows 1 and 2 hold the captions and row 3 the grid's heading. Column index 29 is AD, since A
    // to Z take 0 to 25 and AA is 26; data row 2 therefore lands in row 5.
    EXPECT_EQ(sheet.range(QStringLiteral("AD3")).value().toString(), QStringLiteral("0.29"));
    EXPECT_EQ(sheet.range(QStringLiteral("AA5")).value().toString(), QStringLiteral("2.26"));
    // Closed while `dir` still exists, because its destructor removes the folder with the file.
    book.close();
}
