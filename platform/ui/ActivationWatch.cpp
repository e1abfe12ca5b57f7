#include "platform/ui/ActivationWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include <utility>

namespace qm::ui {

ActivationWatch* ActivationWatch::install(QWidget& window, std::function<void()> handler)
{
    return new ActivationWatch(window, std::move(handler));
}

ActivationWatch::ActivationWatch(QWidget& window, std::function<void()> handler)
    : QObject(&window), m_window(window), m_handler(std::move(handler))
{
    // The program's other windows tell when they take the activation; the window's own events
    // pass here too.
    QCoreApplication::instance()->installEventFilter(this);
    watchFrame();
}

ActivationWatch::~ActivationWatch()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void ActivationWatch::watchFrame()
{
    auto* frame = qobject_cast<QMdiSubWindow*>(m_window.parentWidget());
    if (frame == m_frame)
        return;
    if (m_frame) {
        disconnect(m_frame, nullptr, this, nullptr);
        if (m_frame->mdiArea())
            disconnect(m_frame->mdiArea(), nullptr, this, nullptr);
    }
    m_frame = frame;
    if (!m_frame)
        return;
    connect(m_frame, &QMdiSubWindow::aboutToActivate, this, &ActivationWatch::activated);
    if (QMdiArea* area = m_frame->mdiArea())
        connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
            // None is active while the program has lost the keyboard to another program (the
            // area is told so) or to a window of its own, which tells of itself.
            if (active && active != m_frame)
                m_active = false;
        });
}

bool ActivationWatch::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::WindowActivate && type != QEvent::Hide && type != QEvent::ParentChange)
        return false;
    if (watched != &m_window) {
        if (type == QEvent::WindowActivate && watched->isWidgetType())
            otherWindowActivated(*static_cast<const QWidget*>(watched));
        return false;
    }
    if (type == QEvent::ParentChange) {
        watchFrame();
    } else if (type == QEvent::Hide) {
        m_active = false;
    } else {
        // Inside the MDI area the main window's activation reaches every sub-window: the active
        // one alone is activated.
        const QMdiArea* area = m_frame ? m_frame->mdiArea() : nullptr;
        if (!area || !area->activeSubWindow() || area->activeSubWindow() == m_frame)
            activated();
    }
    return false;
}

void ActivationWatch::otherWindowActivated(const QWidget& other)
{
    // The activation reaches the children of a window too; a modal box or dialog shown over the
    // window, a popup or a tip takes it only for a while. Another program's window takes it
    // without telling the program: the program's active window stays the one it was.
    if (!other.isWindow() || &other == m_window.window() || other.isModal() || other.windowType() == Qt::Popup
        || other.windowType() == Qt::ToolTip)
        return;
    m_active = false;
}

void ActivationWatch::activated()
{
    // Still the active window: the second report of one activation, or the return from a box.
    if (std::exchange(m_active, true))
        return;
    m_handler();
}

bool isUserFocusChange(const QFocusEvent& event)
{
    const Qt::FocusReason reason = event.reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace qm::ui
