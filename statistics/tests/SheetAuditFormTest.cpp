/*
 * Tests the window that audits report sheets, from the list of one type's sheets to the audit
 * marks in sldgjichubiaoMaster. Checks shared with other audit windows come from AuditFormChecks;
 * family() gives them the table, a way to insert rows and access to this window. The tests written
 * out here cover what is special to sheets: types, layouts, the jump and the opener. The listed
 * type comes from the static iBaoBiaoBianhao, set before the window opens. Modal dialogs are
 * operated by zero timers that are queued before the call that opens them.
 */
#include "core/SignInContext.h"
#include "platform/testing/LockedWrites.h"
#include "common/tests/AuditFormChecks.h"
#include "common/tests/AuditMarks.h"
#include "platform/testing/EnabledStates.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/WindowRegistry.h"
#include "statistics/SheetAuditWindow.h"
#include "statistics/audit/frmjichuBBShengHe.h"
#include "statistics/entry/FrmBBInputJump.h"
#include "statistics/entry/FrmSupportBB.h"
#include "statistics/sheet/hhJCTJB.h"
#include "statistics/tests/SheetControlFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qm::statistics {
namespace {

using common::AuditRow;

// The auditor "demo" (演示); mixed types T1 and T2.
class SheetAuditFormTest : public common::testing::AuditFormChecks<testing::SheetControlTest> {
protected:
    // The chosen type is a static member and outlives a test, so it is set back to T1 each time;
    // later tests assign other types to it. The base set-up runs first because addType needs its
    // database.
    void SetUp() override
    {
        AuditFormChecks::SetUp();
        addType(QStringLiteral("T1"), 3);
        addType(QStringLiteral("T2"), 3);
        frmjichuBBShengHe::iBaoBiaoBianhao = QStringLiteral("T1");
    }

    // A sheet made by "M[甲]" on 2024-03-<key>, audited on 2024-01-05 when it has an auditor.
    void sheet(int key, const char* type, const char* number, const char* auditor = nullptr)
    {
        // The key doubles as the day in March, so key 3 is dated 2024-03-03 and keys must stay
        // within 1 to 31. Without an auditor ShengHe is 0, and the auditor and audit date are
        // NULL.
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO sldgjichubiaoMaster (AutoNum, code, BianHao, BaobiaoDate, LoginUser, "
                           "ShengHe, ShengHeRen, ShengHeDate) VALUES (?, ?, ?, ?, 'M[甲]', ?, ?, ?)"),
            {key, QString::fromLatin1(type), QString::fromLatin1(number), QDate(2024, 3, key), auditor ? 1 : 0,
             auditor ? QVariant(QString::fromUtf8(auditor)) : QVariant(), auditor ? QVariant(QDate(2024, 1, 5)) : QVariant()});
    }
    // "1|demo[演示]|<date>" of a sheet.
    QString marks(int key) { return common::testing::auditMarks(db(), QStringLiteral("sldgjichubiaoMaster"), key); }
    static frmjichuBBShengHe& open() { return ui::form<frmjichuBBShengHe>(); }
    static QString shown(frmjichuBBShengHe& f) { return box(*f.hhJCTJB1, "LblPiaojuH"); }
    // Calls the handler itself, so a command can be sent whether or not its button is enabled.
    static void press(frmjichuBBShengHe& f, const char* key) { f.Toolbar_ButtonClick(QString::fromLatin1(key)); }
    // The sheets of type T1.
    common::testing::AuditFamily family()
    {
        // The shared checks know only the AuditListForm base. The casts back to frmjichuBBShengHe
        // hold because the opener in this same family returns that class.
        return {QStringLiteral("报表"), QStringLiteral("sldgjichubiaoMaster"),
                [this](int key, const QString& number, const QString& auditor) {
                    // The named variable keeps the UTF-8 bytes alive while sheet() reads them
                    // through a pointer. An empty auditor is passed as a null pointer, meaning
                    // unaudited; a pointer to an empty string would mark the sheet audited.
                    const QByteArray by = auditor.toUtf8();
                    sheet(key, "T1", number.toLatin1().constData(), auditor.isEmpty() ? nullptr : by.constData());
                },
                []() -> common::AuditListForm& { return open(); },
                [](common::AuditListForm& f) { return shown(static_cast<frmjichuBBShengHe&>(f)); },
                [](common::AuditListForm& f) { return static_cast<frmjichuBBShengHe&>(f).hhJCTJB1->SHR(); },
                // "错误" + number + ":" + description, no blank between them.
                QRegularExpression(QStringLiteral("^错误-?\\d+:(?=\\S).*refused"))};
    }
    // Picks `number` in the jump dialog once it shows, and confirms.
    static void jumpTo(const QString& number)
    {
        // The jump dialog runs its own event loop inside the click that opens it, so the timer
        // must be queued before that click and fires within the loop. The number is captured by
        // value because jumpTo has returned by then.
        QTimer::singleShot(0, [number] {
            FrmBBInputJump& j = ui::form<FrmBBInputJump>();
            EXPECT_EQ(j.windowTitle(), QStringLiteral("报表审核查询跳转"));
            const int index = j.PJ_XZ->findText(number);
            ASSERT_GE(index, 0) << number.toStdString();
            j.PJ_XZ->setCurrentIndex(index);
            // setCurrentIndex does not emit the combo box's activated signal, which Qt keeps for a
            // choice by the user, so the handler is called directly.
            j.PJ_XZ_Click(index);
            j.Command1[0]->click();
        });
    }
};

