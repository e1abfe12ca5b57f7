/*
 * Drives the draft registration, management, notice and report windows as a user would, and checks
 * the messages they raise, the state of their widgets and the rows they leave in the database. A
 * test seeds drafts with draft() or types a notice, opens a window through ui::form, passes
 * toolbar keys to TB_ButtonClick and compares dialogs.texts(). That list goes on growing until
 * clearShown(), so a comparison covers what was raised since the last clearing. Answers to
 * questions and actions on a picker are set up before the click that needs them. Changes by a
 * second user are played with direct SQL, mostly over the connection from otherWorkstation(),
 * between two steps of an open window.
 */
#include "common/pickers/frmQI.h"
#include "platform/testing/LockedWrites.h"
#include "core/SignInContext.h"
#include "documents/drafts/DraftFields.h"
#include "documents/drafts/DraftGrids.h"
#include "documents/drafts/DraftRegisterStore.h"
#include "documents/drafts/FrmHPDJ.h"
#include "documents/drafts/FrmHPDJQuery.h"
#include "documents/drafts/FrmHPGL.h"
#include "documents/drafts/FrmHPTJ.h"
#include "documents/drafts/frmHpErr.h"
#include "documents/tests/DocumentWindowsFixture.h"
#include "platform/db/RecordWrite.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest/QTest>

#include <tuple>

#include <gtest/gtest.h>

namespace qm::documents {
namespace {

using testing::DocumentWindowsTest;
using namespace draft_state;

// Serves both as the work date and as the three dates of a seeded draft. Literal dates further
// down, such as the 2024-03-10 in the notice warning, have to agree with it.
const QDate kWindowDay(2024, 3, 10);

// Adds to the base fixture a signed-in user, two trading partners and helpers that put toolbar and
// tab state into comparable values.
class DraftWindowsTest : public DocumentWindowsTest {
protected:
    // The base set-up runs first, since the insert below needs its database. Partner 1 is the
    // endorser draft() stores, so its name is what an edit of a seeded draft shows.
    void SetUp() override
    {
        DocumentWindowsTest::SetUp();
        gUserName = QStringLiteral("张三");
        gWorkDate = kWindowDay;
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO IDWldw (ID, Name) VALUES (1, '华北钢厂'), (2, '东方商行')"));
    }

    // Stores a draft of 100 through the real store and returns the serial it was given. The state
    // goes in afterwards by a plain UPDATE, which lets a test start from a state such as
    // kTransferred without working through the management window.
    int draft(const QString& number, const QString& acceptor = QStringLiteral("工行承兑"), const QString& state = kNotDue)
    {
        DraftEntry e;
        e.number = number;
        e.acceptor = acceptor;
        e.received = e.issued = e.due = kWindowDay;
        e.endorser = 1;
        e.issuingBank = QStringLiteral("工商银行");
        e.amount = core::Money::fromText(QStringLiteral("100"));
        const int serial = DraftRegisterStore(db()).insert(e, gUserName, kWindowDay).value;
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE HuiPiao SET cState = ? WHERE XH = ?"), {state, serial});
        return serial;
    }

