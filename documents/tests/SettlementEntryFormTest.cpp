/*
 * Drives the four settlement entry forms through tool bar keys, navigator buttons and the line
 * editor, then checks button states, dialog texts and table rows. The usual path is stored() for
 * rows that must be in the list from the start, open() to show the form, then button keys, with
 * results read from the form and by SQL. SQL run after open() acts as another user, because the
 * form keeps the list it has read. The tests share global work date, user name, audit mode and
 * master table; the first two are set anew before each test.
 */
#include "core/SignInContext.h"
#include "platform/testing/LockedWrites.h"
#include "documents/SettlementWindows.h"
#include "documents/control/DocumentControlBase.h"
#include "documents/control/DocumentKind.h"
#include "documents/dialogs/FrmPJInputJump.h"
#include "documents/settlement/SettlementEntryForm.h"
#include "documents/tests/DocumentWindowsFixture.h"
#include "common/tests/EntryFormStates.h"
#include "documents/tests/ScriptedDocumentPickers.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"

#include "common/pickers/FrmSupportYSF.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <string>

namespace qm::documents {

using common::DocumentListNavigator;

namespace {

// The entry forms of "demo" in March 2024 over the bill types 1001 销售, 2001 采购, 3001 收款 and
// 4001 付款, the books opened in January.
class SettlementEntryFormTest : public testing::DocumentWindowsTest {
protected:
    // The base set-up comes first, since the steps after it build on its database and add only
    // what these forms need.
    void SetUp() override
    {
        DocumentWindowsTest::SetUp();
        // New document numbers are expected to carry this year and month: the first sales-side
        // save below gives XS2024030001.
        gWorkDate = QDate(2024, 3, 7);
        gUserName = QStringLiteral("演示");
        addType(QStringLiteral("1001"), QStringLiteral("销售"));
        addType(QStringLiteral("2001"), QStringLiteral("采购"));
        addType(QStringLiteral("3001"), QStringLiteral("收款"));
        addType(QStringLiteral("4001"), QStringLiteral("付款"));
        // Clearing the table first leaves exactly one opening row, whatever the base set-up put
        // there.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM JZOption"));
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO JZOption (JianZhang, JianZhangM) VALUES (?, 1)"),
                                          {QDate(2024, 1, 1)});
    }

    // Sets the pickers and the bill type before showing the form, so it comes up already bound,
    // standing on the last stored document of that type if there is one. The reference is to the
    // instance ui::form hands out, so after "clo" the tests ask ui::isLoaded and leave the
    // reference alone.
    template <class Form>
    Form& open(const QString& billType)
    {
        Form& f = ui::form<Form>();
        f.control().setPickers(pickers);
        f.control().setMbbianhao(billType);
        ui::show(f);
        return f;
    }

    // Writes a header and its lines straight into the tables, without telling an open form. That
    // makes it serve both as preparation before open() and as a change made elsewhere after it.
    // The same autoNum ties the lines to their header.
    void stored(const QString& master, int autoNum, const QString& billType, const QString& number, int lines = 1)
    {
        // A table name cannot be bound as a parameter, so it is put into the text with arg(); the
        // values are bound.
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO %1 (AutoNum, code, BianHao, danjuDate, LoginUser) VALUES (?, ?, ?, ?, ?)").arg(master),
            {autoNum, billType, number, QDate(2024, 3, 5), QStringLiteral("demo[演示]")});
        // Lines must go to the child table of the same side: jxcXiaoShouMaster pairs with
        // jxcXiaoShouChild, and other names fall to jxcCaiGouChild.
        const QString child =
            master == u"jxcXiaoShouMaster" ? QStringLiteral("jxcXiaoShouChild") : QStringLiteral("jxcCaiGouChild");
        // Rows count from 1, so lines = 2 gives goods 旧1 and 旧2 with an amount of 10 each. The 旧
        // prefix lets a test tell an untouched line from one that a save has rewritten.
        for (int r = 1; r <= lines; ++r)
            qm::testing::locked(db()).execute(
                QStringLiteral("INSERT INTO %1 (AutoNum, RowCounts, pingzhong, jine) VALUES (?, ?, ?, 10)").arg(child),
                {autoNum, r, QStringLiteral("旧%1").arg(r)});
    }