TEST_P(SheetAuditFormTest, StartsOnTheLastListedSheetOrWithEverythingOff)
{
    {
        SCOPED_TRACE("empty list");
        // Runs before any sheet is inserted, as the check needs an empty list.
        expectAnEmptyListTurnsEverythingOff(family());
        EXPECT_EQ(open().windowTitle(), QStringLiteral("基础报表审核"));
        ui::unload<frmjichuBBShengHe>();
        // No event loop is running here, so the deferred deletion is delivered by hand. The next
        // open() then builds a new window that reads the sheets inserted below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    {
        SCOPED_TRACE("three sheets, one of another type");
        sheet(1, "T1", "S1");
        sheet(2, "T1", "S2");
        sheet(3, "T2", "X3");
        dialogs.clearShown();
        // Emptied so that the value checked below can only have been set after this point, by the
        // opening or the activation.
        gMasterTable.clear();
        frmjichuBBShengHe& f = open();
        QEvent activate(QEvent::WindowActivate);
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack.
        QApplication::sendEvent(&f, &activate);
        // One digit per move button. On the last sheet, buttons 0 and 1 lead back and are on, 2
        // and 3 are off, and 4, the jump, stays on.
        EXPECT_EQ(moves(f), QStringLiteral("11001"));
        EXPECT_EQ(commands(f), QStringLiteral("1110"));
        // S2 is the last sheet of T1. X3 has a later date but belongs to T2, so it is not listed.
        EXPECT_EQ(shown(f), QStringLiteral("S2"));
        EXPECT_EQ(f.rows().size(), 2);
        EXPECT_EQ(f.hhJCTJB1->Mbbh(), QStringLiteral("T1"));
        EXPECT_EQ(gMasterTable, QStringLiteral("sldgjichubiaoMaster"));
        EXPECT_EQ(gChildTable, QStringLiteral("sldgjichubiaoChild"));
        // The control in audit mode: the title marked, the template hidden, the date locked.
        EXPECT_EQ(label(*f.hhJCTJB1, "LblpzBT"), QStringLiteral("工业表T1(审核)"));
        EXPECT_TRUE(part<QToolButton>(*f.hhJCTJB1, QStringLiteral("UComMB")).isHidden());
        EXPECT_FALSE(part<QDateEdit>(*f.hhJCTJB1, QStringLiteral("DTPzdrq")).isEnabled());
        const QStringList tips{f.button(QStringLiteral("sh"))->toolTip(), f.button(QStringLiteral("zd"))->toolTip(),
                               f.CHKAuto->toolTip()};
        EXPECT_EQ(tips, (QStringList{"审核当前单据", "自动批量审核(取消)", "自动审核(取消)当前所选范围之内的所有凭证"}));
        // These two commands must do nothing here: the button states stay the same and no message
        // appears.
        press(f, "bc");
        press(f, "cx");
        EXPECT_EQ(commands(f), QStringLiteral("1110"));
        EXPECT_TRUE(dialogs.texts().isEmpty());
    }
}

