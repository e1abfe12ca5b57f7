// The data-rights window offscreen: buttons until a pick, a user per tab, one instance, the
// administrator's rights over the dimensions offered, failures, and voucher entry honouring what
// the window grants.

#include "closing/ClosingWindows.h"
#include "platform/testing/LockedWrites.h"
#include "closing/rights/AccountRightsStore.h"
#include "closing/rights/BillTypeAuditTab.h"
#include "closing/rights/BillTypeMakeTab.h"
#include "closing/rights/BillTypeRightsStore.h"
#include "closing/rights/DimensionRightsTab.h"
#include "closing/rights/FrmCateQX.h"
#include "closing/tests/RightsFixture.h"
#include "core/SignInContext.h"
#include "core/tests/MoneyTesting.h"
#include "platform/db/DbError.h"
#include "platform/db/RecordWrite.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/WindowCleanup.h"
#include "platform/ui/WindowRegistry.h"
#include "schema/DimensionRegistry.h"
#include "vouchers/common/VoucherCheck.h"
#include "vouchers/common/VoucherRights.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace qm::closing {
namespace {

// Gives each test the globals the window works with (gConn, gUserCode, gQX) and a user query
// answered by the fixture, and takes them away afterwards so that no test sees another's rights or
// windows.
class FrmCateQXTest : public testing::RightsTest {
protected:
    void SetUp() override
    {
        RightsTest::SetUp();
        gConn = site().connect(accountName());
        gUserCode = QStringLiteral("001");
        // The dimensions are matched by their display names in this list, so the tests that need
        // others replace it before opening the window. The empty last entry offers nothing.
        gQX = {QStringLiteral("数据权限"), QStringLiteral("仓库管理"), QStringLiteral("项目核算"), QString()};
        FrmCateQX::setUserQuery(centralUsers());
    }
    void TearDown() override
    {
        // The order matters: the windows go first, and their deferred deletions are delivered by
        // hand because no event loop runs here. Only then is the connection released, so no window
        // is left that could still use it.
        qm::testing::unloadEveryWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FrmCateQX::setUserQuery({});
        gConn.reset();
        gQX.clear();
        RightsTest::TearDown();
    }

    // Opens the window or brings back the one already loaded. The reference is valid only until
    // that window is unloaded and its deletion delivered.
    FrmCateQX& open()
    {
        showDataRights();
        return ui::form<FrmCateQX>();
    }
    static void pick(RightsTab& tab, const QString& user)
    {
        const int index = tab.Combo->findData(user);
        ASSERT_GE(index, 0) << user.toStdString();
        tab.Combo->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the
        // user, so it is emitted here. This also means that picking the same user again loads him
        // again, although the index does not change. A failed ASSERT above leaves only this
        // helper, not the test that called it.
        emit tab.Combo->activated(index);
    }
    // The two ends of a selection may come in either order: 4 and 2 select the same rows as 2 and
    // 4.
    static void select(ChoiceGrid& grid, int from, int to)
    {
        grid.setRow(from);
        grid.setRowSel(to);
    }
    static int rowOf(const ChoiceGrid& grid, const QString& code)
    {
        // Row 0 holds the headings, so the entries start at 1. A code that is not listed gives -1.
        for (int r = 1; r < grid.rows(); ++r)
            if (grid.textMatrix(r, 0) == code)
                return r;
        return -1;
    }
    static QStringList gridColumn(const ChoiceGrid& grid, int col)
    {
        QStringList out;
        // Goes by the entries, not by the rows, so an empty grid gives an empty list even though
        // it still has a blank row.
        for (const GrantEntry& e : grid.entries())
            out << e.value(col);
        return out;
    }
    static QStringList ticked(const QListWidget& list)
    {
        // The full texts come back, code, tab and name, in list order; callers that need only the
        // code cut at the tab.
        QStringList out;
        for (int i = 0; i < list.count(); ++i)
            if (list.item(i)->checkState() == Qt::Checked)
                out << list.item(i)->text();
        return out;
    }
    // Compares the whole text, indentation included, and does nothing if no item matches. Changing
    // the check state makes the list signal the change, just as a click on the box would.
    static void tick(QListWidget& list, const QString& text, bool on)
    {
        for (int i = 0; i < list.count(); ++i)
            if (list.item(i)->text() == text)
                list.item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }

