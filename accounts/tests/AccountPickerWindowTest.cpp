/*
 * Drives the account picker form with simulated clicks and keystrokes over a small chart, and
 * checks which tree node ends up selected, whether the choose button is enabled and what the
 * caller gets back. Some cases work on the form directly through picker(); others register a
 * whenShown handler first and then make the modal call, which returns once the handler has closed
 * the form. Tree nodes are addressed by the letter K and a code, so K1 is a class and K1002-1 a
 * sub-account. Child nodes appear when their parent is opened, so the order of clicks matters. The
 * last case points two globals at a second account set to exercise the previous-year form.
 */
#include "accounts/chart/AccountWindows.h"
#include "platform/testing/LockedWrites.h"
#include "accounts/chart/FrmCateSelect.h"
#include "common/widgets/KeyedTree.h"
#include "accounts/tests/WindowsFixture.h"

#include "core/SignInContext.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

using namespace qm;
using namespace qm::accounts;
using qm::accounts::testing::WindowsTest;

namespace {

class AccountPickerWindowTest : public WindowsTest {
protected:
    void SetUp() override
    {
        // Has to run first, as the calls after it write accounts into the set it prepares.
        WindowsTest::SetUp();
        addSampleChart();
        // With 1001, 1002 and 1122 of the sample chart this makes four top-level accounts in class
        // 1 of the tree, the 4 the child counts below expect. Its mnemonic has no Y, which lets
        // the F3 search skip it.
        addAccount("1012", "其他货币资金", "QTHBZJ");
    }

    // Repeated calls within a case reach the same form as long as it stays loaded; the reopening
    // case shows it twice this way and relies on its kept state.
    FrmCateSelect& picker() { return ui::form<FrmCateSelect>(); }
    // An account's node can be looked up once the class or account above it has been opened;
    // before that the tree does not hold it.
    static QTreeWidgetItem* node(FrmCateSelect& p, const char* key) { return p.CateTree->node(QString::fromLatin1(key)); }
    static QString selectedKey(FrmCateSelect& p) { return common::KeyedTree::key(p.CateTree->selectedNode()); }
    // Command1[0] is the choose button and Command1[1] the cancel button. An enabled choose button
    // is how the form says the selected account may be handed to a caller.
    static bool canChoose(FrmCateSelect& p) { return p.Command1[0]->isEnabled(); }
    // Takes upper-case letters and digits: a letter's character code equals its Qt key code, and a
    // digit is an offset from Key_0, so '7' becomes Key_0 + 7. The keys go to the tree, which
    // passes them to the search text, not to Text1 itself.
    static void type(FrmCateSelect& p, const char* keys)
    {
        for (const char* k = keys; *k; ++k)
            QTest::keyClick(p.CateTree, *k >= 'A' && *k <= 'Z' ? Qt::Key(*k) : Qt::Key(Qt::Key_0 + (*k - '0')));
    }
};

} // namespace

TEST_P(AccountPickerWindowTest, OpensOnTheClassesWithNothingToChoose)
{
    FrmCateSelect& p = picker();
    EXPECT_EQ(p.windowTitle(), QStringLiteral("科目选择"));
    // Asserted rather than expected, because the next lines dereference the node.
    ASSERT_NE(node(p, "K0"), nullptr);
    EXPECT_EQ(node(p, "K0")->text(0), QStringLiteral("2024年度会计科目"));
    EXPECT_TRUE(node(p, "K0")->isExpanded());
    EXPECT_EQ(node(p, "K0")->childCount(), 5);
    EXPECT_EQ(node(p, "K1")->childCount(), 0) << "accounts are read when a class is opened";
    EXPECT_FALSE(canChoose(p));
    // Option1[1] is the mnemonic search and the default; Option1[0] is the search by code.
    EXPECT_TRUE(p.Option1[1]->isChecked());
    // A node's tag is two parts joined by '@'; index 0 reads the part before it and index 1 the
    // part after.
    EXPECT_EQ(p.TagRead(0, QStringLiteral("3@JBH")), QStringLiteral("3"));
    EXPECT_EQ(p.TagRead(1, QStringLiteral("3@JBH")), QStringLiteral("JBH"));
}

