#include "platform/ui/ActivationWatch.h"

#include <QApplication>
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
    window.installEventFilter(this);
    watchFrame();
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
            if (active != m_frame)
                m_active = false;
        });
}

bool ActivationWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_window)
        return false;
    if (event->type() == QEvent::ParentChange) {
        watchFrame();
    } else if (event->type() == QEvent::Hide) {
        m_active = false;
    } else if (event->type() == QEvent::WindowDeactivate) {
        // A box or dialog that the window opened takes the activation for a moment: the window
        // stays the active one. Another program's window, or none, ends its activation.
        const QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_window.window())
            m_active = false;
    } else if (event->type() == QEvent::WindowActivate) {
        // Inside the MDI area the main window's activation reaches every sub-window: the active
        // one alone is activated.
        const QMdiArea* area = m_frame ? m_frame->mdiArea() : nullptr;
        if (!area || !area->activeSubWindow() || area->activeSubWindow() == m_frame)
            activated();
    }
    return false;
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