    // Makers 1 (甲) and 11 (乙), whose codes end alike, both make the type 1001-1.
    void addRetailMakers()
    {
        addUser(QStringLiteral("1"), QStringLiteral("甲"));
        addUser(QStringLiteral("11"), QStringLiteral("乙"));
        // The audit tab offers as makers the users who hold the make right for a type, so both
        // need that right here before they can be ticked. 1001-2 gets no makers, which a later
        // check relies on.
        BillTypeRightsStore make(db(), BillTypeRightsStore::Make);
        make.grant(QStringLiteral("1"), {{"1001-1", "零售"}});
        make.grant(QStringLiteral("11"), {{"1001-1", "零售"}});
    }

    // Answers the message boxes, which would otherwise block the test, and keeps their texts. The
    // texts add up over a test until clearShown().
    qm::testing::ScriptedDialogs dialogs;
};

// Checks the state before any pick, then that a pick enables the buttons of its own tab and no
// other's.
TEST_P(FrmCateQXTest, ButtonsStayDisabledUntilAUserIsChosenOnTheirTab)
{
    FrmCateQX& w = open();
    for (const auto t : {FrmCateQX::VoucherAccounts, FrmCateQX::BookAccounts, FrmCateQX::VoucherEditors, FrmCateQX::BillTypesMade,
                         FrmCateQX::DocumentEditors, FrmCateQX::BillTypesAudited, FrmCateQX::Dimensions})
        for (QPushButton* b : w.tab(t).Buttons)
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_FALSE(w.auditTab().Comsave->isEnabled());
    EXPECT_FALSE(w.auditTab().Comcancel->isEnabled());
    EXPECT_FALSE(w.dimensionTab().ComXDHSsave->isEnabled());
    EXPECT_FALSE(w.dimensionTab().ComXDHScancel->isEnabled());
    // The candidates are listed before any pick: accounts by sort key, users by code.
    EXPECT_EQ(gridColumn(*w.tab(FrmCateQX::VoucherAccounts).Candidates, 0), (QStringList{"1001", "1002-1", "1122", "6001"}));
    EXPECT_EQ(gridColumn(*w.tab(FrmCateQX::VoucherEditors).Candidates, 0), (QStringList{"001", "002", "003"}));
    // Index 1 is the second user, since the combo has no blank first entry.
    EXPECT_EQ(w.tab(FrmCateQX::DocumentEditors).Combo->itemText(1), QStringLiteral("002\t  李四"));
    EXPECT_EQ(w.TSBQ->text(), QStringLiteral("指定用户录入会计凭证时可以并且只可以使用已选中的会计科目。"));
    w.EditTab->setCurrentIndex(FrmCateQX::DocumentEditors);
    EXPECT_EQ(w.TSBQ->text(), QStringLiteral("指定用户可以对已选人员制作的单据进行修改，修改后该单据的制单人将变成了自己。"));

    // A click on a disabled button does nothing in Qt, so no rights may appear without a user to
    // own them.
    w.tab(FrmCateQX::VoucherAccounts).Buttons[1]->click();
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQX")), 0);
    pick(w.tab(FrmCateQX::VoucherAccounts), QStringLiteral("002"));
    for (QPushButton* b : w.tab(FrmCateQX::VoucherAccounts).Buttons)
        EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(w.tab(FrmCateQX::BookAccounts).Buttons[0]->isEnabled());
}

TEST_P(FrmCateQXTest, EachTabActsForTheUserOfItsOwnCombo)
{
    FrmCateQX& w = open();
    RightsTab& vouchers = w.tab(FrmCateQX::VoucherEditors);
    RightsTab& documents = w.tab(FrmCateQX::DocumentEditors);
    pick(vouchers, QStringLiteral("001"));
    pick(documents, QStringLiteral("002"));
    // Brings the first tab to the front after a user was picked on the second. The move below must
    // still go to 001, the choice of its own combo, and not to 002, who was picked last.
    w.EditTab->setCurrentIndex(FrmCateQX::VoucherEditors);
    vouchers.Candidates->setRow(rowOf(*vouchers.Candidates, QStringLiteral("003")));
    vouchers.Buttons[0]->click();
    EXPECT_EQ(
        count(QStringLiteral("SELECT count(*) FROM EditPZ WHERE AccountID = '001' AND EditID = '003' AND EditName = '王五'")), 1);
    // The count without a condition shows that no further row was written, for instance for the
    // other users or under 002.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM EditPZ")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM EditDJ")), 0);
    // ">>" ignores the current row. All three users are added for 002, himself included, which is
    // why the count is 3.
    documents.Buttons[1]->click();
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM EditDJ WHERE AccountID = '002'")), 3);
    EXPECT_TRUE(documents.Candidates->isEmpty());
    // With no candidates left, ">" shows the tab's noneToAdd text and writes nothing.
    documents.Buttons[0]->click();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("没有要增加的人员")});
}

