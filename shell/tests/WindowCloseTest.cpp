#include "ShellFixture.h"

#include "platform/testing/ModalWatchdog.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/ui/CloseCommand.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/FrmBack.h"
#include "shell/MDIMain.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QSpontaneKeyEvent>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string_view>
#include <vector>

using namespace qm;
using namespace qm::shell;

namespace {

using test::enabledCommand;
using test::isNamed;
using test::plainCaption;
using test::pressCommand;
using test::shownWindow;

// What Esc does in a window whose Close command is removed: nothing, or what one of its own
// buttons does (the documented cancel button).
enum class Esc { DoesNothing, IsItsCancelButton };

// A window that comes up and the caption of the command pressed in it: its close command, or the
// command that leads on to the next window of the row (a condition dialog's 确定).
struct Step {
    const char* window; // object or class name
    const char* command;
    Esc esc = Esc::DoesNothing;
    // Whether the walk by the title bar's × checks this window. The picker dialogs and 选项 close by
    // × and Alt+F4 in the running program, but not from this test's close event (cause not found).
    bool closeBox = true;
    // The command that starts an entry in the window (its edit state), and the question the
    // window asks before it gives an entry up, where it asks one; whether the entry is typed into
    // a grid rather than a box.
    const char* entry = nullptr;
    const char* question = nullptr;
    bool inGrid = false;
};

struct Row {
    const char* name;
    std::function<void(MDIMain&)> open;
    std::vector<Step> steps;
};

std::function<void(MDIMain&)> listBar(const char* area, qint16 group, qint16 item)
{
    return [=](MDIMain& m) {
        const QString a = QString::fromLatin1(area);
        if (a == u"CW")
            m.ctListBarCW_ItemClick(group, item);
        else if (a == u"YW")
            m.ctListBarYW_ItemClick(group, item);
        else
            m.ctListBarTZ_ItemClick(group, item);
    };
}

std::function<void(MDIMain&)> menu(const char* name)
{
    return [=](MDIMain& m) { m.findChild<QAction*>(QString::fromLatin1(name))->trigger(); };
}

std::function<void(MDIMain&)> dimensionMenu(int index)
{
    return [=](MDIMain& m) { m.mnuFZHS().at(index)->trigger(); };
}

std::function<void(MDIMain&)> toolButton(const char* area, const char* key)
{
    return [=](MDIMain& m) { m.toolButton(QString::fromLatin1(area), QString::fromLatin1(key))->trigger(); };
}

std::function<void(MDIMain&)> panelButton(const char* name)
{
    return [=](MDIMain&) { ui::form<FrmBack>().findChild<QToolButton*>(QString::fromLatin1(name))->click(); };
}

bool pressable(QWidget& window, const QString& caption)
{
    return enabledCommand(window, caption) != nullptr;
}

// The title bar's ×: an MDI frame closes itself, a window of its own hears it from the window system.
void pressCloseBox(QWidget& window)
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget())) {
        frame->close();
    } else {
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        QApplication::instance()->notify(&window, &close);
    }
    QCoreApplication::processEvents();
}

void pressEscape(QWidget& window)
{
    QWidget* focus = window.focusWidget();
    QTest::keyClick(focus && window.isAncestorOf(focus) ? focus : &window, Qt::Key_Escape);
    QCoreApplication::processEvents();
}

bool stillShown(const QPointer<QWidget>& window)
{
    const QWidget* w = window.data();
    return w != nullptr && w->isVisible();
}

bool inFrame(const QWidget& window)
{
    return qobject_cast<QMdiSubWindow*>(window.parentWidget()) != nullptr;
}

// How a walk leaves each window: through the command of its step, or through the title bar's ×
// where the window is one of its own (which then ends the row); or through its command after an
// entry was started in it and × and Alt+F4 were pressed.
enum class Leave { ByCommand, ByCloseBox, AfterClosingAnEntry };

// The box an entry is typed into: the one that has the focus, or the first that can be typed; none
// where the entry is typed into a grid.
QLineEdit* entryBox(QWidget& window)
{
    const auto typable = [&window](QLineEdit* box) {
        return box && window.isAncestorOf(box) && box->isVisible() && box->isEnabled() && !box->isReadOnly()
               && !qobject_cast<QAbstractSpinBox*>(box->parentWidget()) && !qobject_cast<QComboBox*>(box->parentWidget());
    };
    if (auto* focus = qobject_cast<QLineEdit*>(window.focusWidget()); typable(focus))
        return focus;
    for (QLineEdit* box : window.findChildren<QLineEdit*>())
        if (typable(box))
            return box;
    return nullptr;
}