    // Enters text by the form's own handlers instead of writing the cell, so the control's entry
    // code takes part. The column is asked of the document kind, which keeps the helper usable for
    // all four forms.
    static void typeInto(SettlementEntryForm& f, int row, LineField field, const QString& text)
    {
        auto& grid = *f.control().findChild<ui::FlexGrid*>(QStringLiteral("MxGrid"));
        grid.setRow(row);
        grid.setCol(f.control().kind().columnOf(field));
        // The click handler works on the grid's current cell, so row and column have to be set
        // before it.
        f.control().MxGrid_Click();
        f.control().findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(text);
        // Nothing else here moves the grid off the cell, so the leave handler is called by hand to
        // end the entry once the text is in the editor.
        f.control().MxGrid_LeaveCell();
    }

    static void enterLine(SettlementEntryForm& f, const QString& goods, const QString& amount)
    {
        typeInto(f, 1, LineField::PingZhong, goods);
        typeInto(f, 1, LineField::JinE, amount);
    }

    static std::string states(const SettlementEntryForm& f) { return common::testing::entryFormStates(f); }

    // Looks a button up by its present key. The save button is "sav" in browse, "add_sav" while
    // adding and "edi_sav" while editing, so a null result for one of these also tells that the
    // form is not in that mode.
    static QAction* action(const SettlementEntryForm& f, const char* key) { return f.ToolBar->button(QString::fromLatin1(key)); }

    testing::ScriptedDocumentPickers pickers;
};

// Adds no members; a suite name of its own lets these tests be instantiated with the engine
// parameters while the others use the widget ones.
class SettlementEntryFormEnginesTest : public SettlementEntryFormTest {};

// Each mode shows its own buttons: browse after a rebuild, adding, browse after the save,
// editing, and browse after a cancel, which stands on the last document.
TEST_P(SettlementEntryFormTest, ButtonStatesFollowTheMode)
{
    auto& f = open<frmshiSKinput>(QStringLiteral("3001"));
    // No 3001 document is stored, so delete and edit are shown but disabled, and the five trailing
    // digits are all 0.
    EXPECT_EQ(states(f), "pri:VE add:VE del:V- edi:V- sav:-- can:-- mb:-- adh:-- deh:-- Query:VE clo:VE 00000");
    f.ToolBar_ButtonClick(QStringLiteral("add"));
    EXPECT_EQ(states(f), "pri:-- add:-- del:-- edi:-- add_sav:VE can:VE mb:-- adh:VE deh:VE Query:V- clo:V- 00000");
    enterLine(f, QStringLiteral("货款"), QStringLiteral("12.50"));
    f.ToolBar_ButtonClick(QStringLiteral("add_sav"));
    // An empty list proves two things: the save failed nowhere, and a successful save shows no
    // message.
    EXPECT_EQ(dialogs.texts(), QStringList{});
    EXPECT_EQ(states(f), "pri:VE add:VE del:VE edi:VE sav:-- can:-- mb:-- adh:-- deh:-- Query:VE clo:VE 11111");
    ASSERT_TRUE(f.shown());
    EXPECT_EQ(f.shown()->number, QStringLiteral("XS2024030001"));
    EXPECT_EQ(f.lastBianHao(), QStringLiteral("XS2024030001"));
    f.ToolBar_ButtonClick(QStringLiteral("edi"));
    EXPECT_EQ(states(f), "pri:-- add:-- del:-- edi:-- edi_sav:VE can:VE mb:-- adh:VE deh:VE Query:V- clo:V- 00000");
    f.ToolBar_ButtonClick(QStringLiteral("can"));
    // The same single document gave 11111 after the save; after a cancel the form stands on the
    // list's last row, which gives 11001.
    EXPECT_EQ(states(f), "pri:VE add:VE del:VE edi:VE sav:-- can:-- mb:-- adh:-- deh:-- Query:VE clo:VE 11001");
}