TEST_P(AccountPickerWindowTest, ClicksOpenNodesAndADoubleClickChooses)
{
    std::optional<AccountChoice> choice;
    // Registered before chooseAccount() is called, since that call does not return until this
    // handler has closed the form.
    whenShown<FrmCateSelect>([this](FrmCateSelect& p) {
        clickNode(*p.CateTree, node(p, "K1"));
        EXPECT_EQ(node(p, "K1")->childCount(), 4);
        clickNode(*p.CateTree, node(p, "K1002"));
        EXPECT_FALSE(canChoose(p)) << "a summary account";
        // 1002-1 and 1002-2; the third-level 1002-2-1 is not counted, as it belongs under 1002-2.
        EXPECT_EQ(node(p, "K1002")->childCount(), 2);
        clickNode(*p.CateTree, node(p, "K1122"));
        // Category stores the partner's ID 7 as this sub-account's name, so the text shown has to
        // come from the partner record.
        EXPECT_EQ(node(p, "K1122-1")->text(0), QStringLiteral("1122-1 华东公司"));
        // The sub-account's own mnemonic is empty in the sample chart; HDGS is that of partner 7.
        // The 2 matches the account's level.
        EXPECT_EQ(common::KeyedTree::tag(node(p, "K1122-1")), QStringLiteral("2@HDGS"));
        clickNode(*p.CateTree, node(p, "K1002-1"));
        EXPECT_TRUE(canChoose(p));
        doubleClickNode(*p.CateTree, node(p, "K1002-1"));
    });
    choice = chooseAccount();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->code, QStringLiteral("1002-1"));
    EXPECT_EQ(choice->name, QStringLiteral("工商银行"));
    EXPECT_EQ(choice->parentKey, QStringLiteral("K1002"));
    EXPECT_FALSE(ui::isLoaded<FrmCateSelect>()) << "the caller unloads it";
}

TEST_P(AccountPickerWindowTest, EscapeAndCancelLeaveNoChoice)
{
    for (const bool escape : {true, false}) {
        whenShown<FrmCateSelect>([escape](FrmCateSelect& p) {
            clickNode(*p.CateTree, node(p, "K1"));
            clickNode(*p.CateTree, node(p, "K1001"));
            // An account on offer first, so that the empty result below comes from leaving the
            // form and not from having had nothing to choose.
            ASSERT_TRUE(canChoose(p));
            if (escape)
                QTest::keyClick(p.CateTree, Qt::Key_Escape);
            else
                p.Command1[1]->click();
        });
        EXPECT_FALSE(chooseAccount()) << (escape ? "Esc" : "取消");
    }
}

TEST_P(AccountPickerWindowTest, PreselectionOpensTheWayDownToTheAccount)
{
    FrmCateSelect& p = picker();
    // An empty code selects the root and reads no accounts, which the unchanged child count of K1
    // shows.
    p.NodeIndex(QString());
    EXPECT_EQ(selectedKey(p), QStringLiteral("K0"));
    EXPECT_EQ(node(p, "K1")->childCount(), 0);

    // Nothing has been opened yet, so the call has to load class 1, then 1002, then 1002-2 before
    // the node it selects exists.
    p.NodeIndex(QStringLiteral("1002-2-1"));
    EXPECT_EQ(selectedKey(p), QStringLiteral("K1002-2-1"));
    EXPECT_TRUE(node(p, "K1002-2")->isExpanded());
    EXPECT_TRUE(canChoose(p));
    EXPECT_EQ(p.NodeIndex(), QStringLiteral("1002-2-1 基本户"));

    p.NodeIndex(QStringLiteral("1002-2"));
    EXPECT_EQ(selectedKey(p), QStringLiteral("K1002-2"));
    EXPECT_FALSE(canChoose(p)) << "a summary account is never offered";
    EXPECT_EQ(node(p, "K1002-2")->childCount(), 1);

    // Typing the digits of a child's last part after the preselection finds it.
    p.Option1[0]->click();
    type(p, "1");
    EXPECT_EQ(selectedKey(p), QStringLiteral("K1002-2-1"));
    EXPECT_TRUE(canChoose(p));
}