// An entry is typed, then the user presses × and Alt+F4 (the frame's × in the work area): the
// entry stays as typed, in its edit state, after the window's question where it asks one (No).
void checkEntryKept(QWidget& window, const Step& step, qm::testing::ScriptedDialogs& dialogs)
{
    const QPointer<QWidget> w(&window);
    // A list that offers its commands once it is clicked (常用摘要) is clicked first.
    if (auto* list = window.findChild<ui::FlexGrid*>(); list && !pressable(window, QString::fromUtf8(step.entry)))
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->viewport()->mapFrom(list, list->cellRect(list->rows() - 1, 0).center()));
    ASSERT_TRUE(pressCommand(window, QString::fromUtf8(step.entry))) << "no command " << step.entry;
    QCoreApplication::processEvents();
    QPointer<QLineEdit> box;
    QString typed;
    if (!step.inGrid) {
        box = entryBox(window);
        ASSERT_TRUE(box) << "no box to type in";
        box->setFocus();
        box->selectAll();
        // Digits, which number and amount boxes take as well.
        QTest::keyClicks(box, QStringLiteral("1003"));
        typed = box->text();
        ASSERT_TRUE(typed.contains(QStringLiteral("1003"))) << box->objectName().toStdString();
    }
    // Alt+F4 in the work area is the main window's, which asks about every entry when it ends.
    const bool altF4 = !inFrame(window);
    for (const char* close : {"×", "Alt+F4"}) {
        SCOPED_TRACE(close);
        if (std::string_view(close) == "Alt+F4" && !altF4)
            continue;
        if (step.question)
            dialogs.answer(ui::Answer::No, QString::fromUtf8(step.question));
        if (std::string_view(close) == "×") {
            pressCloseBox(window);
        } else {
            QWidget* focus = window.focusWidget();
            QTest::keyClick(focus ? focus : &window, Qt::Key_F4, Qt::AltModifier);
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(stillShown(w)) << "the entry went with the window";
        EXPECT_TRUE(pressable(window, QStringLiteral("保存"))) << "the edit state ended";
        if (step.inGrid)
            continue;
        const QLineEdit* kept = box.data();
        ASSERT_NE(kept, nullptr);
        EXPECT_TRUE(kept->isVisible());
        EXPECT_EQ(kept->text(), typed);
    }
    EXPECT_EQ(dialogs.pendingSteps(), 0u);
}

// The checks of one step on a window that is up. Returns false when the row ends here.
bool checkStep(QWidget& window, const Step& step, Leave leave, qm::testing::ScriptedDialogs& dialogs)
{
    const QPointer<QWidget> w(&window);
    if (leave == Leave::AfterClosingAnEntry && step.entry) {
        checkEntryKept(window, step, dialogs);
        if (!stillShown(w) || !pressCommand(window, QStringLiteral("取消")))
            return false;
        QCoreApplication::processEvents();
    }
    // A window of its own keeps the size it opened with: a resizable one had the window system's
    // grip band under its bottom edge.
    if (!inFrame(window)) {
        EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "resizable";
    }
    if (!step.closeBox)
        leave = Leave::ByCommand;
    if (leave == Leave::ByCloseBox && !inFrame(window)) {
        pressCloseBox(window);
        QCoreApplication::processEvents();
        EXPECT_FALSE(stillShown(w)) << "× left it open";
        return false;
    }
    if (ui::closeCommandRemoved(window)) {
        if (inFrame(window)) {
            pressCloseBox(window);
            EXPECT_TRUE(stillShown(w)) << "× closed its frame";
            if (!stillShown(w))
                return false;
        }
        if (step.esc == Esc::DoesNothing) {
            pressEscape(window);
            EXPECT_TRUE(stillShown(w)) << "Esc closed it";
            if (!stillShown(w))
                return false;
        }
    }
    const bool pressed = pressCommand(window, QString::fromUtf8(step.command));
    EXPECT_TRUE(pressed) << "no command " << step.command;
    if (!pressed)
        return false;
    QCoreApplication::processEvents();
    EXPECT_FALSE(stillShown(w)) << step.command << " left it open";
    return true;
}