// Alt+S asks for "add_sav" or "edi_sav": it saves only while the save button carries that key
// and is shown; a key without a button, or "mb", does nothing.
TEST_P(SettlementEntryFormTest, ControlCommandsRunOnlyThroughAShownEnabledButton)
{
    auto& f = open<frmshiFKinput>(QStringLiteral("4001"));
    // In browse the save button's key is "sav", so this request finds no button.
    QString key = QStringLiteral("add_sav");
    emit f.control().CommandRequest(key);
    key = QStringLiteral("mb");
    emit f.control().CommandRequest(key);
    EXPECT_EQ(action(f, "sav")->objectName(), QStringLiteral("sav"));
    key = QStringLiteral("add");
    emit f.control().CommandRequest(key);
    ASSERT_NE(action(f, "add_sav"), nullptr);
    enterLine(f, QStringLiteral("付货款"), QStringLiteral("8.00"));
    // The form is adding, so the save button answers to "add_sav" only; this request must leave
    // the table at 0 rows.
    key = QStringLiteral("edi_sav");
    emit f.control().CommandRequest(key);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM jxcCaiGouMaster")), 0);
    key = QStringLiteral("add_sav");
    emit f.control().CommandRequest(key);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM jxcCaiGouMaster")), 1);
    EXPECT_EQ(action(f, "add_sav"), nullptr);
    // The first save turned the key back to "sav", so repeating the request cannot store a second
    // document.
    key = QStringLiteral("add_sav");
    emit f.control().CommandRequest(key);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM jxcCaiGouMaster")), 1);
}

// With a single row Previous has nowhere to go: document 5 stays shown and only the digits change,
// from 11001 to 00111. Next changes them back.
TEST_P(SettlementEntryFormTest, AOneRowListKeepsItsRowAndTogglesTheButtons)
{
    stored(QStringLiteral("jxcXiaoShouMaster"), 5, QStringLiteral("1001"), QStringLiteral("XS2024030001"));
    auto& f = open<frmyinSKinput>(QStringLiteral("1001"));
    ASSERT_TRUE(f.shown());
    EXPECT_EQ(f.shown()->autoNum, 5);
    EXPECT_TRUE(states(f).ends_with("11001"));
    f.MoveCMD[DocumentListNavigator::Previous]->click();
    EXPECT_TRUE(states(f).ends_with("00111"));
    f.MoveCMD[DocumentListNavigator::Next]->click();
    EXPECT_TRUE(states(f).ends_with("11001"));
    EXPECT_EQ(f.shown()->autoNum, 5);
}