TEST_P(FrmCateQXTest, OpeningAgainKeepsTheWindowAsItIs)
{
    FrmCateQX& w = open();
    pick(w.tab(FrmCateQX::BillTypesMade), QStringLiteral("003"));
    w.tab(FrmCateQX::BillTypesMade).Buttons[1]->click();
    w.EditTab->setCurrentIndex(FrmCateQX::BillTypesMade);
    // The second opening must give the same object, with its tab, its user and the moved entries
    // as they were; a reload from the start would show index 0 and no user.
    FrmCateQX& again = open();
    EXPECT_EQ(&again, &w);
    EXPECT_EQ(again.EditTab->currentIndex(), FrmCateQX::BillTypesMade);
    EXPECT_EQ(again.tab(FrmCateQX::BillTypesMade).user(), QStringLiteral("003"));
    EXPECT_EQ(gridColumn(*again.tab(FrmCateQX::BillTypesMade).Chosen, 0), (QStringList{"1001-1", "1001-2", "2001-1"}));
}

TEST_P(FrmCateQXTest, WithoutItsUsersTheWindowDoesNotStayOpen)
{
    // The failure comes while the window is being opened, so it has to reach the caller of
    // showDataRights and may not leave a half-filled window registered.
    FrmCateQX::setUserQuery([](const QString&) -> db::RowSet { throw db::DbError(7, QStringLiteral("链接已断开")); });
    EXPECT_THROW(showDataRights(), db::DbError);
    // The failed window is only marked for deletion at this point; it has to be delivered before
    // isLoaded can tell that it is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ui::isLoaded<FrmCateQX>());
    FrmCateQX::setUserQuery(centralUsers());
    // A failed opening must not spoil the next one: with the query restored, the combo has its
    // three users.
    EXPECT_EQ(open().tab(FrmCateQX::VoucherAccounts).Combo->count(), 3);
}

TEST_P(FrmCateQXTest, DimensionsOfferedAreThoseTheAdministratorHoldsByName)
{
    schema::DimensionRegistry(db()).createDimension(QStringLiteral("部门核算"), QStringLiteral("bmhs_ID"));
    // Leaves out 仓库管理 and the new 部门核算, so of the three dimensions only XMHS_ID may be offered,
    // both before a user is picked and after.
    gQX = {QStringLiteral("项目核算"), QString()};
    {
        FrmCateQX& w = open();
        EXPECT_EQ(gridColumn(*w.dimensionTab().Candidates, 0), QStringList{"XMHS_ID"});
        pick(w.dimensionTab(), QStringLiteral("001"));
        EXPECT_EQ(gridColumn(*w.dimensionTab().Candidates, 0), QStringList{"XMHS_ID"});
        // The list of names changes below, so the window has to be really gone and built anew. The
        // block ends the life of the reference together with the window.
        w.clos->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    gQX = {QStringLiteral("部门核算"), QStringLiteral("仓库管理"), QString()};
    // The order of the grid does not follow the order of the names: 部门核算 is named first, but
    // DBck_ID comes first.
    EXPECT_EQ(gridColumn(*open().dimensionTab().Candidates, 0), (QStringList{"DBck_ID", "bmhs_ID"}));
    ui::unload<FrmCateQX>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gQX = {QString()};
    EXPECT_TRUE(open().dimensionTab().Candidates->isEmpty());
}

TEST_P(FrmCateQXTest, SelectionsMoveExactlyTheirRowsAndAddAllKeepsTheChosen)
{
    RightsTab& books = open().tab(FrmCateQX::BookAccounts);
    pick(books, QStringLiteral("002"));
    // The candidates are 1001, 1002-1, 1122 and 6001 in rows 1 to 4, so rows 2 to 4 move and 1001
    // stays.
    select(*books.Candidates, 4, 2); // drawn upwards
    books.Buttons[0]->click();
    EXPECT_EQ(gridColumn(*books.Chosen, 0), (QStringList{"1002-1", "1122", "6001"}));
    EXPECT_EQ(gridColumn(*books.Candidates, 0), QStringList{"1001"});
    // After the move the selection is back to a single row, so a second click cannot take rows
    // that merely slid into the old range.
    EXPECT_EQ(books.Candidates->rowSel(), books.Candidates->row());
    // Only 1001 is left to add. The three entries already chosen must stay, and 1001 is sorted in
    // before them, not appended.
    books.Buttons[1]->click();
    EXPECT_EQ(gridColumn(*books.Chosen, 0), (QStringList{"1001", "1002-1", "1122", "6001"}));
    // The third cell, in a column of width 0, came along with each account: only 1122 has a "1".
    EXPECT_EQ(gridColumn(*books.Chosen, 2), (QStringList{"0", "0", "1", "0"}));
    EXPECT_TRUE(books.Candidates->isEmpty());
    // An emptied grid keeps its heading and one blank row, so the row count cannot tell whether it
    // is empty; isEmpty() does.
    EXPECT_EQ(books.Candidates->rows(), 2);
    books.Buttons[0]->click();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("没有要增加的科目")});
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQX WHERE AccountID = '002' AND LX = 1")), 4);
    // The stored name is the full path of the account, with a single backslash between the levels;
    // the second one is C++ escaping.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQX WHERE CateName = '银行存款\\工行'")), 1);
    // Rows 1 and 2 are 1001 and 1002-1. They go back among the candidates, and 1122 and 6001
    // remain stored.
    select(*books.Chosen, 1, 2);
    books.Buttons[2]->click();
    EXPECT_EQ(gridColumn(*books.Candidates, 0), (QStringList{"1001", "1002-1"}));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQX WHERE AccountID = '002' AND LX = 1")), 2);
}

