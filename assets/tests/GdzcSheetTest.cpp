/*
 * Checks the way from a grid to a printed asset list. GdzcSheet::listSheet turns grid and header
 * into a ListSheet, core::ListSheetPrinter fills the office sheet from it, and a callback reads
 * the filled cells while the sheet is at hand. PrintGdzcSheet is tested from the grid to the
 * preview. The tests that fill pages start the shared office session first.
 */
#include "assets/common/AssetRecordLists.h"
#include "assets/common/PrintGdzcSheet.h"
#include "core/SignInContext.h"
#include "platform/office/Application.h"
#include "platform/office/OfficeSession.h"
#include "platform/office/Range.h"
#include "platform/office/TextFit.h"
#include "platform/office/Worksheet.h"
#include "platform/office/testing/PrintCapture.h"
#include "platform/office/testing/SheetCsv.h"
#include "platform/testing/ReferenceFile.h"
#include "platform/ui/FlexGrid.h"

#include <gtest/gtest.h>

namespace qm::assets {
namespace {

// A valid name is the letter a in either case with a column number from 0 to 32, and blanks around
// it are ignored. Anything else gives -1: a33 is out of range, a07 has a leading zero, and a, ab
// and :riqi have no number.
TEST(GdzcSheetFields, TemplateCellsNameGridColumns)
{
    const struct {
        const char* cell;
        int field;
    } cases[] = {{"a0", 0},   {" A7 ", 7}, {"a32", 32},   {"a33", -1}, {"a", -1},
                 {"a07", -1}, {"ab", -1},  {":riqi", -1}, {"编号", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(GdzcSheet::fieldOf(QString::fromUtf8(c.cell)), c.field) << c.cell;
}

// The workload list of three assets: the template row grows into three lined rows under the
// headings, each grid column in the cell its template names, the header cells filled.
class GdzcSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        office::OfficeSession::shared().ensureStarted();
        grid.setFormatString(QStringLiteral("编  号      |名    称    |工作总量|累计工作量|本年工作量|本月工作量|^ 1月 |^ 2月 |"
                                            "^ 3月 |^ 4月 |^ 5月 |^ 6月 |^ 7月 |^ 8月 |^ 9月 |^ 10月 |^ 11月 |^ 12月 |LK"));
        grid.setRows(1);
        // Tabs separate the cells, so an empty month still needs its tab. Here months 1, 2, 3 and
        // 5 hold 100, 100, 200 and 300, which add up to the 700 of the year; month 4 stays empty.
        grid.addItem(QStringLiteral("00000001\t 车床 \t10000\t1200\t700\t300\t100\t100\t200\t\t300"));
        grid.addItem(QStringLiteral("00000002\t货车\t50000\t\t0"));
        // The second 80.5 is in column 4 and the third, six tabs on, in column 10, month 5. Eight
        // more tabs bring True to column 18, the last one.
        grid.addItem(QStringLiteral("00000010\t叉车\t8000\t80.5\t80.5\t\t\t\t\t\t80.5\t\t\t\t\t\t\t\tTrue"));
        // Keeps a number beside the cell's text, for the test that expects a numeric value in the
        // sheet.
        grid.setCell(1, 2, QStringLiteral("10000"), 10000.0);
    }
    ui::FlexGrid grid;
    const GdzcSheetHeader header{QDate(2024, 5, 31), QStringLiteral("示范商贸有限公司"), QStringLiteral("演示用户")};
};

TEST_F(GdzcSheetTest, RowsGrowUnderTheTemplateRow)
{
    const core::ListSheet list = GdzcSheet::listSheet(QStringLiteral("工作量明细表"), grid, header);
    EXPECT_EQ(list.workbook, QStringLiteral("GdzcReport"));
    EXPECT_EQ(list.lines.size(), 3);
    QString csv;
    office::Application excel;
    core::ListSheetPrinter(excel).fillPages(list, [&csv](office::Worksheet& sheet, int, int) {
        csv = qm::testing::sheetCsv(sheet);
        // Column 2 of the grid is column 3 of the sheet, which counts from 1, and the first record
        // stands in sheet row 4.
        EXPECT_EQ(sheet.cells(4, 3).value(), QVariant(10000.0)) << "a kept number prints as a number";
        return true;
    });
    EXPECT_TRUE(qm::testing::matchesReference(csv, QStringLiteral(QM_TEST_SOURCE_DIR "/printouts/workload.csv")));
}

// With row 0 current no record is chosen and nothing is previewed. With row 2 current the list
// prints beyond that row: 叉车 stands in row 3.
TEST_F(GdzcSheetTest, NothingWhileTheHeaderRowIsCurrent)
{
    qm::testing::PrintCapture capture;
    grid.setRow(0);
    PrintGdzcSheet(QStringLiteral("工作量明细表"), grid);
    EXPECT_TRUE(capture.previewed().isEmpty());
    grid.setRow(2);
    // PrintGdzcSheet takes no header argument, so the date, company and user are put into the
    // globals before the call.
    gWorkDate = header.riqi;
    gCompanyName = header.danwei;
    gUserName = header.renyuan;
    PrintGdzcSheet(QStringLiteral("工作量明细表"), grid);
    ASSERT_EQ(capture.previewed().size(), 1);
    EXPECT_TRUE(capture.previewed().front().contains(QStringLiteral("叉车")));
}

// The cut cells of a filled sheet, each with its text, for a failure to show.
QStringList cutTexts(const office::Worksheet& sheet, office::TextFit::Shrinking shrinking)
{
    QStringList cut;
    // A block is reported through its first cell, which in a merged area is the one that holds the
    // text.
    for (const office::CellBlock& b : office::TextFit::cutCells(sheet.usedRange(), shrinking))
        cut << sheet.cells(b.firstRow, b.firstColumn).texts().front().front();
    return cut;
}

// The depreciation list of the demo's assets holds its texts whole: the categories, projects,
// increase methods, states and methods the demo names fit their columns at the list's type size
// (they were cut to "生产线改" and "在建工程"), the header's user stays within the table, and a
// text longer than any column shrinks to its cell.
TEST(GdzcSheetFit, TheDepreciationListHoldsItsTextsWhole)
{
    office::OfficeSession::shared().ensureStarted();
    ui::FlexGrid grid;
    grid.setFormatString(AssetRecordLists::format(RecordKind::Depreciation));
    grid.setRows(1);
    grid.addItem(QStringLiteral("00000001\t房屋及建筑物\t办公楼\t2024-05-31\t4750.00\t1200000.00\t1204750.00\t1195250.00\t"
                                "60000.00\t栋\t1\t经营管理用\t办公楼维修\t2024-01-01\t本部\t在建工程转入\t经营性租出\t"
                                "双倍余额递减法\t2024-05-31\t演示用户\t12"));
    grid.addItem(QStringLiteral("00000002\t机器设备\t数控车床\t2024-05-31\t3562.50\t360000.00\t3562.50\t356437.50\t"
                                "18000.00\t台\t1\t\t生产线改造\t2024-01-01\t一号车间\t购入\t使用中\t年数总和法"));
    const GdzcSheetHeader header{QDate(2024, 5, 31), QStringLiteral("示范商贸有限公司"), QStringLiteral("演示用户")};
    office::Application excel;
    // With Shrinking::Cuts a text that was made smaller counts as cut, so the demo's texts have to
    // fit at full size. The second printing uses Fits, which accepts a shrunk text as whole.
    const auto noneCut = [](office::Worksheet& sheet, int, int) {
        EXPECT_EQ(cutTexts(sheet, office::TextFit::Shrinking::Cuts), QStringList());
        return true;
    };
    core::ListSheetPrinter(excel).fillPages(GdzcSheet::listSheet(QStringLiteral("资产折旧明细表"), grid, header), noneCut);

    const QString longName = QStringLiteral("华东区域仓储物流中心自动化立体仓库改造工程");
    // Column 12 held 生产线改造 in this record; the long name takes its place.
    grid.setTextMatrix(2, 12, longName);
    const GdzcSheetHeader longHeader{header.riqi, longName + longName, longName};
    QString printed;
    core::ListSheetPrinter(excel).fillPages(GdzcSheet::listSheet(QStringLiteral("资产折旧明细表"), grid, longHeader),
                                            [&](office::Worksheet& sheet, int, int) {
                                                EXPECT_EQ(cutTexts(sheet, office::TextFit::Shrinking::Fits), QStringList());
                                                printed = qm::testing::sheetCsv(sheet);
                                                return true;
                                            });
    // Four times: once in the grid cell, twice in the company name, which is the long name
    // doubled, and once as the user.
    EXPECT_EQ(printed.count(longName), 4) << "held whole, shrunk to its cell: " << printed.toStdString();
}

} // namespace
} // namespace qm::assets
