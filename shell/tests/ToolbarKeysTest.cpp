// Every toolbar key of every window the main window's list bars open, pressed on the demo site:
// each must do something a user can see (a window or a dialog opens, a message asks or tells, the
// window's state changes, or the window closes). A key linked to nothing (查询(Q) of voucher entry
// looked for its window under a path it no longer had) does nothing and fails here.

#include "ShellFixture.h"

#include "books/BookProcedures.h"
#include "books/cash/DailyFundsProcedure.h"
#include "closing/ClosingProcedures.h"
#include "platform/office/OfficeSession.h"
#include "platform/testing/ModalWatchdog.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/ListBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PdfPreview.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/FrmBack.h"
#include "shell/MDIMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>
#include <string_view>

using namespace qm;
using namespace qm::shell;

namespace {

// Answers every question No (or Cancel) and every dialog cancelled, and counts what was asked.
// While giving up, it answers Yes, so that windows holding typed work let go of it.
class CountingAnswers final : public ui::MessageHandler {
public:
    CountingAnswers() : m_previous(ui::setMessageHandler(this)) {}
    ~CountingAnswers() override { ui::setMessageHandler(m_previous); }
    CountingAnswers(const CountingAnswers&) = delete;
    CountingAnswers& operator=(const CountingAnswers&) = delete;

    ui::Answer show(const ui::MessageRequest& request, QWidget*) override
    {
        ++asked;
        texts << request.text;
        if (request.buttons == ui::Buttons::Ok)
            return ui::Answer::Ok;
        if (givingUp)
            return request.buttons == ui::Buttons::OkCancel ? ui::Answer::Ok : ui::Answer::Yes;
        return request.buttons == ui::Buttons::OkCancel ? ui::Answer::Cancel : ui::Answer::No;
    }
    QStringList chooseFiles(const ui::FileRequest&, QWidget*) override
    {
        ++asked;
        return {};
    }
    std::optional<ui::PrinterChoice> choosePrinter(const ui::PrinterRequest&, QWidget*) override
    {
        ++asked;
        return std::nullopt;
    }
    std::optional<QString> askText(const ui::TextRequest&, QWidget*) override
    {
        ++asked;
        return std::nullopt;
    }

    int asked = 0;
    QStringList texts;
    bool givingUp = false;

private:
    ui::MessageHandler* m_previous;
};

// Counts what goes out on paper or to the screen: the sheets the office prints, previews or
// exports (into a folder of its own rather than onto a printer) and the previews shown. Where
// the office is reachable a print or preview key puts something out; where it is not, the key
// says why, which the answers count.
class CountingOutput final : public ui::PreviewHandler {
public:
    CountingOutput() : m_previous(ui::setPreviewHandler(this))
    {
        office::OfficeSession& office = office::OfficeSession::shared();
        office.setPrintFolder(m_folder.path());
        office.setOutputWatcher([this](const office::Worksheet&) { ++count; });
    }
    ~CountingOutput() override
    {
        office::OfficeSession& office = office::OfficeSession::shared();
        office.setOutputWatcher({});
        office.setPrintFolder({});
        ui::setPreviewHandler(m_previous);
    }
    CountingOutput(const CountingOutput&) = delete;
    CountingOutput& operator=(const CountingOutput&) = delete;

    bool show(const ui::PreviewRequest&, QWidget*) override
    {
        ++count;
        return true;
    }

    int count = 0;

private:
    QTemporaryDir m_folder;
    ui::PreviewHandler* m_previous;
};

// The window a guarded pointer holds while it is still shown; nullptr once it is gone or hidden.
QWidget* shownOrNull(const QPointer<QWidget>& p)
{
    QWidget* w = p.data();
    if (w == nullptr || w->isHidden())
        return nullptr;
    return w;
}

QString nameOf(const QWidget& w)
{
    return w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()).section(u':', -1) : w.objectName();
}