TEST_P(FrmCateQXTest, AMoveThatFailsWritesNothingShowsTheFailureAndReloads)
{
    // Makes the database refuse 6001, the last of the four candidates. Rows written before it in
    // the same move must be rolled back, so a count of 0 proves that the move is one transaction.
    refuseRows(QStringLiteral("CateQX"), QStringLiteral("Cate"), QStringLiteral("6001"));
    RightsTab& vouchers = open().tab(FrmCateQX::VoucherAccounts);
    pick(vouchers, QStringLiteral("001"));
    vouchers.Buttons[1]->click();
    // Has to hold before first() is used below, which needs at least one text.
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts().first().startsWith(QStringLiteral("错误: "))) << dialogs.texts().first().toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQX")), 0);
    // The grids show what is stored after the failure, not the move as it was attempted: nothing
    // chosen, all four candidates back.
    EXPECT_TRUE(vouchers.Chosen->isEmpty());
    EXPECT_EQ(vouchers.Candidates->count(), 4);
}

TEST_P(FrmCateQXTest, ThePreferredMarkTogglesOnADoubleClick)
{
    BillTypeMakeTab& make = open().makeTab();
    pick(make, QStringLiteral("001"));
    make.Buttons[1]->click();
    // ">>" adds the types with an empty mark, taken from the design's addedAllCells.
    EXPECT_EQ(gridColumn(*make.Chosen, 2), (QStringList{"", "", ""}));
    make.Chosen->setRow(2);
    // The double click acts on the current row, which setRow has just made 1001-2. The rows hold
    // 1001-1, 1001-2 and 2001-1.
    emit make.Chosen->dblClick();
    EXPECT_EQ(gridColumn(*make.Chosen, 2), (QStringList{"", "√", ""}));
    EXPECT_EQ(make.Chosen->cellBackColor(2, 1), QColor(192, 255, 192));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM PJlxQX WHERE LX = 0 AND iswl = 1 AND PJlx = '1001-2'")), 1);
    make.Chosen->setRow(3);
    emit make.Chosen->dblClick();
    // The marks are independent of one another: marking 2001-1 leaves that of 1001-2 in place, so
    // two are stored.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM PJlxQX WHERE LX = 0 AND iswl = 1")), 2);
    make.Chosen->setRow(2);
    emit make.Chosen->dblClick();
    EXPECT_EQ(gridColumn(*make.Chosen, 2), (QStringList{"", "", "√"}));
    // An invalid colour means that the row has none of its own, so the green of the mark is really
    // taken away and not painted over.
    EXPECT_FALSE(make.Chosen->cellBackColor(2, 1).isValid());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM PJlxQX WHERE LX = 0 AND iswl = 1 AND PJlx = '1001-2'")), 0);
}

