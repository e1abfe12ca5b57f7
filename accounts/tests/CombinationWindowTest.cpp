/*
 * Exercises the window that splits an account's opening balance over combinations of dimension
 * items, here project and region. Each amount is a CateQCSurplus row whose fztype lists the
 * dimension fields and whose IDNumber lists the chosen item ids in the same order. The tests
 * choose items and type amounts in the grid, then compare the grid with the stored rows. A second
 * connection plays another workstation, to check that changes made after the window has loaded are
 * noticed before rows are added, deleted or cleared.
 */
#include "common/pickers/FrmSupport.h"
#include "platform/testing/LockedWrites.h"
#include "accounts/opening/FrmSurplusFZHS.h"
#include "accounts/opening/OpeningRollUp.h"
#include "accounts/tests/WindowsFixture.h"

#include "platform/db/RecordWrite.h"
#include "platform/ui/FlexGrid.h"

#include <QAction>
#include <QLabel>
#include <QtTest/QTest>

using namespace qm;
using namespace qm::accounts;
using qm::accounts::testing::WindowsTest;
using qm::ui::Answer;

namespace {

// The order matters, because ids are stored by position: under this list 3,12 means project 3 and
// region 12.
const QString kType = QStringLiteral("XMHS_ID,FZ_Region");

class CombinationWindowTest : public WindowsTest {
protected:
    void SetUp() override
    {
        WindowsTest::SetUp();
        addDimension(QStringLiteral("FZ_Region"), QStringLiteral("地区"));
        addAccount({"1403", "原材料"});
        // Switches both dimensions on for the account, which is what makes the window offer a
        // project and a region column.
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET XMHS_ID = 1, FZ_Region = 1 WHERE Code = '1403'"));
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO XMHS_ID (ID, Name) VALUES (3, '甲工程'), (4, '乙工程')"));
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO ItemCate (ItemID, CateCode) VALUES (3, '1403'), (4, '1403')"));
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO FZ_Region (ID, Name) VALUES (12, '华东'), (13, '华北')"));
        // The starting point of most tests: 甲工程 with 华东, amount 100, in month 1.
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, Surplus) VALUES "
                           "('1403', 1, ?, '3,12', 100)"),
            {kType});
    }

    FrmSurplusFZHS& open()
    {
        FrmSurplusFZHS& w = ui::form<FrmSurplusFZHS>();
        // LoadGrid takes no arguments, so month, code and name have to be in place before it runs.
        w.JzMonth = 1;
        w.LblCateCode->setText(QStringLiteral("1403"));
        w.LblCateName->setText(QStringLiteral("原材料"));
        w.LoadGrid();
        ui::show(w);
        return w;
    }
    // Double-clicks the name cell of a dimension and picks the item named `name`.
    void choose(FrmSurplusFZHS& w, int row, int nameColumn, const QString& name)
    {
        // Registered before the double-click that opens the picker. Column 1 of the picker holds
        // the names, and the + 1 steps over its title row; a name that is not offered would give
        // row 0.
        whenShown<common::FrmSupport>([name](common::FrmSupport& p) {
            doubleClickCell(*p.Grid, static_cast<int>(column(*p.Grid, 1).indexOf(name)) + 1, 1);
        });
        doubleClickCell(*w.DetailGrid, row, nameColumn);
    }
    // Finds a row by its amount, so a test has to keep the amounts of its rows different.
    QString storedIds(double surplus)
    {
        return text(QStringLiteral("SELECT IDNumber FROM CateQCSurplus WHERE Code = '1403' AND Surplus = ?"), {surplus});
    }
};