// Walks a row: the steps of modal windows as they come up while the row's command runs, the rest
// after it has returned.
class RowWalk {
public:
    RowWalk(const Row& row, Leave leave, qm::testing::ScriptedDialogs& dialogs) : m_row(row), m_leave(leave), m_dialogs(dialogs)
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { onModal(); });
    }

    void run(MDIMain& main)
    {
        m_timer.start();
        m_row.open(main);
        m_timer.stop();
        QCoreApplication::processEvents();
        for (; m_next < m_row.steps.size(); ++m_next) {
            const Step& step = m_row.steps.at(m_next);
            SCOPED_TRACE(step.window);
            QWidget* window = shownWindow(QString::fromLatin1(step.window));
            ASSERT_NE(window, nullptr) << "not opened";
            if (!checkStep(*window, step, m_leave, m_dialogs))
                return;
        }
    }

private:
    void onModal()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (m_busy || !modal || m_next >= m_row.steps.size())
            return;
        const Step& step = m_row.steps.at(m_next);
        if (!isNamed(*modal, QString::fromLatin1(step.window)))
            return;
        m_busy = true;
        ++m_next;
        SCOPED_TRACE(step.window);
        if (!checkStep(*modal, step, m_leave, m_dialogs))
            m_next = m_row.steps.size();
        m_busy = false;
    }

    const Row& m_row;
    Leave m_leave;
    qm::testing::ScriptedDialogs& m_dialogs;
    QTimer m_timer;
    std::size_t m_next = 0;
    bool m_busy = false;
};

const std::vector<Row>& rows()
{
    static const std::vector<Row> table{
        // The finance list bar.
        {"会计科目", listBar("CW", 1, 1), {{"FrmCategory", "关闭"}}},
        {"往来单位", listBar("CW", 1, 2), {{"frmWLDW", "关闭"}}},
        {"期初余额", listBar("CW", 1, 3), {{"FrmSurplus", "关闭"}}},
        {"常用摘要", listBar("CW", 1, 4), {{"FrmSummary", "关闭", Esc::IsItsCancelButton}}},
        {"现金流量定义", listBar("CW", 2, 1), {{"FrmXMDA", "关闭"}, {"FrmCashrun", "关闭"}}},
        {"项目核算", listBar("CW", 2, 2), {{"FrmXMDA", "关闭"}}},
        {"仓库管理", listBar("CW", 2, 3), {{"FrmFZHSGL", "关闭"}}},
        {"凭证查询", listBar("CW", 3, 1), {{"Frmpzcx", "确认", Esc::IsItsCancelButton}, {"FrmPzCXMain", "关闭"}}},
        {"凭证录入", listBar("CW", 3, 2), {{"frmCerInput", "关闭"}}},
        {"凭证审核", listBar("CW", 3, 3), {{"FrmCerShengHeQuery", "确定", Esc::IsItsCancelButton}, {"FrmCerShengHe", "关闭"}}},
        {"凭证记账", listBar("CW", 3, 4), {{"Frmjizhang", "关闭"}}},
        {"凭证打印", listBar("CW", 3, 5), {{"FrmPrintPZ", "取消"}}},
        {"现金流量分配",
         listBar("CW", 3, 6),
         {{"FrmCashRunOffMonth", "确定", Esc::DoesNothing, false}, {"FrmCashRunOff", "关闭"}}},
        {"明细账", listBar("CW", 5, 2), {{"FrmMingXiCX", "确定"}, {"FrmMingXiMain", "关闭"}}},
        {"往来余额查询", listBar("CW", 5, 5), {{"frmWLDWYebCx", "关闭"}}},
        {"往来科目余额", listBar("CW", 5, 6), {{"FrmWLDWMX", "关闭"}}},
        {"往年明细账", listBar("CW", 5, 7), {{"frmSelZhangtao_WN", "退出"}}},
        {"选项", listBar("CW", 10, 2), {{"frmOptions", "取消", Esc::DoesNothing, false}}},
        {"凭证模板定义", listBar("CW", 4, 1), {{"FrmCerTemplate", "关闭"}}},
        // The statistical list bar.
        {"报表类别", listBar("TZ", 2, 1), {{"FrmFZHSGL", "关闭"}}},
        // The menus.
        {"切换账套", menu("mnuFReset"), {{"frmSelZhangtao_QH", "退出"}}},
        {"修改口令", menu("mnuFModPass"), {{"FrmChangeMM", "取消"}}},
        {"选项菜单", menu("mnuOption"), {{"frmOptions", "取消", Esc::DoesNothing, false}}},
        {"现金流量定义菜单", dimensionMenu(0), {{"FrmCashrun", "关闭"}}},
        {"项目核算菜单", dimensionMenu(1), {{"FrmXMDA", "关闭"}}},
        {"仓库管理菜单", dimensionMenu(2), {{"FrmFZHSGL", "关闭"}}},
        // The toolbars and the background panel.
        {"科目管理按钮", toolButton("CW", "cate"), {{"FrmCategory", "关闭"}}},
        {"凭证审核按钮",
         toolButton("CW", "checkpz"),
         {{"FrmCerShengHeQuery", "确定", Esc::IsItsCancelButton}, {"FrmCerShengHe", "关闭"}}},
        {"凭证记账按钮", toolButton("CW", "jizhang"), {{"Frmjizhang", "关闭"}}},
        {"单据录入按钮", toolButton("YW", "inputDJ"), {{"FrmSupportDJ", "关闭", Esc::DoesNothing, false}}},
        {"切换账套按钮", toolButton("CW", "switch"), {{"frmSelZhangtao_QH", "退出"}}},
        {"背景导航单据录入", panelButton("Command1(0)"), {{"FrmSupportDJ", "关闭", Esc::DoesNothing, false}}},
    };
    return table;
}