bool isShownWindow(const QWidget& w)
{
    return w.isVisible() && (w.isWindow() || qobject_cast<QMdiSubWindow*>(w.parentWidget()));
}

QStringList shownWindows()
{
    QStringList out;
    for (QWidget* w : QApplication::allWidgets())
        if (isShownWindow(*w))
            out << nameOf(*w);
    out.sort();
    return out;
}

// What a user sees of a window: its commands and their states, its boxes, labels and grids.
QString looks(const QWidget& window)
{
    QStringList out{window.windowTitle()};
    for (const QAction* a : window.findChildren<QAction*>())
        out << QStringLiteral("A%1:%2%3%4%5")
                   .arg(a->objectName(), a->text())
                   .arg(a->isEnabled())
                   .arg(a->isVisible())
                   .arg(a->isChecked());
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>())
        out << QStringLiteral("B%1:%2%3%4%5")
                   .arg(b->objectName(), b->text())
                   .arg(b->isEnabled())
                   .arg(b->isVisible())
                   .arg(b->isChecked());
    for (const QLineEdit* e : window.findChildren<QLineEdit*>())
        out << QStringLiteral("E%1:%2%3%4").arg(e->objectName(), e->text()).arg(e->isEnabled()).arg(e->isVisible());
    for (const QLabel* l : window.findChildren<QLabel*>())
        out << QStringLiteral("L%1:%2").arg(l->objectName(), l->text());
    for (const ui::FlexGrid* g : window.findChildren<ui::FlexGrid*>()) {
        out << QStringLiteral("G%1:%2x%3@%4,%5").arg(g->objectName()).arg(g->rows()).arg(g->cols()).arg(g->row()).arg(g->col());
        for (int r = 0; r < g->rows(); ++r)
            for (int c = 0; c < g->cols(); ++c)
                out << g->textMatrix(r, c);
    }
    if (const QWidget* focus = QApplication::focusWidget())
        out << QStringLiteral("F") + nameOf(*focus);
    return out.join(u'\n');
}

// The keys of a window's keyed toolbars, those that leave the window last.
QList<QAction*> toolbarKeys(const QWidget& window)
{
    QList<QAction*> keys;
    QList<QAction*> leaving;
    static const QRegularExpression leave(QStringLiteral("^(clo|close|Close|exit|Exit|tc|quit)$"));
    for (ui::KeyedToolBar* bar : window.findChildren<ui::KeyedToolBar*>())
        for (QAction* a : bar->actions())
            if (!a->isSeparator() && !a->objectName().isEmpty())
                (leave.match(a->objectName()).hasMatch() ? leaving : keys) << a;
    return keys + leaving;
}

// Keys that may leave everything as it was in the state the walk finds them in (the demo's data,
// the first row of a list), each with its reason. Any other key must do something a user sees.
struct QuietKey {
    const char* window; // "*" for every window
    const char* key;
    const char* reason;
};
const QuietKey kQuietKeys[] = {
    {"*", "first", "moving to the list's end from its end"},
    {"*", "prev", "moving to the list's end from its end"},
    {"*", "next", "moving to the list's end from its end"},
    {"*", "last", "moving to the list's end from its end"},
    {"*", "ref", "reading again what has not changed"},
    {"FrmSummary", "que", "查询 with nothing typed lists what is listed"},
    {"FrmCerShengHe", "bc", "the checks of a voucher that passes them, shown already"},
    {"FrmCerAuto", "addRow", "no definition of the kind to add a line to (the demo has one of 期末 only)"},
    {"FrmCerAuto", "editRow", "no definition of the kind, so no line to edit"},
    {"FrmCerAuto", "delRow", "no definition of the kind, so no line to delete"},
    {"FrmZhongZhangMain", "detail", "the first row is no account's row"},
    {"FrmMingXiMain", "pingzheng", "the first row is the opening balance, no voucher's"},
    {"FrmXMDA", "print", "prints straight on the program's printer; this test has no printer"},
    {"FrmCashrun", "print", "prints straight on the program's printer; this test has no printer"},
    {"FrmPzCXMain", "print", "prints straight on the program's printer; this test has no printer"},
};