TEST_P(AccountPickerWindowTest, CodeModeTypingF3AndEnter)
{
    std::optional<AccountChoice> choice;
    whenShown<FrmCateSelect>([](FrmCateSelect& p) {
        // The mode is switched before typing because the switch clears the typed text.
        p.Option1[0]->click();
        clickNode(*p.CateTree, node(p, "K1"));
        type(p, "10");
        QTest::keyClick(p.CateTree, Qt::Key_Minus); // not taken into the typed text
        EXPECT_EQ(p.Text1->text(), QStringLiteral("10"));
        EXPECT_EQ(selectedKey(p), QStringLiteral("K1001"));
        EXPECT_TRUE(canChoose(p));

        // F3 opens the next sibling that matches and clears the typed text.
        QTest::keyClick(p.CateTree, Qt::Key_F3);
        // 1002 is the next sibling after 1001 whose code begins with 10; 1012 would match as well
        // but comes later.
        EXPECT_EQ(selectedKey(p), QStringLiteral("K1002"));
        EXPECT_TRUE(p.Text1->text().isEmpty());
        EXPECT_EQ(node(p, "K1002")->childCount(), 2);
        EXPECT_FALSE(canChoose(p)) << "F3 landed on a summary account";

        // Enter on a summary account opens it and moves to its first child, which is offered.
        QTest::keyClick(p.CateTree, Qt::Key_Return);
        EXPECT_EQ(selectedKey(p), QStringLiteral("K1002-1"));
        EXPECT_TRUE(p.isVisible());
        EXPECT_TRUE(canChoose(p));
        // On a detail account Enter chooses and closes the form, where on the summary account
        // above it went down a level.
        QTest::keyClick(p.CateTree, Qt::Key_Return);
    });
    choice = chooseAccount();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->code, QStringLiteral("1002-1"));
}

TEST_P(AccountPickerWindowTest, MnemonicModeTypingAndF3)
{
    FrmCateSelect& p = picker();
    QTest::keyClick(p.CateTree, Qt::Key_F3); // nothing typed: nothing happens
    EXPECT_EQ(selectedKey(p), QStringLiteral("K0"));
    clickNode(*p.CateTree, node(p, "K1"));
    type(p, "Y");
    EXPECT_EQ(selectedKey(p), QStringLiteral("K1002")) << "the first child whose mnemonic begins with Y";
    EXPECT_FALSE(canChoose(p));

    // F3 looks among the following siblings for the typed text anywhere in the mnemonic and
    // leaves the typed text, so it goes on to the next one.
    QTest::keyClick(p.CateTree, Qt::Key_F3);
    // 1012 is passed over, as QTHBZJ has no Y, and YSZK of 1122 matches.
    EXPECT_EQ(selectedKey(p), QStringLiteral("K1122"));
    EXPECT_EQ(p.Text1->text(), QStringLiteral("Y"));
    EXPECT_EQ(node(p, "K1122")->childCount(), 0) << "F3 in this mode does not open the node";
    QTest::keyClick(p.CateTree, Qt::Key_F3);
    // 1122 is the last sibling, so there is no further match and the selection stays.
    EXPECT_EQ(selectedKey(p), QStringLiteral("K1122"));

    // Switching the mode clears the typed text.
    p.Option1[0]->click();
    EXPECT_TRUE(p.Text1->text().isEmpty());
    p.Option1[1]->click();

    // A partner sub-account is found by its partner's mnemonic.
    clickNode(*p.CateTree, node(p, "K1122"));
    type(p, "HD");
    EXPECT_EQ(selectedKey(p), QStringLiteral("K1122-1"));
    EXPECT_TRUE(canChoose(p));
}