TEST_P(CombinationWindowTest, LoadsCombinationsAndMovesAmountsToAChosenItem)
{
    FrmSurplusFZHS& w = open();
    EXPECT_EQ(w.fzTypeList(), kType);
    // Column 2 is hidden with width 0; the item names are in columns 3 and 5 and the amount in
    // column 6, the numbers used throughout these tests.
    EXPECT_EQ(w.DetailGrid->cols(), 7);
    EXPECT_EQ(w.DetailGrid->colWidth(2), 0);
    EXPECT_EQ(column(*w.DetailGrid, 3), QStringList{QStringLiteral("甲工程")});
    EXPECT_EQ(column(*w.DetailGrid, 5), QStringList{QStringLiteral("华东")});
    EXPECT_EQ(column(*w.DetailGrid, 6), QStringList{QStringLiteral("100")});

    w.button(QStringLiteral("Edit"))->trigger();
    choose(w, 1, 3, QStringLiteral("乙工程"));
    // Choosing project 4 in place of 3 turns 3,12 into 4,12. The count of 1 below shows that the
    // amount was moved, not copied.
    EXPECT_EQ(storedIds(100), QStringLiteral("4,12"));
    EXPECT_EQ(w.DetailGrid->textMatrix(1, 6), QStringLiteral("100"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQCSurplus")), 1);
}

TEST_P(CombinationWindowTest, NewRowsNeedAllItemsAndAUniqueCombination)
{
    FrmSurplusFZHS& w = open();
    w.button(QStringLiteral("Edit"))->trigger();
    w.button(QStringLiteral("AddNew"))->trigger();
    // Title row, stored combination and the new empty row.
    ASSERT_EQ(w.DetailGrid->rows(), 3);

    clickCell(*w.DetailGrid, 2, 6);
    // Neither item is chosen yet, so the typed amount is refused and the cell stays empty.
    QTest::keyClicks(w.DetailGrid, QStringLiteral("5"));
    EXPECT_TRUE(dialogs.texts().contains(QStringLiteral("辅助核算信息不全,请先选择辅助核算!")));
    EXPECT_TRUE(w.DetailGrid->textMatrix(2, 6).isEmpty());

    choose(w, 2, 3, QStringLiteral("甲工程"));
    // The half-chosen row is already stored, with nothing after the comma where the region
    // belongs.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQCSurplus WHERE IDNumber = '3,'")), 1);
    dialogs.clearShown();
    choose(w, 2, 5, QStringLiteral("华东")); // the combination of row 1
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("存在, 相同辅助核算的数据!")});
    // The refused choice must not stay in the cell, or the grid would show a combination that was
    // not stored.
    EXPECT_TRUE(w.DetailGrid->textMatrix(2, 5).isEmpty());

    // Stored meanwhile by another workstation, though no grid row shows it.
    const auto other = otherWorkstation();
    qm::testing::locked(*other).execute(
        QStringLiteral("INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, Surplus) VALUES "
                       "('1403', 1, ?, '3,13', 50)"),
        {kType});
    dialogs.clearShown();
    choose(w, 2, 5, QStringLiteral("华北"));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("存在, 相同辅助核算的数据!")});

    // With the other row gone, the same choice that was refused a moment ago has to go through.
    qm::testing::locked(*other).execute(QStringLiteral("DELETE FROM CateQCSurplus WHERE IDNumber = '3,13'"));
    choose(w, 2, 5, QStringLiteral("华北"));
    clickCell(*w.DetailGrid, 2, 6);
    QTest::keyClicks(w.DetailGrid, QStringLiteral("75"));
    // Leaving the cell ends the typing and stores the amount; the check below needs it.
    clickCell(*w.DetailGrid, 1, 6);
    EXPECT_EQ(storedIds(75), QStringLiteral("3,13"));
}

