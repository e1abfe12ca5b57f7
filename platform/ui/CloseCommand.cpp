#include "platform/ui/CloseCommand.h"

#include <QAction>
#include <QEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QWidget>

namespace qm::ui {

namespace {

constexpr const char* kRemoved = "closeCommandRemoved";

// Ignores closes that come from the window system; closes from the program pass.
class CloseGuard : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && event->spontaneous()) {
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
    frame.setWindowFlags(withoutCloseButton(frame.windowFlags()));
    // Close is the menu's last item, with a separator above it.
    if (QMenu* menu = frame.systemMenu(); menu && !menu->actions().isEmpty()) {
        menu->removeAction(menu->actions().constLast());
        if (!menu->actions().isEmpty() && menu->actions().constLast()->isSeparator())
            menu->removeAction(menu->actions().constLast());
    }
}

} // namespace qm::ui
