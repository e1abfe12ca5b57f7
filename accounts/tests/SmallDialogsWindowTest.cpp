/*
 * Drives three small modal windows, frmQuantityInput, frmFind_Cate and frmQI, with real key and
 * mouse events. Each step is registered with whenShown before the call that opens the window,
 * because enterQuantity and showModal return only once the window has closed, so the step has to
 * end by closing it. Results are read afterwards, from the returned entry or from members of the
 * form, which is still loaded at that point. The finder and the picker are filled first, by
 * GridRef, refGrid or RefGridFZ, and then shown; one form may go through several rounds of this.
 */
#include "accounts/chart/AccountWindows.h"
#include "platform/testing/LockedWrites.h"
#include "accounts/chart/frmFind_Cate.h"
#include "common/pickers/frmQI.h"
#include "platform/testing/UncutTexts.h"
#include "common/pickers/frmQuantityInput.h"
#include "common/pickers/QuantityInput.h"
#include "accounts/tests/WindowsFixture.h"

#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

using namespace qm;
using namespace qm::accounts;
using qm::accounts::testing::WindowsTest;

namespace {

class SmallDialogsWindowTest : public WindowsTest {
protected:
    // Partner 9 joins the sample chart without any sub-account of its own, which the lookup test
    // relies on when it asks for that partner's receiving accounts.
    void addAccounts()
    {
        addSampleChart();
        addPartner(9, QStringLiteral("北方钢铁集团有限责任公司"), QStringLiteral("BFGS"));
    }
    // Looks an action up by its object name. findChild gives null for a name it does not find, so
    // the key must match exactly, case included.
    static QAction* tool(frmFind_Cate& f, const char* key) { return f.Toolbar1->findChild<QAction*>(QString::fromLatin1(key)); }
};

} // namespace

TEST_P(SmallDialogsWindowTest, QuantityDialogFiltersAndReturnsTheLeadingNumbers)
{
    whenShown<common::frmQuantityInput>([](common::frmQuantityInput& d) {
        // The boxes react to gaining the focus, which only an active window hands out.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("数量核算"));
        EXPECT_EQ(d.txtJE->text(), QStringLiteral("150"));
        EXPECT_TRUE(d.txtJE->isReadOnly());
        d.txtSL->setFocus();
        EXPECT_TRUE(d.txtSL->text().isEmpty()) << "a zero quantity opens as an empty box";
        // The filter works on single characters, not on the number as a whole: the letter is
        // dropped, while the second point and the trailing minus stay.
        QTest::keyClicks(d.txtSL, "1.5a.2-");
        EXPECT_EQ(d.txtSL->text(), QStringLiteral("1.5.2-"));
        QTest::keyClick(d.txtSL, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible()) << "there is no way to cancel";
        QTest::keyClick(d.txtSL, Qt::Key_Return);
    });
    // The quantity is compared through QuantityInput::read, which stops at the first character
    // that cannot continue the number: "1.5.2-" reads as 1.5. The price box was not touched, so
    // its text comes back as it went in.
    const common::QuantityEntry entry = enterQuantity(QStringLiteral("150"), QStringLiteral("0"), QStringLiteral("12.5"));
    EXPECT_EQ(common::QuantityInput::read(entry.quantity), core::Quantity::fromText(QStringLiteral("1.5")));
    EXPECT_EQ(entry.unitPrice, QStringLiteral("12.5"));

    // A zero price emptied by a click reads 0 again; a quantity keeps its value selected.
    whenShown<common::frmQuantityInput>([](common::frmQuantityInput& d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        d.txtDJ->setFocus();
        EXPECT_TRUE(d.txtDJ->text().isEmpty());
        d.CmdOK->click();
    });
    const common::QuantityEntry again = enterQuantity(QStringLiteral("20"), QStringLiteral("4"), QStringLiteral("0"));
    EXPECT_EQ(again.quantity, QStringLiteral("4"));
    EXPECT_TRUE(common::QuantityInput::read(again.unitPrice).isZero());
}