TEST_P(SheetAuditFormTest, NavigationFollowsTheButtonTable)
{
    expectNavigationFollowsTheButtonTable(family());
    frmjichuBBShengHe& f = open();
    // SetBaoBiaoID looks for the key at the start of its text; 0 or none stands on the last sheet.
    struct Wanted {
        const char* id;
        const char* shown;
        const char* buttons;
    };
    // The text "1 号" yields key 1 and finds N1. Key 9 is not listed and "N1" does not start with a
    // digit, so both end on the last sheet, N3. A sheet found by its key has all five buttons on,
    // even N1.
    const Wanted wanted[] = {
        {"2", "N2", "11111"}, {"1 号", "N1", "11111"}, {"9", "N3", "11001"}, {"N1", "N3", "11001"}, {"0", "N3", "11001"}};
    for (const Wanted& w : wanted) {
        SCOPED_TRACE(w.id);
        // Each case starts from the first sheet, so that standing on N3 afterwards is the work of
        // the call and not left over from the case before.
        f.MoveCMD[0]->click();
        f.SetBaoBiaoID(QString::fromUtf8(w.id), false);
        EXPECT_EQ(shown(f), QString::fromLatin1(w.shown));
        EXPECT_EQ(moves(f), QString::fromLatin1(w.buttons));
    }
}

TEST_P(SheetAuditFormTest, AOneSheetListKeepsItsSheetOnEveryMove)
{
    sheet(1, "T1", "S1");
    frmjichuBBShengHe& f = open();
    EXPECT_EQ(moves(f), QStringLiteral("11001"));
    f.MoveCMD[1]->click();
    EXPECT_EQ(shown(f), QStringLiteral("S1"));
    // The only sheet is both first and last, so the buttons follow the direction of the last move:
    // going back gives 00111, going forward gives 11001.
    EXPECT_EQ(moves(f), QStringLiteral("00111"));
    f.MoveCMD[2]->click();
    EXPECT_EQ(shown(f), QStringLiteral("S1"));
    EXPECT_EQ(moves(f), QStringLiteral("11001"));
}

TEST_P(SheetAuditFormTest, SingleAuditAndCancelWriteTheShownSheet)
{
    expectSingleAuditAndCancelWriteTheShownRecord(family());
}

