/*
 * Fills the master list template through the office session and looks at each page as it is handed
 * to the callback. The printer splits the lines into pages, and the callback copies the cells and
 * a CSV image of the sheet, which are compared after the run with fixed texts and a reference
 * file.
 */
#include "common/masters/MasterListPrinter.h"

#include "platform/office/Application.h"
#include "platform/office/OfficeSession.h"
#include "platform/office/Worksheet.h"
#include "platform/office/testing/SheetCsv.h"
#include "platform/testing/ReferenceFile.h"

#include <gtest/gtest.h>

using namespace qm;
using qm::common::MasterListLine;
using qm::common::MasterListPrinter;
using qm::testing::matchesReference;
using qm::testing::sheetCsv;

namespace {

// Holds copies of one page's cells, so the values can be compared once fillPages() has gone on to
// the next page or returned.
struct PageCells {
    QString title;
    QString pageLine;
    QStringList numbers; // column A of rows 4 to 40
    QStringList names;   // column C
};

} // namespace

// 38 entries fill one page of 37 and one line of a second, whose other rows are emptied.
TEST(MasterListPrinterTest, ThirtySevenEntriesAPageWithThePageLine)
{
    office::OfficeSession::shared().ensureStarted();
    QVector<MasterListLine> lines;
    // The second column stays empty and the name goes third, which puts it in column C of the
    // sheet.
    for (int i = 1; i <= 38; ++i)
        lines.push_back({{QString::number(i), QString(), QStringLiteral("仓库%1").arg(i)}});
    std::vector<PageCells> pages;
    QStringList csv;
    office::Application excel;
    MasterListPrinter(excel).fillPages(QStringLiteral("2024年仓库管理 明细表"), lines, [&pages, &csv](office::Worksheet& sheet) {
        csv << sheetCsv(sheet);
        PageCells p;
        p.title = sheet.range(QStringLiteral("A1")).value().toString();
        p.pageLine = sheet.range(QStringLiteral("A42")).value().toString();
        // Rows 4 to 40 are the 37 entry rows of a page; the page line stands below them in row 42.
        for (int r = 4; r <= 40; ++r) {
            p.numbers << sheet.cells(r, 1).value().toString();
            p.names << sheet.cells(r, 3).value().toString();
        }
        pages.push_back(p);
    });
    // Stops the test here on a wrong count, because the checks below index both pages.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(matchesReference(csv.join(u'\n'), QStringLiteral(QM_TEST_SOURCE_DIR "/printouts/master-list.csv")));
    EXPECT_EQ(pages[0].title, QStringLiteral("2024年仓库管理 明细表"));
    EXPECT_EQ(pages[0].pageLine, QStringLiteral("本表   共 2 页  第 1 页"));
    EXPECT_EQ(pages[0].numbers.first(), QStringLiteral("1"));
    EXPECT_EQ(pages[0].names.last(), QStringLiteral("仓库37"));
    EXPECT_EQ(pages[1].pageLine, QStringLiteral("本表   共 2 页  第 2 页"));
    EXPECT_EQ(pages[1].names.first(), QStringLiteral("仓库38"));
    EXPECT_EQ(pages[1].names.at(1), QString()) << "nothing of the first page is left on the last";
    // A full page of 37 doesn't open a second one, and an empty list has no page at all.
    EXPECT_EQ(MasterListPrinter::pageCount(37), 1);
    EXPECT_EQ(MasterListPrinter::pageCount(0), 0);
}
