#include "platform/ui/CloseCommand.h"

#include <QAction>
#include <QEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QWidget>

namespace qm::ui {

namespace {

constexpr const char* kRemoved = "closeCommandRemoved";

// Ignores the user's closes; closes from the program pass. A top-level window hears the user's
// close from the window system. An MDI frame closes itself from its own title bar, system menu and
// keys; the program never closes a frame but the window in it, so every close of a frame is the
// user's.
class CloseGuard : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && (event->spontaneous() || qobject_cast<QMdiSubWindow*>(watched))) {
            event->ignore();
            return true;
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