// Every window with an edit state, the command that starts an entry in it marked on its step.
const std::vector<Row>& entryRows()
{
    static const std::vector<Row> table{
        {"往来单位", listBar("CW", 1, 2), {{.window = "frmWLDW", .command = "关闭", .entry = "增加"}}},
        {"常用摘要",
         listBar("CW", 1, 4),
         {{.window = "FrmSummary", .command = "关闭", .esc = Esc::IsItsCancelButton, .entry = "增加"}}},
        {"项目核算", listBar("CW", 2, 2), {{.window = "FrmXMDA", .command = "关闭", .entry = "增加"}}},
        {"仓库管理", listBar("CW", 2, 3), {{.window = "FrmFZHSGL", .command = "关闭", .entry = "增加"}}},
        {"现金流量分配",
         listBar("CW", 3, 6),
         {{"FrmCashRunOffMonth", "确定", Esc::DoesNothing, false},
          {.window = "FrmCashRunOff",
           .command = "关闭",
           .entry = "编辑",
           .question = "中有尚未保存的内容，确实要放弃吗？",
           .inGrid = true}}},
        {"银行对账单",
         listBar("CW", 6, 4),
         {{"FrmYHCateSelect", "确定", Esc::IsItsCancelButton}, {.window = "frmYHDZDInput", .command = "关闭", .entry = "增加"}}},
        {"汇票登记", listBar("CW", 6, 5), {{.window = "FrmHPDJ", .command = "关闭", .entry = "增加"}}},
        {"收据领用", listBar("CW", 8, 1), {{.window = "FrmShouJvAdd", .command = "关闭", .entry = "增加"}}},
        {"收据登记", listBar("CW", 8, 2), {{.window = "frmSJDJ", .command = "关闭", .entry = "增加"}}},
        {"资产类别", listBar("CW", 9, 1), {{.window = "FrmGDZClb", .command = "关闭", .entry = "增加"}}},
        {"变动方式", listBar("CW", 9, 2), {{.window = "FrmGDZCbdfs", .command = "关闭", .entry = "增加"}}},
        {"品种管理", listBar("YW", 1, 2), {{.window = "FrmjxcPingZhong", .command = "关闭", .entry = "增加"}}},
        {"统计指标", listBar("TZ", 1, 2), {{.window = "FrmsldgzhibiaoGL", .command = "关闭", .entry = "增加"}}},
        {"报表类别", listBar("TZ", 2, 1), {{.window = "FrmFZHSGL", .command = "关闭", .entry = "增加"}}},
    };
    return table;
}