TEST_P(FrmCateQXTest, MakersAreTickedByTheirExactCodeAndSavedToEverySelectedType)
{
    addRetailMakers();
    BillTypeRightsStore audit(db(), BillTypeRightsStore::Audit);
    audit.grant(QStringLiteral("003"), {{"1001-1", "零售"}, {"1001-2", "批发"}});
    // A save needs the state as it was shown, which shownAsHeld supplies for 1001-1. Only that
    // type gets a list; 1001-2 keeps 否 and an empty one.
    audit.saveMakers(QStringLiteral("003"), {shownAsHeld(audit, QStringLiteral("003"), "1001-1")}, QStringLiteral("11,"));

    BillTypeAuditTab& tab = open().auditTab();
    pick(tab, QStringLiteral("003"));
    EXPECT_EQ(gridColumn(*tab.Chosen, 2), (QStringList{"是", "否"}));
    EXPECT_EQ(tab.RYList->count(), 2);
    // A search for "1," inside the stored "11," would find it and tick maker 1 as well. Only the
    // comparison of whole codes ticks 11 alone.
    EXPECT_EQ(ticked(*tab.RYList), QStringList{"11\t乙"});
    EXPECT_EQ(tab.RYliebiao0->text(), QStringLiteral("11,"));
    tick(*tab.RYList, QStringLiteral("1\t甲"), true);
    // The list is put together from the ticked items in list order, so 1 stands before 11 although
    // it was ticked later.
    EXPECT_EQ(tab.RYliebiao0->text(), QStringLiteral("1,11,"));
    select(*tab.Chosen, 1, 2);
    tab.Comsave->click();
    // One save covers both selected types and reports each of them, hence the same text twice.
    EXPECT_EQ(dialogs.texts(), (QStringList{"当前权限保存成功！", "当前权限保存成功！"}));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM PJlxQX WHERE LX = 1 AND RYIDlist = '1,11,' AND iswl = 1")), 2);
    EXPECT_EQ(gridColumn(*tab.Chosen, 2), (QStringList{"是", "是"}));
    tick(*tab.RYList, QStringLiteral("1\t甲"), false);
    tick(*tab.RYList, QStringLiteral("11\t乙"), false);
    // Without a tick there is no list to save, so the button is disabled again.
    EXPECT_FALSE(tab.Comsave->isEnabled());
    EXPECT_TRUE(tab.RYliebiao0->text().isEmpty());
    // Removing the type whose makers are listed lists those of the type now current.
    select(*tab.Chosen, 1, 1);
    tab.Buttons[2]->click();
    EXPECT_EQ(gridColumn(*tab.Chosen, 0), QStringList{"1001-2"});
    // The list shows who may make the current type. Nobody makes 1001-2, so it is empty even
    // though "1,11," was saved for that type.
    EXPECT_EQ(tab.RYList->count(), 0);
    // The other makers' codes end in "1" too: the view names the two exactly.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Fn_StringSplitToTableXML_PJlxQX WHERE AccountID = '003'")), 2);
}

// Another workstation gave the user other makers while the tab showed the list: the save is
// refused, writes nothing, and the tab shows the stored list again.
TEST_P(FrmCateQXTest, AMakerListChangedElsewhereIsNotSavedOver)
{
    addRetailMakers();
    BillTypeRightsStore(db(), BillTypeRightsStore::Audit).grant(QStringLiteral("003"), {{"1001-1", "零售"}});
    BillTypeAuditTab& tab = open().auditTab();
    pick(tab, QStringLiteral("003"));
    tick(*tab.RYList, QStringLiteral("1\t甲"), true);
    // Writes through a second connection, so the tab cannot know of it: it still holds the empty
    // list it loaded, while '11,' is stored.
    qm::testing::locked(*otherWorkstation())
        .execute(QStringLiteral("UPDATE PJlxQX SET RYIDlist = '11,', iswl = 1 WHERE AccountID = '003' AND LX = 1"));
    select(*tab.Chosen, 1, 1);
    tab.Comsave->click();
    EXPECT_EQ(dialogs.texts(), QStringList{db::StaleRecord::defaultMessage()});
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM PJlxQX WHERE LX = 1 AND RYIDlist = '11,' AND iswl = 1")), 1);
    EXPECT_EQ(gridColumn(*tab.Chosen, 2), QStringList{"是"});
    // The tick on maker 1 that was never saved is gone, and the stored maker 11 is ticked in its
    // place.
    EXPECT_EQ(ticked(*tab.RYList), QStringList{"11\t乙"});

    // Saved over the list it now shows, it goes through.
    dialogs.clearShown();
    // The refusal loaded the list again, so the new tick is added to "11," and the save compares
    // with that. The result keeps the other workstation's maker.
    tick(*tab.RYList, QStringLiteral("1\t甲"), true);
    tab.Comsave->click();
    EXPECT_EQ(dialogs.texts(), QStringList{"当前权限保存成功！"});
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM PJlxQX WHERE LX = 1 AND RYIDlist = '1,11,'")), 1);
}