// The jump offers every type's sheets: the one chosen is shown and becomes the row the commands
// act on, its type's sheets listed.
TEST_P(SheetAuditFormTest, AJumpToAnotherTypesSheetListsThatTypeAndAuditsTheSheetShown)
{
    sheet(1, "T1", "S1");
    sheet(2, "T1", "S2");
    sheet(3, "T2", "X3");
    sheet(4, "T2", "X4");
    frmjichuBBShengHe& f = open();
    // Queued before the click on the next line, which returns only after the dialog has closed.
    jumpTo(QStringLiteral("X3"));
    f.MoveCMD[4]->click();
    EXPECT_FALSE(ui::isLoaded<FrmBBInputJump>());
    EXPECT_EQ(f.listedType(), QStringLiteral("T2"));
    EXPECT_EQ(f.hhJCTJB1->Mbbh(), QStringLiteral("T2"));
    EXPECT_EQ(label(*f.hhJCTJB1, "LblpzBT"), QStringLiteral("工业表T2(审核)"));
    EXPECT_EQ(shown(f), QStringLiteral("X3"));
    EXPECT_EQ(f.currentRow()->autoNum, 3);
    // X3 is the first of the two T2 sheets, so the moves back are off while X4 can still be
    // reached.
    EXPECT_EQ(moves(f), QStringLiteral("00111"));
    press(f, "sh");
    EXPECT_EQ(marks(3), QStringLiteral("1|demo[演示]|") + today());
    // Sheet 2 was on show before the jump. It must stay unaudited, which proves that the command
    // followed the jump to sheet 3.
    EXPECT_EQ(marks(2), QStringLiteral("0|null|null"));
    f.MoveCMD[3]->click();
    EXPECT_EQ(shown(f), QStringLiteral("X4"));

    // Back to a listed sheet of the first type, and a jump given up.
    jumpTo(QStringLiteral("S1"));
    f.MoveCMD[4]->click();
    EXPECT_EQ(f.listedType(), QStringLiteral("T1"));
    EXPECT_EQ(shown(f), QStringLiteral("S1"));
    // Command1[1] gives the jump up, so the type, the sheet and the current row must all stay as
    // they were.
    QTimer::singleShot(0, [] { ui::form<FrmBBInputJump>().Command1[1]->click(); });
    f.MoveCMD[4]->click();
    EXPECT_EQ(shown(f), QStringLiteral("S1"));
    EXPECT_EQ(f.currentRow()->autoNum, 1);
}

// Unticked, the batch audit says what the sheets' window says and writes nothing.
TEST_P(SheetAuditFormTest, AnUntickedBatchAuditWritesNothing)
{
    sheet(1, "T1", "S1");
    frmjichuBBShengHe& f = open();
    // Nothing is ticked before this press, which is what makes it the refused case.
    press(f, "zd");
    EXPECT_EQ(dialogs.texts(), QStringList{"审核中，有未审核通过的报表，请查看信息表!"});
    EXPECT_EQ(marks(1), QStringLiteral("0|null|null"));
}

TEST_P(SheetAuditFormTest, TheBatchAuditShowsTheLastSheetWithItsNewMark)
{
    expectTheBatchAuditShowsTheLastRecordWithItsNewMark(family());
}

TEST_P(SheetAuditFormTest, ABatchSaysHowManySheetsAnotherUserChangedMeanwhile)
{
    expectABatchSaysHowManyRecordsAnotherUserChangedMeanwhile(family());
}

TEST_P(SheetAuditFormTest, TheBatchCancelAsksAndReportsAndClearsTheDates)
{
    expectTheBatchCancelAsksReportsAndClearsTheDates(family());
}

TEST_P(SheetAuditFormTest, AFailedBatchWritesNothingAndReportsNoCompletion)
{
    // For the error text, family() supplies a pattern that wants an optionally negative number, a
    // colon and then text without a blank between: "错误-1:x refused" matches, "错误-1: x refused"
    // does not.
    expectAFailedBatchWritesNothingAndReportsNoCompletion(family());
}

