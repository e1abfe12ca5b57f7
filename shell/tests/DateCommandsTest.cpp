// 资金日报 ran for the date its box held before when 确定 came by a click or Alt+E while the box
// held 2026-02-30 typed: the command read the date before the box was left. In every window with
// a date box, no command that acts on the date starts while the box names no day: each of its
// buttons and toolbar buttons clicked, each Alt key of a button and Enter meet the box's refusal,
// and the typed text, the box's date and the window stay as they were. The commands that only
// discard or close start all the same: 凭证录入 held a bad date with no way out, 取消 and Alt+C
// refused as 保存 was, 关闭 disabled while entering and no ×.

#include "ShellFixture.h"
#include "WindowWalk.h"

#include "platform/testing/ModalWatchdog.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/FrmBack.h"
#include "shell/ListBarKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

using namespace qm;
using namespace qm::shell;

namespace {
// Named apart from the other shell tests' helpers, which a unity build puts beside these.
namespace dates {

using test::pressCommand;

struct Row {
    const char* name;
    test::WindowWay way;
    // The command that opens the window's date boxes to typing (its edit state), where they are
    // closed until then.
    const char* entry = nullptr;
    // The commands that only discard or close, by caption, in the order tried: each starts whatever
    // the box holds, by its Alt key where its caption underlines a letter, then by its click, the
    // date typed again before each. One that leaves the window ends the walk.
    std::vector<const char*> waysOut = {};
};

bool isWayOut(const Row& row, const QString& caption)
{
    return std::any_of(row.waysOut.cbegin(), row.waysOut.cend(),
                       [&caption](const char* way) { return test::plainCaption(caption) == QString::fromUtf8(way); });
}

// The buttons of the window a user can press, its toolbars' among them; the date box's own not.
QList<QAbstractButton*> commands(QWidget& window, const QWidget& box)
{
    QList<QAbstractButton*> found;
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && !box.isAncestorOf(b))
            found.append(b);
    return found;
}

ui::DateBox* openDateBox(QWidget& window)
{
    for (ui::DateBox* box : window.findChildren<ui::DateBox*>())
        if (box->isVisible() && box->isEnabled())
            return box;
    return nullptr;
}

bool stillShown(const QPointer<QWidget>& window)
{
    const QWidget* w = window.data();
    return w != nullptr && w->isVisible();
}

QString shownText(const QDateEdit& box)
{
    return box.findChild<QLineEdit*>()->text();
}

// After one way of starting a command: the refusal alone, the typed text and the box's date kept,
// the keyboard in the box.
void expectRefused(ui::DateBox& box, const QDate& held, qm::testing::ScriptedDialogs& dialogs, const QString& way)
{
    SCOPED_TRACE(way.toStdString());
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.texts(), QStringList{ui::DateBox::refusal(QStringLiteral("2026-02-30"))});
    EXPECT_EQ(shownText(box), QStringLiteral("2026-02-30"));
    EXPECT_EQ(box.date().toString(Qt::ISODate), held.toString(Qt::ISODate));
    EXPECT_TRUE(box.hasFocus());
    dialogs.clearShown();
}

// The window's first date box open to typing (its entry made where the row has one) holding
// 2026-02-30 typed, the keyboard in it; nullptr when there is none.
ui::DateBox* typeNoDay(QWidget& window, const Row& row)
{
    ui::DateBox* box = openDateBox(window);
    if (!box && row.entry) {
        EXPECT_TRUE(pressCommand(window, QString::fromUtf8(row.entry))) << "no command " << row.entry;
        QCoreApplication::processEvents();
        box = openDateBox(window);
    }
    if (!box)
        return nullptr;
    window.window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.window()));
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget()); frame && frame->mdiArea())
        frame->mdiArea()->setActiveSubWindow(frame);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("2026-02-30"));
    EXPECT_EQ(shownText(*box), QStringLiteral("2026-02-30")) << box->objectName().toStdString();
    return box;
}