// The typed search text edits as a text box does: Backspace takes back its last character,
// Ctrl+A selects it so that the next key replaces it, no chord types a letter, and the tree keeps
// the keys the search does not take.
TEST_P(AccountPickerWindowTest, TheTypedSearchEditsAsATextBox)
{
    FrmCateSelect& p = picker();
    clickNode(*p.CateTree, node(p, "K1"));
    // Y moves to 1002, then X makes the text YX, which no mnemonic begins with.
    type(p, "YX");
    EXPECT_EQ(p.Text1->text(), QStringLiteral("YX"));
    EXPECT_EQ(selectedKey(p), QStringLiteral("K1002")) << "nothing begins with YX: the selection stays";
    QTest::keyClick(p.CateTree, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(p.Text1->text(), QStringLiteral("YX"));
    QTest::keyClick(p.CateTree, Qt::Key_Backspace);
    EXPECT_EQ(p.Text1->text(), QStringLiteral("Y"));
    EXPECT_EQ(selectedKey(p), QStringLiteral("K1002"));

    QTest::keyClick(p.CateTree, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(p.Text1->selectedText(), QStringLiteral("Y"));
    type(p, "HD");
    EXPECT_EQ(p.Text1->text(), QStringLiteral("HD")) << "typed over the selection";
    QTest::keyClick(p.CateTree, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(p.CateTree, Qt::Key_Backspace);
    EXPECT_TRUE(p.Text1->text().isEmpty());
    QTest::keyClick(p.CateTree, Qt::Key_Backspace);
    EXPECT_TRUE(p.Text1->text().isEmpty()) << "nothing left to take back";
    QTest::keyClick(p.CateTree, Qt::Key_Home);
    EXPECT_EQ(selectedKey(p), QStringLiteral("K0")) << "a key the search does not take keeps its effect on the tree";
}

TEST_P(AccountPickerWindowTest, TheChooseButtonFollowsKeyboardMoves)
{
    FrmCateSelect& p = picker();
    p.NodeIndex(QStringLiteral("1002-1"));
    ASSERT_TRUE(canChoose(p));
    p.CateTree->setFocus();
    // Arrow keys change the selection without a click, so the button has to follow the selection
    // itself and not just mouse events.
    QTest::keyClick(p.CateTree, Qt::Key_Down);
    EXPECT_EQ(selectedKey(p), QStringLiteral("K1002-2"));
    EXPECT_FALSE(canChoose(p)) << "a caller must never receive the summary account 1002-2";
    QTest::keyClick(p.CateTree, Qt::Key_Up);
    EXPECT_TRUE(canChoose(p));
    // Up from the first child lands on its parent 1002, which is a summary account again.
    QTest::keyClick(p.CateTree, Qt::Key_Up);
    EXPECT_EQ(selectedKey(p), QStringLiteral("K1002"));
    EXPECT_FALSE(canChoose(p));
}

TEST_P(AccountPickerWindowTest, ShownAgainWithoutUnloadingItIsAsItWasLeft)
{
    whenShown<FrmCateSelect>([](FrmCateSelect& p) {
        p.NodeIndex(QStringLiteral("1012"));
        p.Command1[0]->click();
    });
    // showModal leaves the form loaded after it closes, unlike the chooseAccount() path, where the
    // caller unloads it.
    ui::showModal(picker());
    whenShown<FrmCateSelect>([](FrmCateSelect& p) {
        EXPECT_EQ(selectedKey(p), QStringLiteral("K1012"));
        EXPECT_TRUE(canChoose(p));
        // Still four: showing the form again does not add the accounts of an opened class a second
        // time.
        EXPECT_EQ(node(p, "K1")->childCount(), 4);
        p.Command1[1]->click();
    });
    ui::showModal(picker());
    // Cancelling disables the choose button, so a caller that looks at the still loaded form finds
    // nothing chosen.
    EXPECT_FALSE(canChoose(picker()));
}

TEST_P(AccountPickerWindowTest, ThePreviousYearPickerReadsThePreviousYearSet)
{
    // Connection and year text are set before the form is first shown, because the form reads both
    // when it builds its tree: 2023年 gives the root 2023年度会计科目.
    gConnWN = openOtherSet(QStringLiteral("previous"));
    gYearTextWN = QStringLiteral("2023年");
    qm::testing::locked(*gConnWN).execute(
        QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, Type, Detail, ZJM) "
                       "VALUES ('1003', '1003', '旧科目', '旧科目', 1, 1, 1, 'JKM')"));
    whenShown<FrmCateSelect_WN>([](FrmCateSelect_WN& p) {
        EXPECT_EQ(p.CateTree->node("K0")->text(0), QStringLiteral("2023年度会计科目"));
        clickNode(*p.CateTree, p.CateTree->node("K1"));
        // One child, 1003, where the current set would give four, so the accounts come from the
        // previous-year connection.
        EXPECT_EQ(p.CateTree->node("K1")->childCount(), 1);
        doubleClickNode(*p.CateTree, p.CateTree->node("K1003"));
    });
    const std::optional<AccountChoice> choice = choosePreviousYearAccount();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->code, QStringLiteral("1003"));
    EXPECT_EQ(choice->name, QStringLiteral("旧科目"));
}

QM_INSTANTIATE_ENGINES(AccountPickerWindowTest);