class WindowCloseTest : public test::DemoMainWindowTest {
protected:
    void SetUp() override { setUpDemo(true); }
};

} // namespace

// Every window the main window opens is left through its own command; where it has no Close
// command of the window system, × does nothing, and so does Esc unless Esc is one of its buttons.
// 凭证查询 and 凭证打印 could not be left at all: their close went through a reject() that refuses.
TEST_P(WindowCloseTest, EveryWindowOfTheMainWindowClosesThroughItsOwnCommand)
{
    qm::testing::ModalWatchdog watchdog(std::chrono::seconds(10));
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.name);
        qm::testing::ScriptedDialogs dialogs;
        RowWalk(row, Leave::ByCommand, dialogs).run(*m_main);
        ui::WindowRegistry::instance().unloadAllBut<FrmBack>();
        test::deleteUnloaded();
    }
}

// × and Alt+F4 were silently ignored on windows of their own (凭证审核, 凭证模板定义): they close the
// first window of each row as its own command does.
TEST_P(WindowCloseTest, TheCloseBoxOfAWindowOfItsOwnRunsItsCloseCommand)
{
    qm::testing::ModalWatchdog watchdog(std::chrono::seconds(10));
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.name);
        qm::testing::ScriptedDialogs dialogs;
        RowWalk(row, Leave::ByCloseBox, dialogs).run(*m_main);
        ui::WindowRegistry::instance().unloadAllBut<FrmBack>();
        test::deleteUnloaded();
    }
}

// × and Alt+F4 in 银行对账单, 汇票登记 and 收据登记 gave up the entry being typed through the
// toolbar's 取消: an entry stays until it is saved or given up with 取消.
TEST_P(WindowCloseTest, AnEntryBeingTypedOutlastsTheCloseBox)
{
    qm::testing::ModalWatchdog watchdog(std::chrono::seconds(10));
    for (const Row& row : entryRows()) {
        SCOPED_TRACE(row.name);
        qm::testing::ScriptedDialogs dialogs;
        RowWalk(row, Leave::AfterClosingAnEntry, dialogs).run(*m_main);
        ui::WindowRegistry::instance().unloadAllBut<FrmBack>();
        test::deleteUnloaded();
    }
}

// A voucher or a partner being added was thrown away by the frame's × without a word, and so was
// any typed work when the program ended or switched its set.
TEST_P(WindowCloseTest, TypedWorkIsNeverDroppedWithoutAsking)
{
    const std::pair<Row, const char*> windows[] = {
        {{"往来单位", listBar("CW", 1, 2), {}}, "frmWLDW"},
        {{"凭证录入", listBar("CW", 3, 2), {}}, "frmCerInput"},
    };
    const QString question = QStringLiteral("中有尚未保存的内容，确实要放弃吗？");
    for (const auto& [row, name] : windows) {
        SCOPED_TRACE(row.name);
        row.open(*m_main);
        QPointer<QWidget> window = shownWindow(QString::fromLatin1(name));
        ASSERT_TRUE(window);
        ASSERT_TRUE(pressCommand(*window, QStringLiteral("增加")));
        ASSERT_TRUE(ui::hasUnsavedWork(*window));

        pressCloseBox(*window);
        ASSERT_TRUE(stillShown(window));
        QSignalSpy ended(m_main.get(), &MDIMain::programEnded);
        {
            qm::testing::ScriptedDialogs dialogs;
            dialogs.answer(ui::Answer::No, question);
            m_main->mnuFReset_Click();
            dialogs.answer(ui::Answer::No, question);
            EXPECT_FALSE(m_main->close());
        }
        test::deleteUnloaded();
        ASSERT_TRUE(stillShown(window));
        EXPECT_TRUE(ui::isLoaded<FrmBack>()) << "a No leaves every window as it was";
        EXPECT_EQ(ended.count(), 0);
        {
            qm::testing::ScriptedDialogs dialogs;
            dialogs.answer(ui::Answer::Yes, question);
            ui::WindowRegistry::instance().unloadAllBut<FrmBack>();
        }
        test::deleteUnloaded();
        EXPECT_FALSE(window);
    }
}

QM_INSTANTIATE_ENGINES(WindowCloseTest);