// A document saved elsewhere after the list was read is offered by the jump dialog. The form
// used to show it while its list, and so the edit-save, stood on the list's last row: the save
// then wrote over that other document.
TEST_P(SettlementEntryFormEnginesTest, AJumpToAnUnlistedDocumentIsTheOneTheEditSaves)
{
    stored(QStringLiteral("jxcCaiGouMaster"), 1, QStringLiteral("2001"), QStringLiteral("XS2024030001"));
    stored(QStringLiteral("jxcCaiGouMaster"), 2, QStringLiteral("2001"), QStringLiteral("XS2024030002"));
    auto& f = open<frmyinFKinput>(QStringLiteral("2001"));
    ASSERT_EQ(f.shown()->autoNum, 2);
    // Stored after the form read its list, which therefore holds 1 and 2 only. Its two lines set
    // it apart from the others, which have one, when DetailCount is checked.
    stored(QStringLiteral("jxcCaiGouMaster"), 3, QStringLiteral("2001"), QStringLiteral("XS2024030003"), 2);
    // Has to be registered before the Jump click, because the dialog is answered while that click
    // is still running.
    whenShown<FrmPJInputJump>([](FrmPJInputJump& j) {
        const int index = j.PJ_XZ->findText(QStringLiteral("XS2024030003"));
        j.PJ_XZ->setCurrentIndex(index);
        j.PJ_XZ_Click(index);
        j.Command1[0]->click();
    });
    f.MoveCMD[DocumentListNavigator::Jump]->click();
    ASSERT_TRUE(f.shown());
    EXPECT_EQ(f.shown()->autoNum, 3);
    // The jump brings document 3 into the list, which grows from 2 rows to 3, so the shown
    // document and the list position agree before the edit starts.
    EXPECT_EQ(f.listed().size(), 3);
    EXPECT_EQ(f.control().DetailCount(), 2);
    f.ToolBar_ButtonClick(QStringLiteral("edi"));
    enterLine(f, QStringLiteral("改过"), QStringLiteral("30.00"));
    f.ToolBar_ButtonClick(QStringLiteral("edi_sav"));
    EXPECT_EQ(dialogs.texts(), QStringList{});
    EXPECT_EQ(text(QStringLiteral("SELECT pingzhong FROM jxcCaiGouChild WHERE AutoNum = 3 AND RowCounts = 1")),
              QStringLiteral("改过"));
    // Document 2 was the last row when the form opened; its first line still reads 旧1, so the save
    // went to document 3 alone.
    EXPECT_EQ(text(QStringLiteral("SELECT pingzhong FROM jxcCaiGouChild WHERE AutoNum = 2 AND RowCounts = 1")),
              QStringLiteral("旧1"));
}

// A document audited by another user after the list was read: the edit-save and the delete are
// refused with their messages (the delete before it asks), and the document stays as it was.
TEST_P(SettlementEntryFormEnginesTest, ADocumentAuditedMeanwhileIsNeitherSavedNorDeleted)
{
    stored(QStringLiteral("jxcXiaoShouMaster"), 1, QStringLiteral("3001"), QStringLiteral("XS2024030001"), 2);
    auto& f = open<frmshiSKinput>(QStringLiteral("3001"));
    f.ToolBar_ButtonClick(QStringLiteral("edi"));
    enterLine(f, QStringLiteral("改过"), QStringLiteral("30.00"));
    // The audit falls between the start of the edit and its save, so what the form holds still
    // says unaudited and only the stored row can cause the refusal.
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE jxcXiaoShouMaster SET ShengHe = 1, ShengHeRen = 'wang[王]' WHERE AutoNum = 1"));
    f.ToolBar_ButtonClick(QStringLiteral("edi_sav"));
    EXPECT_EQ(dialogs.texts(), QStringList{"该单据已审核，不能编辑！"});
    EXPECT_NE(action(f, "edi_sav"), nullptr) << "the form stays in editing";
    f.ToolBar_ButtonClick(QStringLiteral("can"));
    EXPECT_FALSE(f.shown()) << "the list no longer holds it";

    // The list still says unaudited: the control reads the document again and refuses, and the
    // form stays in browse.
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE jxcXiaoShouMaster SET ShengHe = 0, ShengHeRen = NULL WHERE AutoNum = 1"));
    // The order matters: refreshing while the row is unaudited brings it back into the list, and
    // auditing it afterwards makes the list out of date.
    f.RefreshDJ(QStringLiteral("3001"));
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE jxcXiaoShouMaster SET ShengHe = 1, ShengHeRen = 'wang[王]' WHERE AutoNum = 1"));
    f.ToolBar_ButtonClick(QStringLiteral("edi"));
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("该单据已审核，不能编辑！"));
    EXPECT_EQ(action(f, "edi_sav"), nullptr);
    EXPECT_TRUE(action(f, "edi")->isVisible());

    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE jxcXiaoShouMaster SET ShengHe = 0, ShengHeRen = NULL WHERE AutoNum = 1"));
    // The same three steps again, so the list once more says unaudited when the delete is tried.
    f.RefreshDJ(QStringLiteral("3001"));
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE jxcXiaoShouMaster SET ShengHe = 1, ShengHeRen = 'wang[王]' WHERE AutoNum = 1"));
    f.ToolBar_ButtonClick(QStringLiteral("del"));
    // Earlier refusals are still in the collected texts, so only the last one is compared.
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("该单据已审核，不能删除！"));
    EXPECT_FALSE(dialogs.texts().contains(QStringLiteral("您真的要删除 XS2024030001 单据吗?")))
        << "the stored header refuses it before the question";
    // Both lines keep the 旧 prefix, which shows that the refused edit-save wrote nothing either.
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM jxcXiaoShouChild WHERE AutoNum = 1 AND pingzhong LIKE '旧%'")), 2);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM jxcXiaoShouMaster")), 1);
}