bool mayStayQuiet(const QString& window, const QString& key)
{
    for (const QuietKey& q : kQuietKeys)
        if ((q.window == std::string_view("*") || window == QLatin1String(q.window)) && key == QLatin1String(q.key))
            return true;
    return false;
}

// Opens list-bar items and presses every key of what they open. Modal windows are met inside the
// item's click: a timer finds them. A window that a key opens is counted and shut again.
class KeyWalk {
public:
    KeyWalk(MDIMain& main, CountingAnswers& answers, const CountingOutput& output)
        : m_main(main), m_answers(answers), m_output(output)
    {
        m_visitor.setInterval(20);
        QObject::connect(&m_visitor, &QTimer::timeout, [this] { visitModal(); });
        m_closer.setInterval(20);
        QObject::connect(&m_closer, &QTimer::timeout, [this] { shutOpened(); });
        m_closer.start();
    }

    void openItem(const QString& area, int group, int item)
    {
        m_item = QStringLiteral("%1 %2/%3").arg(area).arg(group).arg(item);
        m_open = [this, area, group, item] {
            if (area == u"CW")
                m_main.ctListBarCW_ItemClick(qint16(group), qint16(item));
            else if (area == u"YW")
                m_main.ctListBarYW_ItemClick(qint16(group), qint16(item));
            else
                m_main.ctListBarTZ_ItemClick(qint16(group), qint16(item));
        };
        m_visited.clear();
        const QStringList before = shownWindows();
        m_visitor.start();
        m_open();
        m_visitor.stop();
        QCoreApplication::processEvents();
        for (QWidget* w : workingWindows())
            if (!before.contains(nameOf(*w)))
                pressKeys(*w, true);
    }

    void giveUp()
    {
        m_answers.givingUp = true;
        ui::WindowRegistry::instance().unloadAllBut<FrmBack>();
        test::deleteUnloaded();
        m_answers.givingUp = false;
    }

private:
    QList<QWidget*> workingWindows() const
    {
        QList<QWidget*> out;
        for (QMdiSubWindow* frame : m_main.findChildren<QMdiSubWindow*>())
            if (frame->isVisible() && frame->widget() && !qobject_cast<FrmBack*>(frame->widget()))
                out << frame->widget();
        return out;
    }