// Rows written by project alone, before the account was also kept by region.
TEST_P(CombinationWindowTest, RowsStoredUnderAnEarlierFieldListAreTypedMovedAndDeletedAlone)
{
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CateQCSurplus"));
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, Surplus) VALUES "
                       "('1403', 1, 'XMHS_ID', '3', 100), ('1403', 1, 'XMHS_ID', '4', 50)"));
    // Sums month 1 into the account's Default row and reads that back. The run stores a row of its
    // own, so count the table's rows before calling it.
    const auto rolledUp = [this] {
        OpeningRollUp(db()).run(1);
        return db()
            .scalar(QStringLiteral("SELECT Surplus FROM CateQCSurplus WHERE Code = '1403' AND fztype = 'Default'"))
            .toDouble();
    };
    // The click into the other row ends the typing, so this needs two rows in the grid.
    const auto typeInto = [](FrmSurplusFZHS& w, int row, const QString& amount) {
        clickCell(*w.DetailGrid, row, 6);
        QTest::keyClicks(w.DetailGrid, amount);
        clickCell(*w.DetailGrid, row == 1 ? 2 : 1, 6);
    };
    FrmSurplusFZHS& w = open();
    ASSERT_EQ(column(*w.DetailGrid, 3), (QStringList{QStringLiteral("甲工程"), QStringLiteral("乙工程")}));
    w.button(QStringLiteral("Edit"))->trigger();

    typeInto(w, 1, QStringLiteral("120"));
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'|').toStdString();
    // Typing an amount alone keeps the row under its old field list; only choosing a region moves
    // it to the new one.
    EXPECT_EQ(text(QStringLiteral("SELECT IDNumber || '|' || fztype FROM CateQCSurplus WHERE Surplus = 120")),
              QStringLiteral("3|XMHS_ID"));

    choose(w, 1, 5, QStringLiteral("华东"));
    EXPECT_EQ(text(QStringLiteral("SELECT IDNumber || '|' || fztype FROM CateQCSurplus WHERE Surplus = 120")),
              QStringLiteral("3,12|") + kType)
        << "the amount moves into the new combination";
    // The row under the old list has to go when its amount moves to 3,12, or the roll-up would
    // count the 120 twice.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQCSurplus WHERE IDNumber = '3'")), 0);
    EXPECT_EQ(w.DetailGrid->textMatrix(1, 6), QStringLiteral("120"));
    typeInto(w, 1, QStringLiteral("120"));
    // Typing the amount again must update the moved row and not bring back one under the old list:
    // 3,12 and 4 remain.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQCSurplus")), 2);
    // 120 from the moved row plus 50 from the one still under the old list.
    EXPECT_EQ(rolledUp(), 170.0) << "each amount counted once";

    // Row 2 is 乙工程, still without a region; the delete has to find it under the old field list.
    clickCell(*w.DetailGrid, 2, 3);
    dialogs.answer(Answer::Yes, QStringLiteral("您真的要删除这一行余额吗？"));
    w.button(QStringLiteral("Delete"))->trigger();
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQCSurplus WHERE IDNumber = '4'")), 0);
    EXPECT_EQ(w.DetailGrid->rows(), 2);
    EXPECT_EQ(rolledUp(), 120.0);
}

