// The balance table's pages and export, read back from the office: 25 rows a page with the names
// indented by level, the items after the name with "/", the period line; the export of the grid
// without dimensions (13 columns) and with fourteen (27 columns, past Z).

#include "books/BookProcedures.h"
#include "platform/testing/LockedWrites.h"
#include "books/balance/FrmYebMain.h"
#include "books/tests/LedgerFixture.h"

#include "core/SignInContext.h"
#include "platform/office/Application.h"
#include "platform/office/Range.h"
#include "platform/office/Workbook.h"
#include "platform/office/Worksheet.h"
#include "platform/office/testing/PrintCapture.h"
#include "platform/office/testing/SheetRecorder.h"
#include "platform/testing/ReferenceFile.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qm::books {
namespace {

// Sets up a chain of three account levels, 1002 to 1002-01-01, for the tests to read back. The
// openings are entered for each level on its own: 1002 has 800, while the levels below it have
// 500.
class BalancePagesTest : public testing::LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        registerBookProcedures();
        gYearText = QStringLiteral("2024年");
        addAccount({QStringLiteral("1002-01-01"), QStringLiteral("支行"), {}});
        opening(QStringLiteral("1002"), 800);
        opening(QStringLiteral("1002-01"), 500);
        opening(QStringLiteral("1002-01-01"), 500);
        line(QDate(2024, 3, 2), 1, QStringLiteral("1002-01-01"), 1234.5, 0);
    }
    // The period is January to March 2024, the first month given as text and the last as a number.
    // An empty code sets no account, which the paging test uses to list them all.
    static BalanceCondition yearOf(const QString& code)
    {
        BalanceCondition c;
        c.ledger.code = code;
        c.firstMonthText = QStringLiteral("01");
        c.ledger.lastMonth = 3;
        return c;
    }
    static QString cellOf(office::Worksheet& sheet, const QString& reference)
    {
        return sheet.range(reference).value().toString();
    }
};

TEST_P(BalancePagesTest, PagesOfTwentyFiveRowsIndentedByLevel)
{
    // 1002, 1002-01, 1002-01-01, 9999 and 22 accounts of their own: 26 rows.
    for (int i = 1; i <= 22; ++i) {
        const QString code = QStringLiteral("3%1").arg(i, 3, 10, QLatin1Char('0'));
        addAccount({code, QStringLiteral("科目%1").arg(i)});
        // These vouchers are dated 2 to 23 February, apart from the fixture's voucher 1 in March,
        // and each has its own number as amount.
        line(QDate(2024, 2, 1 + i), i, code, i, 0);
    }
    FrmYebMain& w = ui::form<FrmYebMain>();
    w.RefCateList(yearOf({}));
    // The heading and the 26 accounts, one more than a page holds.
    ASSERT_EQ(w.Grid->rows(), 1 + 26);
    qm::testing::PrintCapture capture;
    qm::testing::SheetRecorder sheets;
    // The preview stops after the first page to ask; without this Yes the second page, with the
    // 26th row, would not be reached.
    dialogs->answer(ui::Answer::Yes, QStringLiteral("是否继续查看下一页?"));
    w.ToolBar_ButtonClick(QStringLiteral("yulan"));
    ASSERT_EQ(sheets.pages().size(), 2);
    EXPECT_TRUE(qm::testing::matchesReference(sheets.csv(), QStringLiteral(QM_TEST_SOURCE_DIR "/balance/balance-26.csv")));

    // A cancelled printer dialog prints nothing.
    dialogs->cancelPrinter();
    w.ToolBar_ButtonClick(QStringLiteral("daying"));
    // `capture` has been open since before the preview, so this also shows that the preview sent
    // nothing to the printer.
    EXPECT_TRUE(capture.printed().isEmpty());
}