// The widget a click on `command` goes to: the button, or the toolbar button of an action.
QWidget* clickTarget(QObject& command)
{
    if (auto* action = qobject_cast<QAction*>(&command))
        for (QObject* o : action->associatedObjects())
            if (auto* tool = qobject_cast<QToolButton*>(o); tool && tool->isVisible())
                return tool;
    return qobject_cast<QWidget*>(&command);
}

QString captionOf(const QObject& command)
{
    if (const auto* action = qobject_cast<const QAction*>(&command))
        return action->text();
    return static_cast<const QAbstractButton&>(command).text();
}

// Each way out by its key and its click: no refusal, and the window left or the box no longer
// holding the text to be put right (a date shown again, or the box closed to typing).
// Whether the date box let its impossible date go: closed, hidden, disabled or holding another text.
bool released(const QPointer<ui::DateBox>& box)
{
    const ui::DateBox* const held = box.data();
    if (held == nullptr)
        return true;
    return !held->isVisible() || !held->isEnabled() || shownText(*held) != QStringLiteral("2026-02-30");
}

void leaveByWaysOut(QWidget& window, const Row& row, qm::testing::ScriptedDialogs& dialogs)
{
    const QPointer<QWidget> shown(&window);
    for (const char* way : row.waysOut) {
        for (const bool byKey : {true, false}) {
            if (!stillShown(shown))
                return;
            const QPointer<ui::DateBox> box = typeNoDay(window, row);
            ASSERT_TRUE(box) << "no date box open to typing before " << way;
            QObject* command = test::enabledCommand(window, QString::fromUtf8(way));
            ASSERT_NE(command, nullptr) << "no command " << way;
            const QKeySequence mnemonic = QKeySequence::mnemonic(captionOf(*command));
            if (byKey && mnemonic.isEmpty())
                continue;
            const QString how = QString::fromUtf8(way) + (byKey ? u' ' + mnemonic.toString() : QStringLiteral(" click"));
            SCOPED_TRACE(how.toStdString());
            dialogs.clearShown();
            if (byKey)
                QTest::keySequence(box, mnemonic);
            else
                QTest::mouseClick(clickTarget(*command), Qt::LeftButton);
            QTest::qWait(150); // a button pressed by its key shows itself pressed before it clicks
            EXPECT_FALSE(dialogs.texts().contains(ui::DateBox::refusal(QStringLiteral("2026-02-30"))))
                << dialogs.texts().join(u'|').toStdString();
            EXPECT_TRUE(!stillShown(shown) || released(box)) << "still held after " << how.toStdString();
        }
    }
}

void checkCommandsWait(QWidget& window, const Row& row, qm::testing::ScriptedDialogs& dialogs)
{
    ui::DateBox* box = typeNoDay(window, row);
    ASSERT_NE(box, nullptr) << "no date box open to typing";
    ASSERT_EQ(shownText(*box), QStringLiteral("2026-02-30"));
    const QPointer<QWidget> shown(&window);
    // What the box held when the typing stopped (the month typed over may have moved it).
    const QDate held = box->date();
    dialogs.clearShown();
    const QList<QAbstractButton*> buttons = commands(window, *box);
    for (QAbstractButton* button : buttons) {
        const QString name = button->objectName() + u' ' + button->text();
        const auto* tool = qobject_cast<QToolButton*>(button);
        if (isWayOut(row, tool && tool->defaultAction() ? tool->defaultAction()->text() : button->text()))
            continue;
        QTest::mouseClick(button, Qt::LeftButton);
        expectRefused(*box, held, dialogs, QStringLiteral("click on ") + name);
        ASSERT_TRUE(stillShown(shown)) << "closed by " << name.toStdString();
        const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
        if (mnemonic.isEmpty())
            continue;
        QTest::keySequence(box, mnemonic);
        QTest::qWait(150); // a button pressed by its key shows itself pressed before it clicks
        expectRefused(*box, held, dialogs, mnemonic.toString());
        ASSERT_TRUE(stillShown(shown)) << "closed by " << mnemonic.toString().toStdString();
    }
    QTest::keyClick(box, Qt::Key_Return);
    expectRefused(*box, held, dialogs, QStringLiteral("Enter"));
    leaveByWaysOut(window, row, dialogs);
}

