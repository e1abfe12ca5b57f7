#include "core/DisableCloseButton.h"

#include <QCloseEvent>
#include <QObject>
#include <QWidget>

namespace qm::core {

namespace {

// Window managers may still offer Close (a keyboard shortcut, a task-bar menu) whatever the
// hints say; such requests arrive as spontaneous close events and are refused here.
class CloseRequestFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && event->spontaneous()) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

constexpr const char* kFilterName = "qm_closeRequestFilter";

} // namespace

void DisableCloseButton(QWidget* window)
{
    // A control inside another window has no title bar; its flags must not make it a window.
    if (!window || !window->isWindow())
        return;
    const bool wasVisible = window->isVisible();
    Qt::WindowFlags flags = window->windowFlags();
    // Without CustomizeWindowHint the platform picks the decorations itself and keeps Close;
    // with it, the decorations a plain window had by default are named here.
    const Qt::WindowType type = window->windowType();
    if (!(flags & Qt::CustomizeWindowHint) && (type == Qt::Window || type == Qt::Widget))
        flags |= Qt::Window | Qt::WindowMinMaxButtonsHint;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    flags &= ~Qt::WindowCloseButtonHint;
    window->setWindowFlags(flags);
    if (!window->findChild<QObject*>(QLatin1String(kFilterName), Qt::FindDirectChildrenOnly)) {
        auto* filter = new CloseRequestFilter(window);
        filter->setObjectName(QLatin1String(kFilterName));
        window->installEventFilter(filter);
    }
    // Changing the flags hides a shown window.
    if (wasVisible)
        window->show();
}

} // namespace qm::core