    // Which buttons are enabled, by key, and which tabs.
    static QStringList enabledKeys(const ui::KeyedToolBar& bar)
    {
        // Keys come in the order of the bar's actions, so the expected lists check the order of
        // the buttons as well. Actions without an object name have no key to report and are passed
        // over.
        QStringList keys;
        for (QAction* a : bar.actions())
            if (!a->objectName().isEmpty() && a->isEnabled())
                keys << a->objectName();
        return keys;
    }
    static QString tabState(const QTabWidget& tabs)
    {
        // The entry tab gives E and the browse tab B when enabled, a dash when not. "-B shown 1"
        // therefore means that tab 0 is disabled, tab 1 is enabled and tab 1 is in front.
        return QString::fromLatin1(tabs.isTabEnabled(0) ? "E" : "-") + QString::fromLatin1(tabs.isTabEnabled(1) ? "B" : "-")
               + QStringLiteral(" shown ") + QString::number(tabs.currentIndex());
    }
    void pickPartner(int row)
    {
        // This registers what to do once the picker is up, so it has to be called before the click
        // that opens it. The row is chosen by a cell click and then confirmed, as a user would do
        // it.
        whenShown<common::frmQI>([row](common::frmQI& picker) {
            clickCell(*picker.dgMain, row, 1);
            picker.cmdOK->click();
        });
    }
};

// Starts from an empty register, so it also covers browsing with nothing to edit or delete, before
// one new draft is taken through the refusals to a successful save.
TEST_P(DraftWindowsTest, RegistrationModesAndChecks)
{
    FrmHPDJ& w = ui::form<FrmHPDJ>();
    w.show();
    // The number, the acceptor and the banks take their columns' widths.
    EXPECT_EQ((QList<int>{w.fields->tPJHM->maxLength(), w.fields->tCDDW->maxLength(), w.fields->tCPYH->maxLength(),
                          w.fields->cbSLYH->lineEdit()->maxLength()}),
              (QList<int>{50, 200, 200, 200}));
    EXPECT_EQ(enabledKeys(*w.TB), (QStringList{"addnew", "delete", "edit", "print", "query", "close"}));
    EXPECT_EQ(tabState(*w.St), QStringLiteral("-B shown 1"));
    // Edit comes before any row is clicked and asks for a selection. Delete comes after a click on
    // the grid's blank row, and says there is no record rather than asking for confirmation.
    w.TB_ButtonClick(QStringLiteral("edit"));
    clickCell(*w.Grid, 1, 1);
    w.TB_ButtonClick(QStringLiteral("delete"));
    EXPECT_EQ(dialogs.texts(), (QStringList{"请选择你要编辑的记录!", "当前无记录!"}));
    dialogs.clearShown();

    w.TB_ButtonClick(QStringLiteral("addnew"));
    EXPECT_EQ(enabledKeys(*w.TB), (QStringList{"save", "cancel"}));
    EXPECT_EQ(tabState(*w.St), QStringLiteral("E- shown 0"));
    // A new draft has no serial until it is saved. The check after the loop compares this label
    // with the serial cell of the grid.
    EXPECT_EQ(w.lblXH->text(), QStringLiteral("?"));
    // The steps run in order on one open entry. The first three are refused and leave it open for
    // the next; the last has no message, because it saves and ends the editing.
    const struct {
        const char* name;
        const char* number;
        const char* amount;
        const char* message;
    } steps[] = {
        {"no number", "", "5", "票据号码不能为空!"},
        {"zero", "HP-1", "0", "金额不能小于等于零!"},
        {"negative", "HP-1", "-5", "金额不能小于等于零!"},
        // The check reads the amount as the save stores it: commas are grouping.
        {"grouped below one", "HP-1", "0,50", nullptr},
    };
    w.fields->tCDDW->setText(QStringLiteral("工行承兑"));
    w.fields->tCPYH->setText(QStringLiteral("工商银行"));
    // The picker's action is set up here, and the click in the next line opens the picker and runs
    // it.
    pickPartner(1);
    w.ucBSR_Click();
    // A due date before the issue date was saved.
    w.fields->tPJHM->setText(QStringLiteral("HP-1"));
    // A valid amount is needed here, so that the date is the one thing left to refuse.
    w.fields->tJE->setText(QStringLiteral("5"));
    w.fields->dtpCPRQ->setDate(QDate(2024, 3, 10));
    w.fields->dtpDQRQ->setDate(QDate(2024, 3, 9));
    w.TB_ButtonClick(QStringLiteral("save"));
    EXPECT_EQ(dialogs.texts(), QStringList{"到期日期不能早于出票日期!"});
    EXPECT_TRUE(w.editing());
    // A due date equal to the issue date is allowed: the last step below saves with both on 10
    // March.
    w.fields->dtpDQRQ->setDate(QDate(2024, 3, 10));
    for (const auto& s : steps) {
        dialogs.clearShown();
        w.fields->tPJHM->setText(QString::fromUtf8(s.number));
        w.fields->tJE->setText(QString::fromUtf8(s.amount));
        w.TB_ButtonClick(QStringLiteral("save"));
        EXPECT_EQ(dialogs.texts(), s.message ? QStringList{QString::fromUtf8(s.message)} : QStringList()) << s.name;
    }
    EXPECT_FALSE(w.editing());
    // Two rows are the header and one draft. A save that appended instead of filling the blank row
    // would give three.
    EXPECT_EQ(w.Grid->rows(), 2) << "the first draft goes into the empty row";
    EXPECT_EQ(w.Grid->textMatrix(1, 0), w.lblXH->text());
    // "0,50" loses its comma and is read as 50, not as one half, so it passes the check for
    // amounts above zero and is stored as 50.
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM HuiPiao WHERE JinE = 50")), 1);
}

TEST_P(DraftWindowsTest, RegistrationEditRefusedAfterAnotherUsersChange)
{
    const int serial = draft(QStringLiteral("HP-1"));
    FrmHPDJ& w = ui::form<FrmHPDJ>();
    w.show();
    clickCell(*w.Grid, 1, 1);
    w.TB_ButtonClick(QStringLiteral("edit"));
    ASSERT_TRUE(w.editing());
    EXPECT_EQ(w.fields->tBSR->text(), QStringLiteral("华北钢厂"));
    // The state changes after the edit began, behind the window's back. A changed state has its
    // own message, unlike other changes to the row, which get the general stale record text.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE HuiPiao SET cState = ? WHERE XH = ?"), {kDiscounted, serial});
    w.fields->tPJHM->setText(QStringLiteral("HP-9"));
    w.TB_ButtonClick(QStringLiteral("save"));
    EXPECT_EQ(dialogs.texts(), QStringList{"当前汇票状态已改变,不能进行保存!"});
    EXPECT_TRUE(w.editing());
    // The discounted state set from outside is still there, so the refused save did not put the
    // old one back.
    EXPECT_EQ(text(QStringLiteral("SELECT cState FROM HuiPiao")), kDiscounted);
}

// The edit shows the draft as stored now, not as the list loaded it; a change another workstation
// makes after the edit began is refused on saving, and nothing is written over it.
TEST_P(DraftWindowsTest, AnEditShowsTheStoredDraftAndRefusesOneChangedSince)
{
    const int serial = draft(QStringLiteral("HP-1"));
    FrmHPDJ& w = ui::form<FrmHPDJ>();
    w.show();
    const auto other = otherWorkstation();
    // This comes after the list was loaded and before the edit begins. The grid still holds the
    // old acceptor, so the new one can reach the fields by a fresh read alone.
    qm::testing::locked(*other).execute(QStringLiteral("UPDATE HuiPiao SET ChengDuiDW = '建行承兑' WHERE XH = ?"), {serial});
    clickCell(*w.Grid, 1, 1);
    w.TB_ButtonClick(QStringLiteral("edit"));
    ASSERT_TRUE(w.editing());
    EXPECT_EQ(w.fields->tCDDW->text(), QStringLiteral("建行承兑"));
    // Beginning the edit also brings the list's row up to date, so that grid and form agree.
    EXPECT_EQ(w.Grid->textMatrix(1, DraftGrids::Acceptor), QStringLiteral("建行承兑"));

    // The other side changes the amount while the form changes the issuing bank. The save is
    // refused even though the two touch different columns, so no overlap is needed for a conflict.
    qm::testing::locked(*other).execute(QStringLiteral("UPDATE HuiPiao SET JinE = 150 WHERE XH = ?"), {serial});
    w.fields->tCPYH->setText(QStringLiteral("交通银行"));
    w.TB_ButtonClick(QStringLiteral("save"));
    EXPECT_EQ(dialogs.texts(), QStringList{db::StaleRecord::defaultMessage()});
    EXPECT_TRUE(w.editing());
    // Neither side is lost or mixed: the bank is still the one draft() stored, and the amount is
    // the other workstation's 150.
    EXPECT_EQ(text(QStringLiteral("SELECT ChuPiaoYH FROM HuiPiao")), QStringLiteral("工商银行"));
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM HuiPiao WHERE JinE = 150")), 1);
}

// The register's cells keep the serial, the dates, the endorser and the amount beside their texts,
// and a save writes the values it stored, never leaving the ones the row had before.
TEST_P(DraftWindowsTest, RegisterCellsKeepTheirValuesThroughAnEdit)
{
    const int serial = draft(QStringLiteral("HP-1"));
    FrmHPDJ& w = ui::form<FrmHPDJ>();
    w.show();
    // Reads the typed values from row 1, not the texts shown. cellAs gives an optional, so a cell
    // that lost its value compares unequal instead of passing as zero or an empty date.
    const auto kept = [&w] {
        return std::tuple{w.Grid->cellAs<int>(1, DraftGrids::Serial), w.Grid->cellAs<QDate>(1, DraftGrids::Due),
                          w.Grid->cellAs<int>(1, DraftGrids::Endorser), w.Grid->cellAs<core::Money>(1, DraftGrids::Amount)};
    };
    EXPECT_EQ(kept(), std::tuple(std::optional(serial), std::optional(kWindowDay), std::optional(1),
                                 std::optional(core::Money::fromText(QStringLiteral("100")))));

    clickCell(*w.Grid, 1, 1);
    w.TB_ButtonClick(QStringLiteral("edit"));
    ASSERT_TRUE(w.editing());
    EXPECT_EQ(w.fields->dtpDQRQ->date(), kWindowDay);
    EXPECT_EQ(w.fields->tJE->text(), QStringLiteral("100.00"));
    // Both values differ from the stored ones, so a cell left with its old value would show up. 10
    // March plus 30 days is 9 April, and "1,234.5" is kept as 1234.50 and shown as "1,234.50".
    w.fields->dtpDQRQ->setDate(kWindowDay.addDays(30));
    w.fields->tJE->setText(QStringLiteral("1,234.5"));
    w.TB_ButtonClick(QStringLiteral("save"));
    ASSERT_FALSE(w.editing());
    EXPECT_EQ(kept(), std::tuple(std::optional(serial), std::optional(kWindowDay.addDays(30)), std::optional(1),
                                 std::optional(core::Money::fromText(QStringLiteral("1234.50")))));
    EXPECT_EQ(w.Grid->textMatrix(1, DraftGrids::Amount), QStringLiteral("1,234.50"));

    // Deleting reads the row's serial.
    dialogs.answer(ui::Answer::Yes, QStringLiteral("你真的要删除 < %1 > 号汇票吗?").arg(serial));
    // The answer prepared above names the serial in its question, so the text the window asks has
    // to carry the serial kept in the row.
    w.TB_ButtonClick(QStringLiteral("delete"));
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM HuiPiao")), 0);
}

// An amount box left with a text that is no amount says so once and keeps the focus, the text
// selected for correcting; a message used to come back after every dismissal, without end.
TEST_P(DraftWindowsTest, ABadAmountIsSaidOnceAndKeepsTheFocus)
{
    draft(QStringLiteral("HP-1"));
    // Shared by the three windows below, each of which passes its own amount box. An ASSERT in
    // here ends the lambda, not the test, so the caller goes on after a failure.
    const auto check = [this](QWidget& window, QLineEdit& box) {
        // Focus moves between widgets only in an active window. Without the wait, the Tab key
        // below might cause no focus change at all.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The refusal repeats the typed text as it stands. An empty box may be left without a
        // word; where an amount is required, the save is what insists on it.
        const struct {
            const char* name;
            const char* typed;
            const char* refusal; // nullptr: taken
        } cases[] = {
            {"beyond any amount", "12345678901234567", "金额不是有效数值或超出范围：12345678901234567"},
            {"letters", "12元", "金额不是有效数值或超出范围：12元"},
            {"grouped", "1,234.50", nullptr},
            {"empty", "", nullptr},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            dialogs.clearShown();
            box.setFocus();
            box.setText(QString::fromUtf8(c.typed));
            QTest::keyClick(&box, Qt::Key_Tab);
            // Several passes give a focus change that was put off time to happen, and give a
            // message that keeps coming back the chance to show itself. One pass could miss both.
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
            if (!c.refusal) {
                EXPECT_TRUE(dialogs.texts().isEmpty());
                EXPECT_NE(QApplication::focusWidget(), &box);
                continue;
            }
            // An exact list with one text is what proves that the message came once.
            EXPECT_EQ(dialogs.texts(), QStringList{QString::fromUtf8(c.refusal)});
            EXPECT_EQ(QApplication::focusWidget(), &box);
            EXPECT_EQ(box.selectedText(), QString::fromUtf8(c.typed));
        }
    };
    {
        SCOPED_TRACE("汇票登记");
        FrmHPDJ& w = ui::form<FrmHPDJ>();
        w.show();
        w.TB_ButtonClick(QStringLiteral("addnew"));
        check(w, *w.fields->tJE);
        // The save says it too, should the box not have been left.
        w.fields->tPJHM->setText(QStringLiteral("HP-9"));
        w.fields->tCDDW->setText(QStringLiteral("工行承兑"));
        w.fields->tCPYH->setText(QStringLiteral("工商银行"));
        // Sets the endorser directly, without the picker, so that the bad amount is what stops the
        // save.
        w.fields->setEndorser(1, QStringLiteral("华北钢厂"));
        // setText does not move the focus, so the check made on leaving the box does not run here
        // and the message has to come from the save.
        w.fields->tJE->setText(QStringLiteral("12345678901234567"));
        dialogs.clearShown();
        w.TB_ButtonClick(QStringLiteral("save"));
        EXPECT_EQ(dialogs.texts(), QStringList{"金额不是有效数值或超出范围：12345678901234567"});
        EXPECT_TRUE(w.editing());
    }
    {
        SCOPED_TRACE("有问题汇票公告");
        frmHpErr& w = ui::form<frmHpErr>();
        w.show();
        w.TB_ButtonClick(QStringLiteral("addnew"));
        check(w, *w.tJE);
    }
    {
        SCOPED_TRACE("汇票管理 贴现金额");
        FrmHPGL& w = ui::form<FrmHPGL>();
        w.show();
        clickCell(*w.Grid, 1, 1);
        w.TB_ButtonClick(QStringLiteral("edit"));
        // The box serves as the discount amount after "tx". After "zr" it holds a partner's name
        // instead, so the key has to come before the check.
        w.TB_ButtonClick(QStringLiteral("tx"));
        check(w, *w.txtHXM);
        // An empty amount refused on saving takes the keyboard back, from whichever box.
        w.txtHXM->clear();
        w.fields->cbSLYH->setFocus();
        dialogs.clearShown();
        // An empty amount passed when the box was left, but a discount cannot be saved without
        // one. The focus was put on another box first, to show that the refusal brings it back.
        w.TB_ButtonClick(QStringLiteral("save"));
        QCoreApplication::processEvents();
        EXPECT_EQ(dialogs.texts(), QStringList{"贴现金额不能为零！"});
        EXPECT_EQ(QApplication::focusWidget(), w.txtHXM);
    }
}

TEST_P(DraftWindowsTest, AcceptorTypeAhead)
{
    // Two drafts share an acceptor, so the single list entry expected below shows that names are
    // offered once, however many drafts carry them.
    draft(QStringLiteral("HP-1"), QStringLiteral("Acme Steel"));
    draft(QStringLiteral("HP-2"), QStringLiteral("Acme Steel"));
    draft(QStringLiteral("HP-3"), QStringLiteral("Bolt Works"));
    FrmHPDJ& w = ui::form<FrmHPDJ>();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClicks(w.fields->tCDDW, QStringLiteral("ac"));
    EXPECT_EQ(w.fields->CDDWList->count(), 0) << "browsing reads nothing";
    w.TB_ButtonClick(QStringLiteral("addnew"));
    // The position is taken before the list appears and compared while it is open.
    const QPoint below = w.fields->dtpCPRQ->pos();
    w.fields->tCDDW->setFocus();
    EXPECT_FALSE(w.fields->CDDWList->isVisible()) << "an empty list is not shown";
    // Lower case "ac" finds "Acme Steel", so matching ignores case, and "Bolt Works" is left out.
    QTest::keyClicks(w.fields->tCDDW, QStringLiteral("ac"));
    ASSERT_EQ(w.fields->CDDWList->count(), 1);
    EXPECT_TRUE(w.fields->CDDWList->isVisible());
    EXPECT_EQ(w.fields->dtpCPRQ->pos(), below) << "the list lies over the form and moves no field";
    EXPECT_EQ(w.fields->CDDWList->item(0)->text(), QStringLiteral("Acme Steel"));
    // Return takes the entry found and replaces the two typed letters with the whole name.
    QTest::keyClick(w.fields->tCDDW, Qt::Key_Return);
    EXPECT_EQ(w.fields->tCDDW->text(), QStringLiteral("Acme Steel"));
    // One letter removed and one added turn "Steel" into "Steex". Nothing matches then, and Return
    // has to leave the text as typed.
    QTest::keyClick(w.fields->tCDDW, Qt::Key_Backspace);
    QTest::keyClicks(w.fields->tCDDW, QStringLiteral("x"));
    EXPECT_EQ(w.fields->CDDWList->count(), 0);
    QTest::keyClick(w.fields->tCDDW, Qt::Key_Return);
    EXPECT_EQ(w.fields->tCDDW->text(), QStringLiteral("Acme Steex")) << "no item contains the text";
}

TEST_P(DraftWindowsTest, ManagementModesAndStateButtons)
{
    draft(QStringLiteral("HP-1"));
    // The second draft is already transferred and stands in row 2, where the question about
    // changing a settled state can be tried.
    draft(QStringLiteral("HP-2"), QStringLiteral("工行承兑"), kTransferred);
    FrmHPGL& w = ui::form<FrmHPGL>();
    w.show();
    EXPECT_EQ(enabledKeys(*w.TB), (QStringList{"edit", "query", "close"}));
    EXPECT_EQ(tabState(*w.St), QStringLiteral("-B shown 1"));
    w.TB_ButtonClick(QStringLiteral("edit"));
    EXPECT_EQ(dialogs.texts(), QStringList{"请选择你要编辑的记录!"});

    dialogs.clearShown();
    // Answering No leaves the window browsing, so the click on row 1 below can begin a normal
    // edit.
    dialogs.answer(ui::Answer::No, QStringLiteral("此汇票已 转让 是否要更改?"));
    clickCell(*w.Grid, 2, 1);
    w.TB_ButtonClick(QStringLiteral("edit"));
    EXPECT_FALSE(w.editing());

    clickCell(*w.Grid, 1, 1);
    w.TB_ButtonClick(QStringLiteral("edit"));
    ASSERT_TRUE(w.editing());
    // Editing enables the four state buttons beside save and cancel, which are not available while
    // browsing.
    EXPECT_EQ(enabledKeys(*w.TB), (QStringList{"save", "cancel", "tx", "jf", "zr", "wdq"}));
    EXPECT_EQ(tabState(*w.St), QStringLiteral("E- shown 0"));
    EXPECT_EQ(w.txtJBR->text(), QStringLiteral("张三"));
    dialogs.clearShown();
    // Four saves follow, and the four messages are compared in one list. In turn they fail because
    // no new state was chosen, the discount is zero, the discount is not a number, and no partner
    // was given for the transfer.
    w.TB_ButtonClick(QStringLiteral("save"));
    w.TB_ButtonClick(QStringLiteral("tx"));
    w.txtHXM->setText(QStringLiteral("0"));
    w.TB_ButtonClick(QStringLiteral("save"));
    w.txtHXM->setText(QStringLiteral("abc")); // no amount: said as such, not read as zero
    w.TB_ButtonClick(QStringLiteral("save"));
    w.TB_ButtonClick(QStringLiteral("zr"));
    // Under "zr" the box takes a partner, who has to come from the picker, so typing is blocked.
    EXPECT_TRUE(w.txtHXM->isReadOnly());
    w.TB_ButtonClick(QStringLiteral("save"));
    EXPECT_EQ(dialogs.texts(), (QStringList{"状态未发生改变！请改变状态后，再保存！", "贴现金额不能为零！",
                                            "金额不是有效数值或超出范围：abc", "转让单位不能为空！"}));
    pickPartner(2);
    w.ucBSR_Click();
    w.fields->cbSLYH->setEditText(QStringLiteral("农业银行"));
    w.TB_ButtonClick(QStringLiteral("save"));
    EXPECT_FALSE(w.editing());
    // Column 14 holds the state and column 9 the bank entered in cbSLYH. Both are read from the
    // grid, which shows that the save refreshed the row.
    EXPECT_EQ(w.Grid->textMatrix(1, 14), kTransferred);
    EXPECT_EQ(w.Grid->textMatrix(1, 9), QStringLiteral("农业银行"));
    EXPECT_FALSE(w.txtHXM->text().isEmpty());
    // The partner is stored by ID. Joining back to the name proves that the ID saved belongs to
    // the partner shown in the box.
    EXPECT_EQ(text(QStringLiteral("SELECT w.Name FROM HuiPiao h JOIN IDWldw w ON w.ID = h.ZuanZhangDW "
                                  "WHERE h.HuiPiaoHM = 'HP-1'")),
              w.txtHXM->text());
}

// Another workstation records the bank's answer on a draft the management list shows: an edit
// begun afterwards shows that answer, and a second answer recorded while the edit is open
// refuses the save, which writes nothing and keeps the window editing.
TEST_P(DraftWindowsTest, TheManagementSaveWritesNoInquiryOverOneRecordedElsewhere)
{
    const int serial = draft(QStringLiteral("HP-1"));
    FrmHPGL& w = ui::form<FrmHPGL>();
    w.show();
    auto other = otherWorkstation();
    // Writes the receiving bank, both dates and the KF flag in one statement, as a complete
    // answer. The bank's name tells the first answer from the second.
    const auto answerElsewhere = [&](const char* bank) {
        qm::testing::locked(*other).execute(
            QStringLiteral("UPDATE HuiPiao SET ShouLiYH = ?, ShouLiRQ = ?, HuiDianRQ = ?, KF = 1 WHERE XH = ?"),
            {QString::fromUtf8(bank), kWindowDay.addDays(1), kWindowDay.addDays(2), serial});
    };
    answerElsewhere("乙银行");
    clickCell(*w.Grid, 1, 1);
    w.TB_ButtonClick(QStringLiteral("edit"));
    ASSERT_TRUE(w.editing());
    EXPECT_EQ(w.fields->cbSLYH->currentText(), QStringLiteral("乙银行"));
    EXPECT_TRUE(w.fields->cbKF->isChecked());

    // The edit was begun with the first bank in its fields, so saving now would put 乙银行 back over
    // 丙银行.
    answerElsewhere("丙银行");
    w.TB_ButtonClick(QStringLiteral("jf"));
    dialogs.clearShown();
    w.TB_ButtonClick(QStringLiteral("save"));
    EXPECT_EQ(dialogs.texts(), QStringList{db::StaleRecord::defaultMessage()});
    EXPECT_TRUE(w.editing());
    EXPECT_EQ(text(QStringLiteral("SELECT ShouLiYH FROM HuiPiao")), QStringLiteral("丙银行"));
    // The state was to change in the same save. That it still is not due shows the save was
    // refused as a whole, not just its inquiry part.
    EXPECT_EQ(text(QStringLiteral("SELECT cState FROM HuiPiao")), kNotDue);

    // Begun again, the edit reads the draft afresh and the payment goes through with its answer.
    w.TB_ButtonClick(QStringLiteral("cancel"));
    clickCell(*w.Grid, 1, 1);
    w.TB_ButtonClick(QStringLiteral("edit"));
    w.TB_ButtonClick(QStringLiteral("jf"));
    w.TB_ButtonClick(QStringLiteral("save"));
    EXPECT_FALSE(w.editing());
    EXPECT_EQ(text(QStringLiteral("SELECT cState FROM HuiPiao")), kPaid);
    EXPECT_EQ(text(QStringLiteral("SELECT ShouLiYH FROM HuiPiao")), QStringLiteral("丙银行"));
}

// A notice another workstation changed after the list showed it: the save and the delete tell it
// moved, write nothing, and the edit keeps what was typed.
TEST_P(DraftWindowsTest, ANoticeChangedElsewhereIsNeitherWrittenOverNorDeleted)
{
    frmHpErr& notices = ui::form<frmHpErr>();
    notices.show();
    notices.TB_ButtonClick(QStringLiteral("addnew"));
    notices.tPJHM->setText(QStringLiteral("HP-7"));
    notices.tJE->setText(QStringLiteral("1,000"));
    notices.TB_ButtonClick(QStringLiteral("save"));
    auto other = otherWorkstation();
    // Changes nothing but the amount, from another connection, so that the copy the notice window
    // holds no longer matches the row.
    const auto changeElsewhere = [&](const char* amount) {
        qm::testing::locked(*other).execute(QStringLiteral("UPDATE HPErrAsk SET HPJE = ? WHERE HPHM = 'HP-7'"),
                                            {QString::fromLatin1(amount)});
    };
    const QString moved = db::StaleRecord::defaultMessage();

    clickCell(*notices.dgResult, 1, 1);
    notices.TB_ButtonClick(QStringLiteral("edit"));
    // Three amounts are in play: the window read 1000, the row now holds 1500 and 2000 is typed
    // next. The row has to stay at 1500.
    changeElsewhere("1500");
    notices.tJE->setText(QStringLiteral("2,000"));
    dialogs.clearShown();
    notices.TB_ButtonClick(QStringLiteral("save"));
    EXPECT_EQ(dialogs.texts(), QStringList{moved});
    EXPECT_TRUE(notices.editing()) << "the typing stays";
    // Compared as a number, so the count of decimals in the stored text does not matter.
    EXPECT_EQ(text(QStringLiteral("SELECT HPJE FROM HPErrAsk")).toDouble(), 1500);
    notices.TB_ButtonClick(QStringLiteral("cancel"));

    clickCell(*notices.dgResult, 1, 1);
    // The row was selected before this change. The delete has to notice it even though no edit is
    // open.
    changeElsewhere("1600");
    dialogs.clearShown();
    dialogs.answer(ui::Answer::Yes, QStringLiteral("您真的要删除?"));
    notices.TB_ButtonClick(QStringLiteral("delete"));
    // Just the last text is compared, so a confirmation recorded before it makes no difference.
    EXPECT_EQ(dialogs.texts().last(), moved);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM HPErrAsk")), 1);
    ui::unload(notices);
}

TEST_P(DraftWindowsTest, NoticesRefuseADuplicateAndWarnOnRegistration)
{
    frmHpErr& notices = ui::form<frmHpErr>();
    notices.show();
    // The same notice is entered twice. The first round saves without a message and the second is
    // refused, which leaves the window editing until the cancel below.
    for (int i = 0; i < 2; ++i) {
        notices.TB_ButtonClick(QStringLiteral("addnew"));
        notices.tPJHM->setText(QStringLiteral("HP-7"));
        notices.tJE->setText(QStringLiteral("1,000"));
        notices.TB_ButtonClick(QStringLiteral("save"));
    }
    EXPECT_EQ(dialogs.texts(), QStringList{"票据号码已存在!"});
    EXPECT_EQ(notices.dgResult->textMatrix(1, 1), QStringLiteral("1,000.00"));
    notices.TB_ButtonClick(QStringLiteral("cancel"));
    ui::unload(notices);

    dialogs.clearShown();
    FrmHPDJ& w = ui::form<FrmHPDJ>();
    w.show();
    w.TB_ButtonClick(QStringLiteral("addnew"));
    // The spaces around the number are dropped before the notice is looked up, as the message with
    // plain HP-7 shows.
    w.fields->tPJHM->setText(QStringLiteral(" HP-7 "));
    w.tPJHM_LostFocus();
    EXPECT_EQ(dialogs.texts(), QStringList{"此票据号 HP-7 在 2024-03-10 登记存在问题!请注意!!"});

    // Asked when the user leaves the box, not when a box or window coming up takes the focus:
    // the notice's own box did, and the notice came again.
    dialogs.clearShown();
    // Sends the focus event by hand, because the reason it carries decides whether the notice is
    // looked up, and real focus changes would not let the test choose it.
    const auto leave = [&](Qt::FocusReason reason) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(w.fields->tPJHM, &out);
    };
    leave(Qt::ActiveWindowFocusReason);
    leave(Qt::PopupFocusReason);
    EXPECT_TRUE(dialogs.texts().isEmpty());
    leave(Qt::TabFocusReason);
    EXPECT_EQ(dialogs.texts().size(), 1);
}

TEST_P(DraftWindowsTest, ReportPrintListsAndPaymentInTransit)
{
    // Three drafts of 100 each give the total of 300 and, with the header, the four grid rows
    // checked below.
    for (const char* number : {"HP-1", "HP-2", "HP-3"})
        draft(QString::fromUtf8(number));
    FrmHPTJ& w = ui::form<FrmHPTJ>();
    w.show();
    EXPECT_EQ(w.detailFrames->currentWidget(), w.FraMxbTj);
    w.cmdMX_Click(0);
    ASSERT_EQ(w.detailFrames->currentWidget(), w.FraMXJG);
    ASSERT_EQ(w.Grid->rows(), 4);
    EXPECT_EQ(w.LZR->text(), QStringLiteral("300"));

    // Rows 3 up to 2: the end of the selection above the current row.
    w.Grid->setRow(3);
    // setRow comes first and setRowSel then stretches the selection upwards, so its end is smaller
    // than its start.
    w.Grid->setRowSel(2);
    // Puts rows 3 and 2 on the print list, starting from the current row. The double click on row
    // 3 then meets an entry already there, while the one on row 1 adds a third.
    w.cmdMXBPri_Click(0);
    w.Grid->setRow(3);
    w.Grid_DblClick();
    w.Grid->setRow(1);
    w.Grid_DblClick();
    EXPECT_EQ(FrmHPTJ::listEntries(*w.MXBPriList),
              (QStringList{w.Grid->textMatrix(3, 0), w.Grid->textMatrix(2, 0), w.Grid->textMatrix(1, 0)}));
    EXPECT_EQ(dialogs.texts(), QStringList{"打印项已存在"});

    dialogs.clearShown();
    // The grid was filled before this change and still lists HP-2 as it was, so the action has to
    // look at the stored state.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE HuiPiao SET cState = ? WHERE HuiPiaoHM = 'HP-2'"), {kDiscounted});
    w.CKWDQ->setChecked(true);
    w.cmdJFZT_Click();
    ASSERT_EQ(dialogs.texts().size(), 2);
    EXPECT_TRUE(dialogs.texts().at(0).endsWith(QStringLiteral("汇票号码为 HP-2 已经 贴现")));
    EXPECT_EQ(dialogs.texts().at(1), QStringLiteral("没有找到相关记录"));
    // One refused draft does not stop the others: HP-1 and HP-3 are marked, and HP-2 is named in a
    // message and keeps its discounted state.
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM HuiPiao WHERE cState = '解付在途'")), 2);
    EXPECT_EQ(w.MXBPriList->count(), 3) << "a query that finds nothing keeps the list";
}

// TEST_P bodies run through an instantiation such as this one, which supplies their parameter
// values.
QM_INSTANTIATE_WIDGET_SUITE(DraftWindowsTest);

} // namespace
} // namespace qm::documents