// Runs the delete twice on the shown document, the last one. No keeps both headers; Yes removes
// header and lines of document 2, and the form moves to document 1.
TEST_P(SettlementEntryFormEnginesTest, DeleteAsksThenRemovesAndShowsTheLastLeft)
{
    stored(QStringLiteral("jxcXiaoShouMaster"), 1, QStringLiteral("1001"), QStringLiteral("XS2024030001"));
    stored(QStringLiteral("jxcXiaoShouMaster"), 2, QStringLiteral("1001"), QStringLiteral("XS2024030002"));
    auto& f = open<frmyinSKinput>(QStringLiteral("1001"));
    // The answer is laid ready before the click, since the question comes up inside it.
    dialogs.answer(ui::Answer::No, QStringLiteral("您真的要删除 XS2024030002 单据吗?"));
    f.ToolBar_ButtonClick(QStringLiteral("del"));
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM jxcXiaoShouMaster")), 2);
    dialogs.answer(ui::Answer::Yes, QStringLiteral("您真的要删除 XS2024030002 单据吗?"));
    f.ToolBar_ButtonClick(QStringLiteral("del"));
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("删除单据成功！"));
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM jxcXiaoShouMaster")), 1);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM jxcXiaoShouChild WHERE AutoNum = 2")), 0);
    ASSERT_TRUE(f.shown());
    EXPECT_EQ(f.shown()->autoNum, 1);
    EXPECT_EQ(f.listed().size(), 1);
}

// A side whose keys are used up: the save says so in the save's own form of a failure and the
// form stays in adding with what was typed.
TEST_P(SettlementEntryFormTest, ASaveBeyondTheLastKeyShowsTheErrorAndKeepsTheTyping)
{
    // 32767 is the largest signed 16-bit number, so the next key would overflow. The row is of
    // type 1001 while the form enters 3001: both types share this master table, and so its keys.
    stored(QStringLiteral("jxcXiaoShouMaster"), 32767, QStringLiteral("1001"), QStringLiteral("XS2024039999"));
    auto& f = open<frmshiSKinput>(QStringLiteral("3001"));
    f.ToolBar_ButtonClick(QStringLiteral("add"));
    enterLine(f, QStringLiteral("货款"), QStringLiteral("5.00"));
    f.ToolBar_ButtonClick(QStringLiteral("add_sav"));
    EXPECT_EQ(dialogs.texts(), QStringList{"错误6:溢出"});
    EXPECT_NE(action(f, "add_sav"), nullptr);
    EXPECT_EQ(f.control().PingZhong(1), QStringLiteral("货款"));
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM jxcXiaoShouMaster")), 1);
}

TEST_P(SettlementEntryFormTest, WithoutATemplateOnlyCloseAnswers)
{
    auto& f = open<frmshiSKinput>(QStringLiteral("3001"));
    // Takes the template away after the form has opened normally, leaving the tool bar keys to
    // meet an empty bill type.
    f.control().setMbbianhao(QString());
    for (const char* key : {"pri", "add", "Query"})
        f.ToolBar_ButtonClick(QString::fromLatin1(key));
    // One message for each of the three keys, and nothing more.
    EXPECT_EQ(dialogs.texts(), QStringList(3, QStringLiteral("请选择有效的单据模板！")));
    f.ToolBar_ButtonClick(QStringLiteral("clo"));
    EXPECT_FALSE(ui::isLoaded<frmshiSKinput>());
}

