#include "platform/ui/CloseCommand.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

namespace qm::ui {

namespace {

constexpr const char* kRemoved = "closeCommandRemoved";

QString plainCaption(QString text)
{
    static const QRegularExpression mnemonic(QStringLiteral("\\(&[^)]*\\)|&|\\s"));
    return text.remove(mnemonic);
}

void runOwnCloseCommand(QWidget& window)
{
    QObject* command = ownCloseCommand(window);
    if (auto* action = qobject_cast<QAction*>(command); action && pressable(*action))
        action->trigger();
    else if (auto* button = qobject_cast<QAbstractButton*>(command); button && button->isEnabled())
        button->click();
}

// The user's closes run the window's own close command; closes from the program pass. A top-level
// window hears the user's × and Alt+F4 from the window system (Alt+F4 as a key where there is no
// window manager); it then closes as its own command closes it, with that command's questions.
// An MDI frame closes itself from its own title bar, system menu and keys; the program never
// closes a frame but the window in it, so every close of a frame is the user's, and it is ignored
// (the frame shows no close button).
class CloseGuard : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        const bool frame = qobject_cast<QMdiSubWindow*>(watched) != nullptr;
        if (event->type() == QEvent::Close && (event->spontaneous() || frame)) {
            event->ignore();
            if (!frame && widget && widget->isWindow())
                runOwnCloseCommand(*widget);
            return true;
        }
        if (event->type() == QEvent::KeyPress && !frame && widget && widget->isWindow()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_F4 && key->modifiers() == Qt::AltModifier) {
                runOwnCloseCommand(*widget);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

CloseGuard& guard()
{
    static CloseGuard instance;
    return instance;
}

Qt::WindowFlags withoutCloseButton(Qt::WindowFlags flags)
{
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if ((flags & Qt::WindowType_Mask) == Qt::Window || (flags & Qt::WindowType_Mask) == Qt::SubWindow)
        flags |= Qt::WindowMinMaxButtonsHint;
    return flags & ~Qt::WindowCloseButtonHint;
}

} // namespace

const QWidget* commandWindow(const QWidget* widget)
{
    while (widget && !widget->isWindow() && !qobject_cast<const QMdiSubWindow*>(widget->parentWidget()))
        widget = widget->parentWidget();
    return widget;
}

// A window busy with an entry shows its close command disabled, and then nothing runs: a later
// caption is not looked for, since that button (a panel's 取消) gives up the entry rather than
// leaving the window. Only a button's 取消 leaves a dialog. A toolbar's buttons are its actions,
// and check and option boxes are no commands; a window opened from this one has its own.
QObject* ownCloseCommand(const QWidget& window)
{
    static const QStringList leave = {QStringLiteral("关闭"), QStringLiteral("退出"), QStringLiteral("取消"),
                                      QStringLiteral("返回")};
    const QList<QAction*> actions = window.findChildren<QAction*>();
    const QList<QAbstractButton*> buttons = window.findChildren<QAbstractButton*>();
    for (const QString& caption : leave) {
        for (QAction* a : actions)
            if (caption != leave.at(2) && a->isVisible() && !a->associatedObjects().isEmpty()
                && (plainCaption(a->text()) == caption || (caption == leave.first() && a->objectName() == u"clo")))
                return a;
        for (QAbstractButton* b : buttons) {
            const auto* tool = qobject_cast<QToolButton*>(b);
            if (commandWindow(b) == &window && b->isVisible() && !b->isCheckable() && !(tool && tool->defaultAction())
                && plainCaption(b->text()) == caption)
                return b;
        }
    }
    return nullptr;
}

bool pressable(const QAction& action)
{
    if (!action.isEnabled())
        return false;
    const QList<QObject*> shownIn = action.associatedObjects();
    return std::any_of(shownIn.cbegin(), shownIn.cend(), [](const QObject* o) {
        const auto* w = qobject_cast<const QWidget*>(o);
        return w && w->isEnabled();
    });
}

bool closeCommandRemoved(const QWidget& window)
{
    return window.property(kRemoved).toBool();
}

void removeCloseCommand(QWidget& window)
{
    if (closeCommandRemoved(window))
        return;
    window.setProperty(kRemoved, true);
    window.installEventFilter(&guard());
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget())) {
        removeCloseCommand(*frame);
    } else if (window.isWindow()) {
        const bool visible = window.isVisible();
        window.setWindowFlags(withoutCloseButton(window.windowFlags()));
        if (visible)
            window.show();
    }
}

void removeCloseCommand(QMdiSubWindow& frame)
{
    if (frame.property(kRemoved).toBool())
        return;
    frame.setProperty(kRemoved, true);
    frame.installEventFilter(&guard());
    // A frame draws its close button (and, maximised, the one in the menu bar) for as long as it
    // has a system menu: without one only the title and the minimise and maximise buttons stay.
    const bool visible = frame.isVisible();
    frame.setWindowFlags(withoutCloseButton(frame.windowFlags()) & ~Qt::WindowSystemMenuHint);
    if (visible)
        frame.show();
    // Close is the menu's last item, with a separator above it.
    if (QMenu* menu = frame.systemMenu(); menu && !menu->actions().isEmpty()) {
        menu->removeAction(menu->actions().constLast());
        if (!menu->actions().isEmpty() && menu->actions().constLast()->isSeparator())
            menu->removeAction(menu->actions().constLast());
    }
}

} // namespace qm::ui