TEST_P(SmallDialogsWindowTest, FinderSearchesAndChooses)
{
    addAccounts();
    frmFind_Cate& f = ui::form<frmFind_Cate>();
    // Select stays disabled until a row has been found. Filling the grid alone does not enable it,
    // as the same check after GridRef shows.
    EXPECT_FALSE(tool(f, "Select")->isEnabled());
    EXPECT_TRUE(f.chkFind[0]->isChecked() && f.chkFind[1]->isChecked());
    EXPECT_TRUE(f.OptFind[2]->isChecked());
    f.GridRef(QStringLiteral("MX"), {FinderCondition::None, QString(), 1, 2});
    // Row 0 holds the titles, so the codes stand in rows 1 to 8: 1002 is row 2, 1002-1 row 3, 1122
    // row 5, 1122-1 row 6 and 2202 row 8. The row numbers below count on this order.
    EXPECT_EQ(column(*f.FindGrid, 0), (QStringList{"1001", "1002", "1002-1", "1002-2", "1122", "1122-1", "1122-2", "2202"}));
    EXPECT_EQ(f.FindGrid->textMatrix(6, 2), QStringLiteral("华东公司")) << "a partner sub-account shows its partner";
    EXPECT_FALSE(tool(f, "Select")->isEnabled());

    whenShown<frmFind_Cate>([this](frmFind_Cate& shown) {
        // Typed text turns upper case; each keystroke re-tests the row found so far.
        QTest::keyClicks(shown.TxtFind, "y");
        EXPECT_EQ(shown.TxtFind->text(), QStringLiteral("Y"));
        EXPECT_EQ(shown.FindGrid->row(), 2);
        // Row 2 fits Y but no longer fits YS, so the search moves on to row 5.
        QTest::keyClicks(shown.TxtFind, "s");
        EXPECT_EQ(shown.FindGrid->row(), 5);
        EXPECT_TRUE(tool(shown, "Select")->isEnabled());
        // The find button goes on below; past the last hit it says so and starts over.
        shown.chkFind[0]->setChecked(false);
        // The search starts below the current row 5, hence 2202 in row 8 is the first hit; a
        // search from the top would stop at 1122 again. The second click finds nothing further and
        // reports it, and the third starts from the top and is back at row 5.
        shown.TxtFind->setText(QStringLiteral("应"));
        shown.FindCMD->click();
        EXPECT_EQ(shown.FindGrid->row(), 8);
        shown.FindCMD->click();
        EXPECT_EQ(dialogs.texts(), QStringList{"以下已没有要查找的内容!"});
        shown.FindCMD->click();
        EXPECT_EQ(shown.FindGrid->row(), 5);
        // The double click chooses the row under the mouse, 1002-1, not row 5 where the search
        // stopped, and closes the window.
        doubleClickCell(*shown.FindGrid, 3, 0);
    });
    ui::showModal(f);
    EXPECT_TRUE(f.DSelect);
    EXPECT_EQ(f.FindGrid->textMatrix(f.FindGrid->row(), 0), QStringLiteral("1002-1"));
}

TEST_P(SmallDialogsWindowTest, FinderModes)
{
    addAccounts();
    frmFind_Cate& f = ui::form<frmFind_Cate>();
    // Of the eight accounts this mode leaves out the sub-accounts, and the condition "1" leaves
    // out 2202, which does not begin with it.
    f.GridRef(QStringLiteral("ZZ"), {FinderCondition::None, QStringLiteral("1")});
    EXPECT_EQ(column(*f.FindGrid, 0), (QStringList{"1001", "1002", "1122"}));
    // Modes are matched with their case, so "zz" is not taken for "ZZ".
    f.GridRef(QStringLiteral("zz"), {});
    EXPECT_EQ(f.FindGrid->rows(), 2) << "an unknown mode: the titles and one empty row";
    EXPECT_TRUE(column(*f.FindGrid, 0).join(QString()).isEmpty());

    // Mode WN reads from gConnWN, not from gConn. The other set holds only 1002 and 1002-1, so a
    // list taken from the current set would give itself away by also showing 1002-2. The fixture's
    // TearDown closes this connection.
    gConnWN = openOtherSet(QStringLiteral("previous"));
    qm::testing::locked(*gConnWN).execute(
        QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, Type, Detail) VALUES "
                       "('1002', '1002', '银行', '银行', 1, 1, 0), ('1002-1', '10020001', '农行', '银行\\农行', 2, 1, 1)"));
    f.GridRef(QStringLiteral("WN"), {FinderCondition::None, QStringLiteral("1002")});
    EXPECT_EQ(column(*f.FindGrid, 2), (QStringList{"银行", "农行"}));

    whenShown<frmFind_Cate>([this](frmFind_Cate& shown) {
        shown.FindGrid->setFocus();
        // One step down reaches the second account, 1002-1, and Return in the grid chooses it.
        QTest::keyClick(shown.FindGrid, Qt::Key_Down);
        QTest::keyClick(shown.FindGrid, Qt::Key_Return);
    });
    ui::showModal(f);
    EXPECT_TRUE(f.DSelect);
    EXPECT_EQ(f.FindGrid->textMatrix(f.FindGrid->row(), 0), QStringLiteral("1002-1"));
}