// A list written without its last comma (the demo's was) ticked nobody in the window while the
// audit list still named the maker, and the next save dropped him. The window and the audit list
// read every stored form alike, and a save writes the stored form.
TEST_P(FrmCateQXTest, EveryFormOfAStoredMakerListIsReadAlikeAndSavedInTheStoredForm)
{
    addRetailMakers();
    BillTypeRightsStore audit(db(), BillTypeRightsStore::Audit);
    audit.grant(QStringLiteral("003"), {{"1001-1", "零售"}});
    // Pairs a text as it may stand in the database with the codes that both readers must find in
    // it.
    struct Case {
        const char* name;
        const char* stored;
        QStringList makers;
    };
    const Case cases[] = {
        {"the stored form", "1,11,", {"1", "11"}},
        {"without the last comma", "11", {"11"}},
        {"two without the last comma", "1,11", {"1", "11"}},
        {"an empty list", "", {}},
    };
    BillTypeAuditTab& tab = open().auditTab();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written past the store, because a save through the tab could not produce the forms that
        // lack the last comma.
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE PJlxQX SET RYIDlist = ? WHERE AccountID = '003' AND LX = 1"),
                                          {QString::fromLatin1(c.stored)});
        // The same user is picked in each round; the emitted signal is what makes the tab read the
        // changed row.
        pick(tab, QStringLiteral("003"));
        QStringList shown;
        for (const QString& entry : ticked(*tab.RYList))
            shown << entry.section(u'\t', 0, 0);
        EXPECT_EQ(shown, c.makers);
        // The second reader is the database view, which splits the list into one row per maker. It
        // must agree with the ticks above.
        QStringList listed;
        for (db::RowSet rs = db().query(QStringLiteral("SELECT ID FROM Fn_StringSplitToTableXML_PJlxQX "
                                                       "WHERE AccountID = '003' ORDER BY ID"));
             !rs.eof(); rs.moveNext())
            listed << rs.text(QStringLiteral("ID"));
        EXPECT_EQ(listed, c.makers);
        // An empty list ticks nobody and leaves the save button disabled, so there is nothing to
        // save in that case.
        if (c.makers.isEmpty())
            continue;
        tab.Comsave->click();
        // Whatever form was read, the saved one ends in a comma: "11" becomes "11," and "1,11"
        // becomes "1,11,".
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT RYIDlist FROM PJlxQX WHERE AccountID = '003' AND LX = 1")).toString(),
                  c.makers.join(u',') + u',');
    }
}