// The openers: a bill type given (the business bar's default or preset, 单据录入, the background
// panel) opens the form on it, modal; the picker's choice does the same; a picker closed without
// a choice leaves the form loaded and unshown.
TEST_P(SettlementEntryFormTest, OpenersBindTheTemplateAndShowTheForm)
{
    stored(QStringLiteral("jxcCaiGouMaster"), 7, QStringLiteral("4001"), QStringLiteral("XS2024030001"));
    QString seen;
    // Registered first because the opener returns only once the form is closed; the hook reads the
    // form while it is up and then closes it.
    whenShown<frmshiFKinput>([&](frmshiFKinput& f) {
        // Packs title, bill type and document key into one string to compare after the form is
        // gone; 0 would stand for no document shown.
        seen = f.windowTitle() + u'|' + f.control().Mbbh() + u'|' + QString::number(f.shown() ? f.shown()->autoNum : 0);
        EXPECT_FALSE(gDJAuditMode);
        EXPECT_EQ(gMasterTable, QStringLiteral("jxcCaiGouMaster"));
        f.ToolBar_ButtonClick(QStringLiteral("clo"));
    });
    openSettlementEntry(SettlementEntry::Payment, QStringLiteral("4001"));
    EXPECT_EQ(seen, QStringLiteral("付款单录入|4001|7"));
    EXPECT_FALSE(ui::isLoaded<frmshiFKinput>());

    whenShown<common::FrmSupportYSF>([](common::FrmSupportYSF& p) {
        EXPECT_EQ(p.Text2->text(), QStringLiteral("jxcPiaojuLX.type = '2'"));
        p.button(QStringLiteral("clo"))->trigger();
    });
    // Set to true beforehand, so the false checked at the end can only come from opening the entry
    // form.
    gDJAuditMode = true;
    pickAndOpenSettlementEntry(SettlementEntry::PurchaseBill, QStringLiteral("2001"));
    // Asked before the next line, because ui::form would itself load a form that is not there.
    EXPECT_TRUE(ui::isLoaded<frmyinFKinput>());
    EXPECT_FALSE(ui::form<frmyinFKinput>().isVisible());
    EXPECT_FALSE(gDJAuditMode) << "loading an entry form leaves audit mode";
}

