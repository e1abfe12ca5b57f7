/*
 * Prints grids through sheet templates and checks the placeholders, the mapping of columns, the
 * way cell values are written and the failure message. The header values travel in global
 * variables, which PrintHeader sets and clears around a test. Cases that need their own template
 * point the program folder at a temporary copy. Pages are caught as previews or as recorded
 * sheets, so no real printer is involved.
 */
#include "core/GridPrint.h"

#include "core/Money.h"

#include "platform/office/OfficeSession.h"
#include "platform/office/testing/PrintCapture.h"
#include "platform/office/testing/SheetRecorder.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/testing/ProgramFolder.h"
#include "platform/testing/ReferenceFile.h"
#include "platform/ui/FlexGrid.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using qm::testing::matchesReference;
using qm::testing::MessageRecorder;
using qm::testing::PrintCapture;
using qm::testing::ProgramFolder;
using qm::testing::SheetRecorder;
using namespace qm::core;
using qm::ui::FlexGrid;

namespace {

// The print-header values of one test, unset again afterwards.
class PrintHeader {
public:
    // Sets four of the header values; a test that needs gPrnDanhao or gPrnFujia assigns it after
    // this constructor.
    PrintHeader(const QString& title, const QDate& date, const QString& operatorName, const QString& company)
    {
        gPrnBiaoti = title;
        gPrnRiqi = date;
        gPrnCaozuoyuan = operatorName;
        gPrnDanwei = company;
    }
    // Clears all six values, including the two the constructor does not set, so that nothing leaks
    // into the next test. Earlier values are not brought back.
    ~PrintHeader()
    {
        for (QString* value : {&gPrnBiaoti, &gPrnCaozuoyuan, &gPrnDanwei, &gPrnDanhao, &gPrnFujia})
            value->clear();
        gPrnRiqi = {};
    }
};

// The first row fixes the number of columns, so rows must not be empty and no later row may be
// longer than the first.
void fill(FlexGrid& grid, const QList<QStringList>& rows)
{
    grid.setRows(static_cast<int>(rows.size()));
    grid.setCols(static_cast<int>(rows.first().size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            grid.setTextMatrix(r, c, rows[r][c]);
}

// A program folder whose data/Report holds the test's own sheet.
class TestSheetFolder {
public:
    TestSheetFolder()
    {
        // The folder has to exist before the copy, because QFile::copy does not create
        // directories.
        QDir(m_dir.path()).mkpath(QStringLiteral("data/Report"));
        const QString source = QStringLiteral(QM_TEST_SOURCE_DIR "/tests/data/Report/网格测试.fods");
        QFile::copy(source, QDir(m_dir.path()).filePath(QStringLiteral("data/Report/网格测试.fods")));
    }
    QString path() const { return m_dir.path(); }

private:
    // Removes the folder when it is destroyed, so a TestSheetFolder must outlive the ProgramFolder
    // that points into it. Declaring it first in a test ensures that.
    QTemporaryDir m_dir;
};

class GridPrintTest : public ::testing::Test {
protected:
    // Only printing needs the office session, so the placeholder test below does without this
    // fixture.
    void SetUp() override { qm::office::OfficeSession::shared().ensureStarted(); }
};

} // namespace

TEST(GridPrint, PlaceholdersTakeThePrintHeaderValues)
{
    PrintHeader header(QStringLiteral("月报"), QDate(2024, 3, 5), QStringLiteral("王五"), QStringLiteral("华东"));
    gPrnDanhao = QStringLiteral("D-1");
    struct Case {
        const char* name;
        const char* text;
        const char* filled;
    };
    // An empty value removes its placeholder, as :fujia shows: the text ends with the bare
    // separator.
    const Case cases[] = {
        {"every placeholder", ":biaoti|:riqi|:caozuoyuan|:danwei|:danhao|:fujia", "月报|2024-03-05|王五|华东|D-1|"},
        {"any letter case, as often as it stands", "单位：:DANWEI/:Danwei", "单位：华东/华东"},
        {"within other text", "制表人:caozuoyuan。", "制表人王五。"},
        {"nothing to replace", "合计", "合计"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fillPlaceholders(QString::fromUtf8(c.text)), QString::fromUtf8(c.filled));
    }
    // A null date also leaves nothing behind, neither the placeholder nor an invalid date.
    gPrnRiqi = {};
    EXPECT_EQ(fillPlaceholders(QStringLiteral("日期：:riqi")), QStringLiteral("日期："));
}

TEST_F(GridPrintTest, TemplateRowMapsCopiesOrLeavesEachColumn)
{
    TestSheetFolder folder;
    ProgramFolder program(folder.path());
    PrintHeader header(QStringLiteral("月报"), QDate(2024, 3, 5), QStringLiteral("王五"), QStringLiteral("华东"));
    FlexGrid grid;
    fill(grid, {{"操作员", "凭证日期", "张数"}, {"张三 ", "2024/3/5", "三张"}, {"李四", "非日期", "一张"}});
    // This cell keeps a date beside its text and is printed as 2024-03-05. The cell below keeps
    // none, so "非日期" appears as it is.
    grid.setCell(1, 1, QStringLiteral("2024/3/5"), QDate(2024, 3, 5));
    QProgressBar progress;
    PrintCapture capture;
    SheetRecorder sheets;
    PrintGridToExcel(QStringLiteral("网格测试"), grid, &progress);
    EXPECT_TRUE(matchesReference(sheets.csv(), QStringLiteral(QM_TEST_SOURCE_DIR "/tests/printouts/grid.csv")));

    const QStringList previews = capture.previewed();
    ASSERT_EQ(previews.size(), 1);
    const QString& page = previews[0];
    EXPECT_TRUE(page.contains(QStringLiteral("月报 报表"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("单位：华东/华东")));
    EXPECT_TRUE(page.contains(QStringLiteral("日期：2024-03-05")));
    EXPECT_TRUE(page.contains(QStringLiteral("制表：王五"))); // the footer, below the data rows
    EXPECT_TRUE(page.contains(QStringLiteral("单号：")));
    EXPECT_TRUE(page.contains(QStringLiteral("张三")));
    EXPECT_TRUE(page.contains(QStringLiteral("李四")));
    EXPECT_TRUE(page.contains(QStringLiteral("2024-03-05")));
    EXPECT_TRUE(page.contains(QStringLiteral("非日期")));
    EXPECT_FALSE(page.contains(QStringLiteral("三张"))); // mapped to column 0: left empty
    EXPECT_EQ(page.count(QStringLiteral("2a")), 2);      // a text cell is copied to each row
    EXPECT_FALSE(page.contains(QStringLiteral("99")));   // beyond the grid: left empty
    EXPECT_FALSE(page.contains(QStringLiteral("-1")));
    // The footer has to move down behind the inserted data rows, not be overwritten by them.
    EXPECT_LT(page.indexOf(QStringLiteral("李四")), page.indexOf(QStringLiteral("制表：王五")));
    EXPECT_TRUE(capture.printed().isEmpty()); // printing is the user's, from the preview
    EXPECT_FALSE(progress.isVisible());
    EXPECT_EQ(progress.maximum(), 8);
    // An empty position marks a print that ran to its end; the failure test below finds the point
    // reached here.
    EXPECT_TRUE(gPrnErrPos.isEmpty());
}

// A cell prints the value it keeps, never a reading of its text: a number as a number, a date as
// yyyy-mm-dd; a cell keeping none prints its text as written, dates included.
TEST_F(GridPrintTest, KeptValuesPrintInPlaceOfTheirText)
{
    TestSheetFolder folder;
    ProgramFolder program(folder.path());
    PrintHeader header(QStringLiteral("月报"), QDate(2024, 3, 5), QStringLiteral("王五"), QStringLiteral("华东"));
    struct Case {
        const char* name;
        QString text;
        QVariant value;
        const char* printed;
    };
    // Units are scaled by type: 123450 of Money is 1234.50 and -250 of Quantity is -0.250. Printed
    // as numbers, they lose grouping and trailing zeros. Text without a value loses only its outer
    // blanks, so "12.50" keeps its last zero.
    const Case cases[] = {
        {"money", QStringLiteral("1,234.50"), QVariant::fromValue(Money::fromUnits(123450)), "1234.5"},
        {"negative quantity", QStringLiteral("-0.250"), QVariant::fromValue(Quantity::fromUnits(-250)), "-0.25"},
        {"count", QStringLiteral("3张"), QVariant(3), "3"},
        {"date", QStringLiteral("2024年3月5日"), QVariant(QDate(2024, 3, 5)), "2024-03-05"},
        {"date text keeping none", QStringLiteral("2024/3/5"), QVariant(), "2024/3/5"},
        {"number text keeping none", QStringLiteral(" 12.50 "), QVariant(), "12.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlexGrid grid;
        fill(grid, {{"操作员", "凭证日期"}, {"张三", ""}});
        grid.setCell(1, 1, c.text, c.value);
        PrintCapture capture;
        SheetRecorder sheets;
        PrintGridToExcel(QStringLiteral("网格测试"), grid);
        ASSERT_EQ(sheets.pages().size(), 1);
        // The fourth line of the recorded page is the first data row, and its second field is the
        // cell under test. The size check keeps the index valid.
        const QStringList lines = sheets.pages().first().split(u'\n');
        ASSERT_GE(lines.size(), 4);
        // Splitting at commas also catches a printed "1,234.50", which would fall apart into two
        // fields.
        EXPECT_EQ(lines[3].section(u',', 1, 1), QString::fromUtf8(c.printed)) << lines[3].toStdString();
    }
}

// No ProgramFolder is set here, so the template comes from the program's usual folder and not from
// the test data.
TEST_F(GridPrintTest, TheShippedSheetOfUnauditedVouchers)
{
    FlexGrid grid;
    fill(grid, {{"操作员", "凭证张数", "凭证号"}, {"张三", "2", "记-1,记-2"}});
    PrintCapture capture;
    PrintGridToExcel(QStringLiteral("未审核凭证"), grid);
    ASSERT_EQ(capture.previewed().size(), 1);
    const QString page = capture.previewed().first();
    EXPECT_TRUE(page.contains(QStringLiteral("未审核凭证"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("张三")));
    EXPECT_TRUE(page.contains(QStringLiteral("记-1,记-2")));
}

TEST_F(GridPrintTest, NothingBelowTheFixedRowsPrintsNothing)
{
    FlexGrid grid;
    fill(grid, {{"操作员", "凭证张数", "凭证号"}});
    // The only row is now a fixed one, which leaves no data. The print must end quietly, with
    // neither a preview nor a message.
    grid.setFixedRows(1);
    PrintCapture capture;
    MessageRecorder messages;
    PrintGridToExcel(QStringLiteral("未审核凭证"), grid);
    EXPECT_TRUE(capture.previewed().isEmpty());
    EXPECT_TRUE(messages.shown.isEmpty());
}

// The failure message names the point reached; the template is closed behind it.
TEST_F(GridPrintTest, AMissingSheetIsReportedWithThePointReached)
{
    FlexGrid grid;
    fill(grid, {{"操作员"}, {"张三"}});
    PrintCapture capture;
    MessageRecorder messages;
    PrintGridToExcel(QStringLiteral("不存在"), grid);
    ASSERT_EQ(messages.shown.size(), 1);
    // The first line of the message is the content of gPrnErrPos, checked separately below; the
    // remaining lines are fixed text.
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Excel工作表名: 不存在\r\n打印失败。请按步骤检查以下环节：\r\n\r\n"
                                                     "    1、是否正确安装了 Microsoft Office 中的 Excel 部分；\r\n"
                                                     "    2、打印使用的 EXCEL 模板中的参数设置是否正确；\r\n"
                                                     "    3、打印机是否能正常工作；\r\n"
                                                     "    4、系统打开了过多的程序；\r\n"
                                                     "    5、故障不能解决，请联系管理员。\r\n"));
    EXPECT_EQ(messages.shown[0].icon, qm::ui::Icon::None);
    EXPECT_EQ(gPrnErrPos, QStringLiteral("Excel工作表名: 不存在"));
    EXPECT_TRUE(capture.previewed().isEmpty());
}
