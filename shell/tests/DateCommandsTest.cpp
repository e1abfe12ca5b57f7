// 资金日报 ran for the date its box held before when 确定 came by a click or Alt+E while the box
// held 2026-02-30 typed: the command read the date before the box was left. In every window with
// a date box, no command starts while the box names no day: each of its buttons and toolbar
// buttons clicked, each Alt key of a button and Enter meet the box's refusal, and the typed text,
// the box's date and the window stay as they were.

#include "ShellFixture.h"

#include "platform/testing/ModalWatchdog.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/FrmBack.h"
#include "shell/ListBarKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

using namespace qm;
using namespace qm::shell;

namespace {
// Named apart from the other shell tests' helpers, which a unity build puts beside these.
namespace dates {

using test::pressCommand;
using test::shownWindow;

// A window passed on the way, left through one of its commands.
struct Pass {
    const char* window;
    const char* command;
};

struct Row {
    const char* name;
    const std::vector<KeyEntry>& (*bar)();
    const char* key;
    std::vector<Pass> via;
    const char* window;
    // The command that opens the window's date boxes to typing (its edit state), where they are
    // closed until then.
    const char* entry = nullptr;
    // The question the window asks when the entry is given up with it.
    const char* question = nullptr;
};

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

void checkCommandsWait(QWidget& window, const Row& row, qm::testing::ScriptedDialogs& dialogs)
{
    if (row.entry) {
        ASSERT_TRUE(pressCommand(window, QString::fromUtf8(row.entry))) << "no command " << row.entry;
        QCoreApplication::processEvents();
    }
    ui::DateBox* box = openDateBox(window);
    ASSERT_NE(box, nullptr) << "no date box open to typing";
    const QPointer<QWidget> shown(&window);
    window.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.window()));
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget()); frame && frame->mdiArea())
        frame->mdiArea()->setActiveSubWindow(frame);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("2026-02-30"));
    ASSERT_EQ(shownText(*box), QStringLiteral("2026-02-30")) << box->objectName().toStdString();
    // What the box held when the typing stopped (the month typed over may have moved it).
    const QDate held = box->date();
    dialogs.clearShown();
    const QList<QAbstractButton*> buttons = commands(window, *box);
    for (QAbstractButton* button : buttons) {
        const QString name = button->objectName() + u' ' + button->text();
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
    box->setDate(held);
}

// Walks a row: the windows on the way through their commands, then the checks on the window of
// the row, which is then hidden (a modal one's loop ends with it). Modal windows are handled from
// a timer while the command that showed them waits.
class RowWalk {
public:
    RowWalk(const Row& row, qm::testing::ScriptedDialogs& dialogs) : m_row(row), m_dialogs(dialogs)
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    }

    void run(MDIMain& main)
    {
        m_timer.start();
        ListBarKeys::run(m_row.bar(), QString::fromLatin1(m_row.key), main);
        for (int i = 0; i < 200 && !m_done; ++i)
            QTest::qWait(10);
        m_timer.stop();
        EXPECT_TRUE(m_done) << "not reached: " << (m_next < m_row.via.size() ? m_row.via.at(m_next).window : m_row.window);
    }

private:
    void poll()
    {
        if (m_busy || m_done)
            return;
        const bool passing = m_next < m_row.via.size();
        QWidget* window = shownWindow(QString::fromLatin1(passing ? m_row.via.at(m_next).window : m_row.window));
        if (!window || (QApplication::activeModalWidget() && QApplication::activeModalWidget() != window))
            return;
        m_busy = true;
        // Run from the event loop, not inside this timer's own handler, so that a modal window the
        // step shows is still seen by the next polls.
        QTimer::singleShot(0, window, [this, window, passing] {
            if (passing) {
                const QString caption = QString::fromUtf8(m_row.via.at(m_next).command);
                ++m_next;
                m_busy = false;
                EXPECT_TRUE(pressCommand(*window, caption)) << "no command " << caption.toStdString();
                return;
            }
            checkCommandsWait(*window, m_row, m_dialogs);
            m_done = true;
            if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
                frame->hide();
            window->hide();
        });
    }

    const Row& m_row;
    qm::testing::ScriptedDialogs& m_dialogs;
    QTimer m_timer;
    std::size_t m_next = 0;
    bool m_busy = false;
    bool m_done = false;
};

const std::vector<Row>& rows()
{
    const auto cw = &ListBarKeys::finance;
    const auto yw = &ListBarKeys::business;
    static const std::vector<Row> table{
        {"资金日报", cw, "mnuZJRBch", {}, "FrmZJRBCx"},
        {"现金日记账", cw, "mnuXJRJZch", {}, "FrmXJRJZCX", "按日查"},
        {"凭证查询", cw, "mnuCXPZch", {}, "Frmpzcx", "日期"},
        {"凭证审核", cw, "mnuPzshch", {}, "FrmCerShengHeQuery", "日期范围"},
        {"凭证录入", cw, "mnuLrpzch", {}, "frmCerInput", "增加", "中有尚未保存的内容，确实要放弃吗？"},
        {"结转凭证生成", cw, "mnuZZSCch", {}, "FrmCerCreate"},
        {"模板生成凭证", cw, "mnuPZMBSCch", {}, "FrmCerGetTemp"},
        {"银行对账单", cw, "mnuBankDzdch", {{"FrmYHCateSelect", "确定"}}, "frmYHDZDInput", "增加"},
        {"汇票登记", cw, "mnuHPDJch", {}, "FrmHPDJ", "增加"},
        {"收据登记", cw, "mnuSJDJch", {}, "frmSJDJ", "增加"},
        {"承兑汇票入库", cw, "mnuCDRKch", {}, "FrmChenDuiRK", "增加"},
        {"承兑查询", cw, "mnuCDQuerych", {}, "FrmChenDuiQuery", "出票日期"},
        {"外部凭证管理", cw, "mnuWbpzch", {}, "FrmWBPZ"},
        {"资产卡片", cw, "mnuGDZCLRch", {{"FrmGDZCbzdj", "增加"}}, "FrmGDZCbzdjAdd"},
        {"固定资产凭证", cw, "mnuGDZCPZch", {}, "FrmGDZCpingz", "日期"},
        {"计提折旧", cw, "mnuJTZJch", {}, "FrmGDZCzhejiu", "折旧日期"},
        {"收款确认", yw, "mnuSKQRch", {}, "FrmSJQR"},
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
        dates::RowWalk(row, dialogs).run(*m_main);
        if (row.question)
            dialogs.answer(ui::Answer::Yes, QString::fromUtf8(row.question));
        ui::WindowRegistry::instance().unloadAllBut<FrmBack>();
        test::deleteUnloaded();
    }
}

QM_INSTANTIATE_ENGINES(DateCommandsTest);