// A delete takes a combination only while it holds what the grid shows, the window's own choices
// and typing included.
TEST_P(CombinationWindowTest, DeleteTakesACombinationOnlyAsTheGridShowsIt)
{
    const QString question = QStringLiteral("您真的要删除这一行余额吗？");
    // Ends the typing with a click in the same row, because the grid may hold no other.
    const auto typeInto = [](FrmSurplusFZHS& w, const QString& amount) {
        clickCell(*w.DetailGrid, 1, 6);
        QTest::keyClicks(w.DetailGrid, amount);
        clickCell(*w.DetailGrid, 1, 3);
    };
    FrmSurplusFZHS& w = open();
    w.button(QStringLiteral("Edit"))->trigger();
    // Another workstation types into the combination after the window showed it.
    qm::testing::locked(*otherWorkstation()).execute(QStringLiteral("UPDATE CateQCSurplus SET Surplus = 250"));
    clickCell(*w.DetailGrid, 1, 3);
    dialogs.answer(Answer::Yes, question);
    w.button(QStringLiteral("Delete"))->trigger();
    // The grid still shows 100 while the database holds 250, so the confirmed delete is refused
    // and both row and amount stay.
    EXPECT_TRUE(dialogs.texts().contains(db::StaleRecord::defaultMessage()));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQCSurplus WHERE Surplus = 250")), 1);
    EXPECT_EQ(w.DetailGrid->rows(), 2);

    typeInto(w, QStringLiteral("0")); // no row is stored for it now
    dialogs.clearShown();
    dialogs.answer(Answer::Yes, question);
    w.button(QStringLiteral("Delete"))->trigger();
    // The question alone: the stored row vanished through this window's own typing, so that is no
    // conflict.
    EXPECT_EQ(dialogs.texts(), QStringList{question});
    EXPECT_EQ(w.DetailGrid->rows(), 1);

    w.button(QStringLiteral("AddNew"))->trigger();
    choose(w, 1, 3, QStringLiteral("乙工程"));
    choose(w, 1, 5, QStringLiteral("华北"));
    typeInto(w, QStringLiteral("75"));
    ASSERT_EQ(storedIds(75), QStringLiteral("4,13"));
    dialogs.clearShown();
    dialogs.answer(Answer::Yes, question);
    w.button(QStringLiteral("Delete"))->trigger();
    // Row 4,13 was built by two choices and a typed amount in this window. The window has to keep
    // track of its own writes, or it would take them for another workstation's.
    EXPECT_EQ(dialogs.texts(), QStringList{question});
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQCSurplus")), 0);
    EXPECT_EQ(w.DetailGrid->rows(), 1);
}

TEST_P(CombinationWindowTest, ClearEmptiesTheMonthAndTheGrid)
{
    FrmSurplusFZHS& w = open();
    // Rows another workstation stored after the window showed the month: the clear takes the
    // month's, whatever they hold.
    const auto other = otherWorkstation();
    qm::testing::locked(*other).execute(
        QStringLiteral("INSERT INTO CateQCSurplus (Code, JZMonth, Surplus) VALUES ('1403', 1, 100)"));
    qm::testing::locked(*other).execute(
        QStringLiteral("INSERT INTO CateQCSurplus (Code, JZMonth, Surplus) VALUES ('1403', 2, 100)"));
    dialogs.answer(Answer::Yes, QStringLiteral("您真的要清零吗？"));
    w.button(QStringLiteral("Clear"))->trigger();
    // The row left over belongs to month 2; both month 1 rows are gone, including the one the grid
    // never showed.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQCSurplus")), 1);
    EXPECT_EQ(w.DetailGrid->rows(), 1);
}

// Codes come back once an account is deleted: 清零 clears only the account the window shows, and
// leaves the grid as it was when another account took the code after the window was opened.
TEST_P(CombinationWindowTest, ClearLeavesAnAccountThatTookTheCodeMeanwhile)
{
    FrmSurplusFZHS& w = open();
    const int rows = w.DetailGrid->rows();
    // The code stays 1403 and only the name changes, so the window has to compare more than the
    // code to notice that this is another account.
    qm::testing::locked(*otherWorkstation())
        .executeScript(QStringLiteral("DELETE FROM CateQCSurplus; UPDATE Category SET Name = '周转材料' WHERE Code = '1403'; "
                                      "INSERT INTO CateQCSurplus (Code, JZMonth, Surplus) VALUES ('1403', 1, 60)"));
    dialogs.answer(Answer::Yes, QStringLiteral("您真的要清零吗？"));
    w.button(QStringLiteral("Clear"))->trigger();
    // The question comes first and the check after the answer, so a change made while the question
    // is open can be noticed as well.
    EXPECT_EQ(dialogs.texts(), (QStringList{QStringLiteral("您真的要清零吗？"), db::StaleRecord::defaultMessage()}));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQCSurplus WHERE Surplus = 60")), 1);
    EXPECT_EQ(w.DetailGrid->rows(), rows);
}

QM_INSTANTIATE_ENGINES(CombinationWindowTest);

} // namespace