// Uses 14 dimensions on account 6601: the first two for the names on the printed page, all of them
// for the width of the export.
TEST_P(BalancePagesTest, ItemsFollowTheNameAndWideGridsExportWhole)
{
    QStringList fields;
    QStringList names;
    for (int i = 1; i <= 14; ++i) {
        const QString field = QStringLiteral("dimP%1").arg(i);
        addDimension(field, QStringLiteral("维%1").arg(i));
        addItem(field, 1, QStringLiteral("项%1").arg(i));
        // Switches the dimension on for account 6601, whose voucher line below carries the items.
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET %1 = 1 WHERE Code = '6601'").arg(field));
        fields << field;
        names << QStringLiteral("维%1").arg(i);
    }
    QVariantMap items;
    for (int i = 1; i <= 14; ++i)
        items.insert(fields.at(i - 1), i == 2 ? QVariant() : QVariant(1));
    setDirection(QStringLiteral("6601"), QStringLiteral("借"));
    line(QDate(2024, 3, 3), 2, QStringLiteral("6601"), 10, 0, items);
    BalanceCondition c = yearOf(QStringLiteral("6601"));
    c.dimensionNames = names.mid(0, 2);
    c.dimensionFields = fields.mid(0, 2);
    FrmYebMain& w = ui::form<FrmYebMain>();
    w.RefCateList(c);
    {
        qm::testing::PrintCapture capture;
        qm::testing::SheetRecorder sheets;
        w.ToolBar_ButtonClick(QStringLiteral("yulan"));
        ASSERT_EQ(sheets.pages().size(), 1);
        // The first item follows the name, and the null second one leaves just its slash at the
        // end.
        EXPECT_TRUE(sheets.csv().contains(QStringLiteral("销售费用/项1/"))) << sheets.csv().toStdString();
    }

    // The folder is deleted with this object. It is declared before `application`, so it outlives
    // the office that opens the files in it.
    QTemporaryDir folder;
    const QString narrow = folder.filePath(QStringLiteral("余额表.xls"));
    w.RefCateList(yearOf(QStringLiteral("1002")));
    dialogs->chooseFile(narrow);
    w.ToolBar_ButtonClick(QStringLiteral("daochu"));
    c.dimensionNames = names;
    c.dimensionFields = fields;
    w.RefCateList(c);
    // The 13 columns of the plain grid and one for each of the 14 dimensions.
    ASSERT_EQ(w.Grid->cols(), 27);
    const QString wide = folder.filePath(QStringLiteral("宽余额表.xls"));
    dialogs->chooseFile(wide);
    w.ToolBar_ButtonClick(QStringLiteral("daochu"));
    EXPECT_EQ(dialogs->texts(), (QStringList{"导出成功!", "导出成功!"}));

    office::Application application;
    office::Workbook first = application.openWorkbook(narrow);
    office::Worksheet sheet = first.worksheet(QStringLiteral("Sheet1"));
    EXPECT_EQ(cellOf(sheet, QStringLiteral("A1")), QStringLiteral("科目代码"));
    EXPECT_EQ(cellOf(sheet, QStringLiteral("M1")), QStringLiteral("级次"));
    // Row 1 is the heading, so row 4 is the third account, 1002-01-01, at level 3.
    EXPECT_EQ(cellOf(sheet, QStringLiteral("M4")), QStringLiteral("3"));
    first.close();
    office::Workbook second = application.openWorkbook(wide);
    office::Worksheet wideSheet = second.worksheet(QStringLiteral("Sheet1"));
    // AA is the 27th column, so the last heading is there when no column was dropped.
    EXPECT_EQ(cellOf(wideSheet, QStringLiteral("AA1")), QStringLiteral("级次"));
    EXPECT_EQ(cellOf(wideSheet, QStringLiteral("Y2")), QStringLiteral("10.00")) << "the closing balance past Z";
    second.close();
}

QM_INSTANTIATE_ENGINES(BalancePagesTest);

} // namespace
} // namespace qm::books