const std::vector<Row>& rows()
{
    const auto cw = &ListBarKeys::finance;
    const auto yw = &ListBarKeys::business;
    static const std::vector<Row> table{
        {"资金日报", {cw, "mnuZJRBch", {}, "FrmZJRBCx"}, nullptr, {"取消"}},
        {"现金日记账", {cw, "mnuXJRJZch", {}, "FrmXJRJZCX"}, "按日查", {"取消"}},
        {"凭证查询", {cw, "mnuCXPZch", {}, "Frmpzcx"}, "日期", {"取消"}},
        {"凭证审核", {cw, "mnuPzshch", {}, "FrmCerShengHeQuery"}, "日期范围", {"取消"}},
        {"凭证录入", {cw, "mnuLrpzch", {}, "frmCerInput"}, "增加", {"取消"}},
        {"结转凭证生成", {cw, "mnuZZSCch", {}, "FrmCerCreate"}, nullptr, {"取消"}},
        {"模板生成凭证", {cw, "mnuPZMBSCch", {}, "FrmCerGetTemp"}, nullptr, {"关闭"}},
        {"银行对账单", {cw, "mnuBankDzdch", {{"FrmYHCateSelect", "确定"}}, "frmYHDZDInput"}, "增加", {"取消"}},
        {"汇票登记", {cw, "mnuHPDJch", {}, "FrmHPDJ"}, "增加", {"取消"}},
        {"收据登记", {cw, "mnuSJDJch", {}, "frmSJDJ"}, "增加", {"取消"}},
        {"承兑汇票入库", {cw, "mnuCDRKch", {}, "FrmChenDuiRK"}, "增加", {"取消", "关闭"}},
        {"承兑查询", {cw, "mnuCDQuerych", {}, "FrmChenDuiQuery"}, "出票日期", {"关闭"}},
        {"外部凭证管理", {cw, "mnuWbpzch", {}, "FrmWBPZ"}, nullptr, {"返回"}},
        {"资产卡片", {cw, "mnuGDZCLRch", {{"FrmGDZCbzdj", "增加"}}, "FrmGDZCbzdjAdd"}, nullptr, {"关闭"}},
        {"固定资产凭证", {cw, "mnuGDZCPZch", {}, "FrmGDZCpingz"}, "日期", {"关闭"}},
        {"计提折旧", {cw, "mnuJTZJch", {}, "FrmGDZCzhejiu"}, "折旧日期", {"关闭"}},
        {"收款确认", {yw, "mnuSKQRch", {}, "FrmSJQR"}, nullptr, {"关闭"}},
    };
    return table;
}

} // namespace dates

class DateCommandsTest : public test::DemoMainWindowTest {
protected:
    void SetUp() override { setUpDemo(false); }
};

} // namespace

TEST_P(DateCommandsTest, NoCommandStartsWhileADateBoxNamesNoDay)
{
    qm::testing::ModalWatchdog watchdog(std::chrono::seconds(10));
    for (const dates::Row& row : dates::rows()) {
        SCOPED_TRACE(row.name);
        qm::testing::ScriptedDialogs dialogs;
        test::WindowWalk(row.way, [&](QWidget& window) { dates::checkCommandsWait(window, row, dialogs); }).run(*m_main);
        ui::WindowRegistry::instance().unloadAllBut<FrmBack>();
        test::deleteUnloaded();
    }
}

QM_INSTANTIATE_ENGINES(DateCommandsTest);