// The item list of one user's dimension could be saved into another user's or dimension's row.
TEST_P(FrmCateQXTest, AnItemListIsSavedOnlyIntoTheRowItWasLoadedFor)
{
    schema::DimensionRegistry(db()).createDimension(QStringLiteral("部门核算"), QStringLiteral("bmhs_ID"));
    addItem(QStringLiteral("bmhs_ID"), 5, std::nullopt, QStringLiteral("生产部"));
    addItem(QStringLiteral("bmhs_ID"), 7, 5, QStringLiteral("一车间"));
    // An id of four digits makes this dimension's codes eight digits long: 5 becomes 00050000, 7
    // below 5 becomes 00050007, and 1005 becomes 10050000. The warehouse with id 1 keeps the
    // six-digit form 001000.
    addItem(QStringLiteral("bmhs_ID"), 1005, std::nullopt, QStringLiteral("仓储部"));
    addItem(QStringLiteral("DBck_ID"), 1, std::nullopt, QStringLiteral("东库"));
    // Inserts the rows directly, because the tab would write the lists in their present form and
    // the test also needs an older one.
    const auto put = [this](const char* user, const char* dimension, const char* name, const char* list) {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO FzhsQX (AccountID, hslx, hsName, iswl, LX, hsxmlist) VALUES (?, ?, ?, 1, 1, ?)"),
            {QString::fromUtf8(user), QString::fromUtf8(dimension), QString::fromUtf8(name), QString::fromUtf8(list)});
    };
    put("001", "bmhs_ID", "部门核算", "005000,"); // a list saved while the codes had six digits
    put("001", "DBck_ID", "仓库管理", "001000,");
    put("002", "bmhs_ID", "部门核算", "00050007,");
    gQX = {QStringLiteral("部门核算"), QStringLiteral("仓库管理"), QString()};

    DimensionRightsTab& tab = open().dimensionTab();
    pick(tab, QStringLiteral("001"));
    EXPECT_EQ(ticked(*tab.HSlist), QStringList{"001000\t东库"}) << "the first dimension's items";
    tab.Chosen->setRow(rowOf(*tab.Chosen, QStringLiteral("bmhs_ID")));
    // setRow only moves the current row; the click signal is what lists the items of that row's
    // dimension.
    emit tab.Chosen->click();
    EXPECT_EQ(tab.HSlist->count(), 3);
    // The stored 005000 and the listed 00050000 are the same item, id 5, so it has to be ticked in
    // spite of the different length.
    EXPECT_EQ(ticked(*tab.HSlist), QStringList{"00050000\t生产部"});
    tick(*tab.HSlist, QStringLiteral("10050000\t仓储部"), true);
    EXPECT_EQ(tab.XDleibie0->text(), QStringLiteral("00050000,10050000,"));
    // Changes the user while 001 has a tick that was not saved. That tick must be dropped, not
    // carried into the row of 002.
    pick(tab, QStringLiteral("002"));
    EXPECT_EQ(ticked(*tab.HSlist), QStringList{"00050007\t  一车间"});
    tab.ComXDHSsave->click();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("当前限定保存成功！")});
    // The row of 001 still has its old six-digit text, so the save for 002 neither wrote nor
    // converted it.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM FzhsQX WHERE AccountID = '001' AND hsxmlist = '005000,'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM FzhsQX WHERE AccountID = '002' AND hsxmlist = '00050007,'")), 1);

    // A removal lists the items of the dimension now current; a user without dimensions, none.
    pick(tab, QStringLiteral("001"));
    tab.Chosen->setRow(rowOf(*tab.Chosen, QStringLiteral("bmhs_ID")));
    emit tab.Chosen->click();
    tick(*tab.HSlist, QStringLiteral("10050000\t仓储部"), true);
    // Removes bmhs_ID, whose list has just been changed. The items shown must be those of the
    // remaining DBck_ID, or the next save would write department codes into the warehouse row.
    tab.Buttons[2]->click();
    EXPECT_EQ(ticked(*tab.HSlist), QStringList{"001000\t东库"});
    dialogs.clearShown();
    tab.ComXDHSsave->click();
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM FzhsQX WHERE AccountID = '001' AND hsxmlist = '001000,'")), 1);
    pick(tab, QStringLiteral("003"));
    EXPECT_EQ(tab.HSlist->count(), 0);
    EXPECT_TRUE(tab.XDleibie0->text().isEmpty());
    dialogs.clearShown();
    tab.ComXDHSsave->click();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << "save stays disabled without ticks";
    // Enabled by force to reach the check inside the save itself, which must cope with a user who
    // has no dimension at all.
    tab.ComXDHSsave->setEnabled(true);
    tab.ComXDHSsave->click();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("没有当前指定类型记录")});
}