// Whatever the layout of its type, a sheet is shown on the mixed control in its type's own layout.
TEST_P(SheetAuditFormTest, FixedAndFreeSheetsShowInTheirOwnLayout)
{
    // The second argument selects the layout: 1 is expected in GdMxGrid and 2 in ZYMxGrid. SetUp
    // gives 3, the mixed layout, to T1 and T2.
    addType(QStringLiteral("F1"), 1);
    addType(QStringLiteral("Z2"), 2);
    sheet(1, "F1", "F-1");
    addLine(1, 1, 1, QStringLiteral("煤"), 15, {3, 4, 5, 6});
    addLine(1, 1, 2, QStringLiteral("电"), 15, {1, 2, 3, 4});
    sheet(2, "Z2", "Z-2");
    addLine(2, 0, 1, QStringLiteral("水"), 15, {7, 8, 9, 10});
    struct Case {
        const char* type;
        const char* number;
        const char* visibleGrid;
        const char* hiddenGrid;
        QStringList names;
    };
    const Case cases[] = {{"F1", "F-1", "GdMxGrid", "ZYMxGrid", {"煤", "电"}}, {"Z2", "Z-2", "ZYMxGrid", "GdMxGrid", {"水"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Set before open(), since the new window takes its type from here.
        frmjichuBBShengHe::iBaoBiaoBianhao = QString::fromLatin1(c.type);
        frmjichuBBShengHe& f = open();
        ui::show(f);
        EXPECT_EQ(shown(f), QString::fromLatin1(c.number));
        // isHidden reports whether the grid itself was hidden, so exactly one of the two grids
        // must be left showing for the type.
        EXPECT_FALSE(grid(*f.hhJCTJB1, c.visibleGrid).isHidden());
        EXPECT_TRUE(grid(*f.hhJCTJB1, c.hiddenGrid).isHidden());
        EXPECT_EQ(column(grid(*f.hhJCTJB1, c.visibleGrid), 0), c.names);
        EXPECT_EQ(label(*f.hhJCTJB1, "LblpzBT"), QStringLiteral("工业表%1(审核)").arg(QString::fromLatin1(c.type)));
        // Unloading and delivering the deferred deletion makes the next case start with a new
        // window instead of the one built for the previous type.
        ui::unload(f);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The list-bar key: the type picker, then the form of the chosen type, modal and unloaded after;
// the picker stays loaded. Without a choice no form opens.
TEST_P(SheetAuditFormTest, TheOpenerShowsThePickerThenTheChosenTypesSheets)
{
    // The only sheet belongs to T2 while the static type is T1, so X1 can appear only if the
    // picker's choice replaces the old type.
    sheet(1, "T2", "X1");
    frmjichuBBShengHe::iBaoBiaoBianhao = QStringLiteral("T1");
    // The picker blocks openSheetAudit, so the timer that closes it has to be waiting beforehand.
    QTimer::singleShot(0, [] { ui::form<FrmSupportBB>().ToolBar_ButtonClick(QStringLiteral("clo")); });
    openSheetAudit();
    EXPECT_FALSE(ui::isLoaded<frmjichuBBShengHe>());

    // Filled from inside the nested timers. Capturing them by reference works because
    // openSheetAudit returns only after both modal windows have closed, while these locals still
    // exist.
    QString listed;
    QString number;
    QTimer::singleShot(0, [&] {
        FrmSupportBB& p = ui::form<FrmSupportBB>();
        p.Grid->setRow(2);
        ASSERT_EQ(p.chosenCode(), QStringLiteral("T2"));
        p.ToolBar_ButtonClick(QStringLiteral("xz"));
        // Queued after the choice has been made in the picker, so it fires in the event loop of
        // the audit window opened next. Closing that window with gb lets openSheetAudit return.
        QTimer::singleShot(0, [&] {
            frmjichuBBShengHe& f = ui::form<frmjichuBBShengHe>();
            listed = f.listedType();
            number = shown(f);
            EXPECT_TRUE(f.isModal());
            press(f, "gb");
        });
    });
    openSheetAudit();
    EXPECT_EQ(listed, QStringLiteral("T2"));
    EXPECT_EQ(number, QStringLiteral("X1"));
    EXPECT_FALSE(ui::isLoaded<frmjichuBBShengHe>());
    EXPECT_TRUE(ui::isLoaded<FrmSupportBB>());
}

// Runs the suite for the engines the macro supplies.
QM_INSTANTIATE_ENGINES(SheetAuditFormTest);

} // namespace
} // namespace qm::statistics