// After 增加 the user types the first line's goods: the focus is in the line editor on line 1,
// and the template-code box takes no key (a key there used to rebind the template and wipe the
// new document). Every form alike.
TEST_P(SettlementEntryFormTest, AddPutsTheFocusOnTheFirstLineAndTheTemplateBoxTakesNoKey)
{
    // Takes the forms by their common base, so one set of checks serves all four; the bill type is
    // passed along to compare with the template box.
    const auto check = [this](SettlementEntryForm& f, const QString& billType) {
        f.activateWindow();
        // Qt reports a focus widget only for an active window, so the focus checks must wait for
        // this.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.ToolBar_ButtonClick(QStringLiteral("add"));
        auto& templateBox = *f.control().findChild<QLineEdit*>(QStringLiteral("tMbBh"));
        auto& editor = *f.control().findChild<QLineEdit*>(QStringLiteral("Text1"));
        auto& grid = *f.control().findChild<ui::FlexGrid*>(QStringLiteral("MxGrid"));
        EXPECT_TRUE(templateBox.isReadOnly());
        EXPECT_EQ(QApplication::focusWidget(), &editor);
        EXPECT_EQ(grid.row(), 1);
        EXPECT_EQ(grid.col(), f.control().kind().columnOf(LineField::PingZhong));
        // The key goes to whatever holds the focus, not to the editor by name, so a misplaced
        // focus would also show in the editor's text.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
        EXPECT_EQ(editor.text(), QStringLiteral("x"));
        // Sent straight to the box, past the focus, to show that even a direct key leaves the bill
        // type unchanged.
        QTest::keyClicks(&templateBox, QStringLiteral("9"));
        EXPECT_EQ(templateBox.text(), billType) << "the template stays bound";
        EXPECT_EQ(f.control().DetailCount(), 1);
        EXPECT_TRUE(action(f, "add_sav")->isEnabled()) << "the new document is still being entered";
    };
    {
        // The trace names the form in a failure message and ends with its block, so each form
        // reports under its own name.
        SCOPED_TRACE("收款单");
        check(open<frmshiSKinput>(QStringLiteral("3001")), QStringLiteral("3001"));
    }
    {
        SCOPED_TRACE("付款单");
        check(open<frmshiFKinput>(QStringLiteral("4001")), QStringLiteral("4001"));
    }
    {
        SCOPED_TRACE("应收单");
        check(open<frmyinSKinput>(QStringLiteral("1001")), QStringLiteral("1001"));
    }
    {
        SCOPED_TRACE("应付单");
        check(open<frmyinFKinput>(QStringLiteral("2001")), QStringLiteral("2001"));
    }
}

// Opened from the list bar, 应收单录入 came up with the keyboard in none of its controls, and Alt+A
// did nothing; after Alt+C the keyboard fell to the totals box, where Alt+X did nothing.
TEST_P(SettlementEntryFormTest, TheFormsAltKeysWorkFromItsOpeningToItsClose)
{
    // The opener below uses this same loaded instance, so the pickers are set on it beforehand.
    ui::form<frmyinSKinput>().control().setPickers(pickers);
    QStringList steps;
    whenShown<frmyinSKinput>([&steps](frmyinSKinput& f) {
        QApplication::setActiveWindow(&f);
        auto& grid = *f.control().findChild<ui::FlexGrid*>(QStringLiteral("MxGrid"));
        // Sends the key only when the focus is the grid or something inside it, as a real key
        // would need. Otherwise the key is dropped but the step is still noted, so a lost focus at
        // Alt+A shows as a missing ":entering".
        const auto press = [&](Qt::Key key, const char* step) {
            QWidget* focus = QApplication::focusWidget();
            if (focus && (focus == &grid || grid.isAncestorOf(focus)))
                QTest::keyClick(focus, key, Qt::AltModifier);
            const QAction* save = f.isVisible() ? action(f, "add_sav") : nullptr;
            // ":entering" is added while an enabled "add_sav" exists: Alt+A gives
            // "Alt+A:entering", and after Alt+C the key is gone, giving plain "Alt+C".
            steps << QString::fromLatin1(step) + (save && save->isEnabled() ? QStringLiteral(":entering") : QString());
        };
        press(Qt::Key_A, "Alt+A");
        press(Qt::Key_C, "Alt+C");
        press(Qt::Key_X, "Alt+X");
        // A form still open here would keep the modal opener from returning, and the test would
        // hang.
        if (f.isVisible())
            f.ToolBar_ButtonClick(QStringLiteral("clo"));
    });
    openSettlementEntry(SettlementEntry::SalesBill, QStringLiteral("1001"));
    EXPECT_EQ(steps, (QStringList{QStringLiteral("Alt+A:entering"), QStringLiteral("Alt+C"), QStringLiteral("Alt+X")}));
    EXPECT_FALSE(ui::isLoaded<frmyinSKinput>()) << "Alt+X closed the form";
}

// Parameterised tests run only through an instantiation, so each suite needs its own line here.
QM_INSTANTIATE_WIDGET_SUITE(SettlementEntryFormTest);
QM_INSTANTIATE_ENGINES(SettlementEntryFormEnginesTest);

} // namespace
} // namespace qm::documents