TEST_P(SmallDialogsWindowTest, LookupPickerFindsByMnemonicCode)
{
    addAccounts();
    common::frmQI& q = ui::form<common::frmQI>();
    q.refGrid(QStringLiteral("往来单位"), 0);
    EXPECT_EQ(q.windowTitle(), QStringLiteral("  [ 往来单位 ]  选择"));
    EXPECT_EQ(column(*q.dgMain, 2), (QStringList{"BFGS", "HDGS"}));
    // The headings say what the columns hold, in words, not the query's column names.
    EXPECT_EQ((QStringList{q.dgMain->textMatrix(0, 0), q.dgMain->textMatrix(0, 1), q.dgMain->textMatrix(0, 2)}),
              (QStringList{"编码", "名称", "助记码"}));
    EXPECT_EQ(qm::testing::cutTexts(*q.dgMain, {0, 1, 2}), QStringList()) << "names and headings show whole";
    whenShown<common::frmQI>([this](common::frmQI& shown) {
        QTest::keyClicks(shown.txtFind, "hd");
        EXPECT_EQ(shown.dgMain->row(), 2);
        QTest::keyClicks(shown.txtFind, "x"); // no code holds HDX: nothing left to choose
        // With no row left to choose, OK only warns and the window stays open. Clicking row 1
        // makes a choice possible again, and the same button then returns partner 9.
        shown.cmdOK->click();
        EXPECT_EQ(dialogs.texts(), QStringList{"没有可选择的记录信息！"});
        EXPECT_EQ(dialogs.messages().back().caption, QStringLiteral("提示"));
        EXPECT_TRUE(shown.isVisible());
        clickCell(*shown.dgMain, 1, 1);
        shown.cmdOK->click();
    });
    ui::showModal(q);
    EXPECT_TRUE(q.SelOK);
    EXPECT_EQ(q.ID(), 9);
    EXPECT_EQ(q.MingCheng(), QStringLiteral("北方钢铁集团有限责任公司"));

    // A partner without sub-accounts: nothing to receive on; Esc in the list cancels.
    q.refGrid(QStringLiteral("收款科目"), 9);
    whenShown<common::frmQI>([](common::frmQI& shown) {
        QTest::keyClick(shown.txtFind, Qt::Key_Return);
        // A widget has the focus only while its window is active, so the check lets an inactive
        // window pass instead of failing on a desktop that did not activate it.
        EXPECT_TRUE(shown.dgMain->hasFocus() || !shown.isActiveWindow());
        QTest::keyClick(shown.dgMain, Qt::Key_Escape);
    });
    ui::showModal(q);
    // The same form ended the previous round with SelOK true, so this also shows that an earlier
    // choice does not survive into a cancelled round.
    EXPECT_FALSE(q.SelOK);

    // Partner 7 does have a sub-account. For this list MingCheng returns the account's code,
    // 1122-1, where the partner list returned a name.
    q.refGrid(QStringLiteral("收款科目"), 7);
    EXPECT_EQ(q.dgMain->colWidth(0), 0) << "an account has no ID: its empty column is hidden";
    EXPECT_EQ(qm::testing::cutTexts(*q.dgMain, {1, 2}), QStringList());
    whenShown<common::frmQI>([](common::frmQI& shown) { QTest::keyClick(shown.dgMain, Qt::Key_Return); });
    ui::showModal(q);
    EXPECT_TRUE(q.SelOK);
    EXPECT_EQ(q.MingCheng(), QStringLiteral("1122-1"));
}

TEST_P(SmallDialogsWindowTest, LookupPickerOnTheOutsideOperationsDatabase)
{
    auto outside = openOtherSet(QStringLiteral("outside"), false);
    qm::testing::locked(*outside).execute(
        QStringLiteral("CREATE TABLE DBCoalYard (ID INTEGER, MingCheng VARCHAR(50), ZJM VARCHAR(20))"));
    qm::testing::locked(*outside).execute(QStringLiteral("INSERT INTO DBCoalYard VALUES (1, '东场', 'DC'), (2, '西场', 'XC')"));
    common::frmQI& q = ui::form<common::frmQI>();
    // The connection is moved into the form, so the table must be created and filled beforehand;
    // the test cannot use `outside` after this call.
    q.RefGridFZ(QStringLiteral("装煤点"), std::move(outside));
    EXPECT_EQ(column(*q.dgMain, 1), (QStringList{"东场", "西场"}));
    whenShown<common::frmQI>([](common::frmQI& shown) {
        // "x" finds XC in row 2. The first Return passes from the search box to the list, and the
        // second, in the list, chooses the row with ID 2.
        QTest::keyClicks(shown.txtFind, "x");
        QTest::keyClick(shown.txtFind, Qt::Key_Return);
        QTest::keyClick(shown.dgMain, Qt::Key_Return);
    });
    ui::showModal(q);
    EXPECT_TRUE(q.SelOK);
    EXPECT_EQ(q.ID(), 2);
}

QM_INSTANTIATE_ENGINES(SmallDialogsWindowTest);