    // A modal window opened by the item's click: its keys, then on to what it leads to. The work
    // runs from a timer of its own, so that this one is free to find the next window it leads to.
    void visitModal()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || m_pressing || m_visited.count(modal))
            return;
        m_visited.insert(modal);
        QTimer::singleShot(0, modal, [this, w = QPointer<QWidget>(modal)] {
            if (QWidget* shown = shownOrNull(w))
                pressKeys(*shown, false);
            if (QWidget* shown = shownOrNull(w))
                leadOn(*shown);
        });
    }

    // A condition dialog leads to its window through its 确定; anything else is shut.
    static void leadOn(QWidget& modal)
    {
        static const QRegularExpression confirm(QStringLiteral("^(确定|确认|查询)"));
        for (QAbstractButton* b : modal.findChildren<QAbstractButton*>())
            if (b->window() == &modal && b->isVisible() && b->isEnabled()
                && confirm.match(QString(b->text()).remove(u'&').remove(u' ')).hasMatch()) {
                b->click();
                QCoreApplication::processEvents();
                break;
            }
        if (modal.isVisible())
            modal.hide();
    }

    // While a key runs, a window it opens modally is counted and shut.
    void shutOpened()
    {
        if (!m_pressing)
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_pressed)
            return;
        ++m_openedByKey;
        modal->hide();
    }

    void pressKeys(QWidget& window, bool reopenable)
    {
        const QString name = nameOf(window);
        QPointer<QWidget> w(&window);
        QStringList keyNames;
        for (QAction* a : toolbarKeys(window))
            keyNames << a->objectName();
        for (qsizetype i = 0; i < keyNames.size(); ++i) {
            QWidget* current = shownOrNull(w);
            if (current == nullptr && reopenable) {
                w = reopen(name);
                current = shownOrNull(w);
            }
            if (current == nullptr)
                return;
            QAction* key = nullptr;
            for (QAction* a : toolbarKeys(*current))
                if (a->objectName() == keyNames[i])
                    key = a;
            if (!key || !key->isEnabled() || !key->isVisible())
                continue;
            SCOPED_TRACE((m_item + u' ' + name + u' ' + keyNames[i]).toStdString());
            const QString before = looks(*current);
            const QStringList windowsBefore = shownWindows();
            const int asked = m_answers.asked;
            const int opened = m_openedByKey;
            const int output = m_output.count;
            // A key with a menu shows its menu, which a trigger from code does not.
            const bool menu = key->menu() && !key->menu()->isEmpty();
            m_pressing = true;
            m_pressed = current;
            key->trigger();
            QCoreApplication::processEvents();
            m_pressing = false;
            m_pressed = nullptr;
            QWidget* after = shownOrNull(w);
            const bool happened = menu || after == nullptr || m_answers.asked != asked || m_openedByKey != opened
                                  || m_output.count != output || shownWindows() != windowsBefore || looks(*after) != before;
            EXPECT_TRUE(happened || mayStayQuiet(name, keyNames[i])) << "the key did nothing a user can see";
        }
    }

    QWidget* reopen(const QString& name)
    {
        giveUp();
        m_visitor.start();
        m_open();
        m_visitor.stop();
        QCoreApplication::processEvents();
        for (QWidget* w : workingWindows())
            if (nameOf(*w) == name)
                return w;
        return nullptr;
    }

    MDIMain& m_main;
    CountingAnswers& m_answers;
    const CountingOutput& m_output;
    QTimer m_visitor;
    QTimer m_closer;
    std::function<void()> m_open;
    QString m_item;
    std::set<QWidget*> m_visited;
    bool m_pressing = false;
    QPointer<QWidget> m_pressed;
    int m_openedByKey = 0;
};

class ToolbarKeysTest : public test::DemoMainWindowTest {
protected:
    void SetUp() override
    {
        // Every procedure the program registers at its start, for the windows that call them.
        books::registerBookProcedures();
        books::registerCashBookProcedures();
        closing::registerClosingProcedures();
        setUpDemo(false);
        QApplication::setActiveWindow(m_main.get());
    }
};

} // namespace

TEST_P(ToolbarKeysTest, EveryToolbarKeyOfTheBookkeepingWindowsDoesSomething)
{
    // A modal window stays up while all its keys are pressed, printing ones among them.
    qm::testing::ModalWatchdog watchdog(std::chrono::seconds(180));
    CountingAnswers answers;
    CountingOutput output;
    KeyWalk walk(*m_main, answers, output);
    // The bookkeeping groups, from 基础设置 to 账簿查询. The groups after them (cash, drafts,
    // receipts, the business area) want the data-link component and states of their own first.
    for (const QString& area : {QStringLiteral("CW")}) {
        ui::ListBar* bar = m_main->listBar(area);
        ASSERT_NE(bar, nullptr);
        for (int group = 1; group <= std::min(5, bar->groupCount()); ++group)
            for (int item = 1; item <= bar->itemCount(group); ++item) {
                SCOPED_TRACE((area + u' ' + bar->groupCaption(group) + u' ' + bar->itemCaption(group, item)).toStdString());
                walk.openItem(area, group, item);
                walk.giveUp();
            }
    }
}

QM_INSTANTIATE_ENGINES(ToolbarKeysTest);