TEST_P(FrmCateQXTest, TheChosenDimensionsKeepTheirItemIdsAsValues)
{
    schema::DimensionRegistry(db()).createDimension(QStringLiteral("部门核算"), QStringLiteral("bmhs_ID"));
    addItem(QStringLiteral("bmhs_ID"), 5, std::nullopt, QStringLiteral("生产部"));
    addItem(QStringLiteral("bmhs_ID"), 7, 5, QStringLiteral("一车间"));
    addItem(QStringLiteral("bmhs_ID"), 1005, std::nullopt, QStringLiteral("仓储部"));
    // One list with both code lengths: 005000 is id 5 from before the codes grew, and 00050007 is
    // id 7 below it.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO FzhsQX (AccountID, hslx, hsName, iswl, LX, hsxmlist) VALUES ('001', 'bmhs_ID', "
                       "'部门核算', 1, 1, '005000,00050007,')"));
    gQX = {QStringLiteral("部门核算"), QString()};

    DimensionRightsTab& tab = open().dimensionTab();
    pick(tab, QStringLiteral("001"));
    const int row = rowOf(*tab.Chosen, QStringLiteral("bmhs_ID"));
    ASSERT_GE(row, 1);
    // The cell has two sides: the ids as a typed value and the stored text. Reading the ids must
    // not rewrite the text, which the next check covers.
    EXPECT_EQ(tab.Chosen->cellAs<QVector<int>>(row, 3), (QVector<int>{5, 7})) << "a list of six- and eight-digit codes";
    EXPECT_EQ(tab.Chosen->textMatrix(row, 3), QStringLiteral("005000,00050007,")) << "the stored text stays as it was";
    tab.Chosen->setRow(row);
    emit tab.Chosen->click();
    EXPECT_EQ(ticked(*tab.HSlist), (QStringList{"00050000\t生产部", "00050007\t  一车间"}));

    tick(*tab.HSlist, QStringLiteral("00050007\t  一车间"), false);
    tick(*tab.HSlist, QStringLiteral("10050000\t仓储部"), true);
    tab.ComXDHSsave->click();
    // Dropping id 7 and adding 1005 has to reach the value too, not just the text, without the
    // user being loaded again.
    EXPECT_EQ(tab.Chosen->cellAs<QVector<int>>(row, 3), (QVector<int>{5, 1005})) << "the saved list's ids";
    // A sort moves the entries between the rows, and the ids have to move along with their entry.
    tab.Chosen->sortByCode();
    EXPECT_EQ(tab.Chosen->cellAs<QVector<int>>(rowOf(*tab.Chosen, QStringLiteral("bmhs_ID")), 3), (QVector<int>{5, 1005}))
        << "a sort keeps them";
}

// What the lead repeats in the running program: a voucher right removed in the window makes voucher
// entry's check refuse the account; granted back, the check accepts it.
TEST_P(FrmCateQXTest, VoucherEntryHonoursTheVoucherRightsGrantedHere)
{
    AccountRightsStore(db(), AccountRightsStore::Vouchers)
        .grant(QStringLiteral("001"), {{"1001", "库存现金", "0"}, {"6001", "收入", "0"}});
    // Each call builds a new voucher and a new VoucherRights, so the result follows the rights
    // stored at that moment. Debit and credit are both 100 and the other fields are filled in,
    // which leaves the right to use the accounts as the one thing that changes between calls.
    const auto check = [this]() {
        vouchers::VoucherLines lines(0);
        vouchers::FLRecord cash = vouchers::FLRecord::fresh(0);
        cash.Summary = QStringLiteral("收现金");
        cash.CateCode = QStringLiteral("1001");
        cash.Debit = qm::testing::yuan(100);
        vouchers::FLRecord income = vouchers::FLRecord::fresh(0);
        income.Summary = QStringLiteral("收现金");
        income.CateCode = QStringLiteral("6001");
        income.Credit = qm::testing::yuan(100);
        lines.replace({cash, income});
        vouchers::VoucherRights rights(db(), gUserCode);
        vouchers::VoucherCheckInput input;
        input.lines = &lines;
        input.accountCellText = [](int) { return QStringLiteral("库存现金"); };
        input.mayUse = [&rights](const QString& code) { return rights.mayUse(code); };
        input.voucherNumber = QStringLiteral("?");
        input.voucherDate = input.workDate = QDate::currentDate();
        return vouchers::VoucherCheck(false, false).run(input);
    };
    // The voucher has to pass first; otherwise the refusal below could have some other cause.
    ASSERT_TRUE(check().passed);

    RightsTab& tab = open().tab(FrmCateQX::VoucherAccounts);
    pick(tab, QStringLiteral("001"));
    // Only 1001 is removed. The right to 6001 stays, so the refusal must name 1001.
    tab.Chosen->setRow(rowOf(*tab.Chosen, QStringLiteral("1001")));
    tab.Buttons[2]->click();
    const vouchers::CheckOutcome refused = check();
    EXPECT_FALSE(refused.passed);
    // Guards the call of last() below, which needs at least one message.
    ASSERT_FALSE(refused.messages.isEmpty());
    EXPECT_EQ(refused.messages.last().text, QStringLiteral("当前用户没有[ 1001] 的操作权限"));

    tab.Candidates->setRow(rowOf(*tab.Candidates, QStringLiteral("1001")));
    tab.Buttons[0]->click();
    EXPECT_TRUE(check().passed);
}

// Runs the tests above once for each database engine; without it they would have no parameter to
// run with.
QM_INSTANTIATE_ENGINES(FrmCateQXTest);

} // namespace
} // namespace qm::closing
