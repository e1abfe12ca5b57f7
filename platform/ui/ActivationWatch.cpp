#include "platform/ui/ActivationWatch.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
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
            if (active && active != m_frame && !m_away)
                m_active = false;
        });
}

bool ActivationWatch::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Shortcut:
        // A shortcut goes to its action or widget, before the key reaches the focus widget; the
        // window's boxes take their keys and clicks themselves.
        if (watched->isWidgetType() || event->type() == QEvent::Shortcut)
            inputGiven(*watched);
        return false;
    case QEvent::WindowActivate:
    case QEvent::Hide:
    case QEvent::ParentChange: break;
    default: return false;
    }
    if (watched != &m_window) {
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType())
            otherWindowActivated(*static_cast<const QWidget*>(watched));
        return false;
    }
    if (event->type() == QEvent::ParentChange) {
        watchFrame();
    } else if (event->type() == QEvent::Hide) {
        // A minimised program hides the window too, as the window system tells; the program
        // hiding the window is what ends its activation.
        if (event->spontaneous()) {
            m_away = m_active;
        } else {
            m_active = false;
            m_away = false;
        }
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
    // The activation reaches the children of a window too; a popup or a tip takes it only for a
    // while. Another program's window takes it without telling the program: the program's active
    // window stays the one it was.
    if (!other.isWindow() || &other == m_window.window() || other.windowType() == Qt::Popup || other.windowType() == Qt::ToolTip)
        return;
    // Another window shown modally over the window (an audit opened from the menu) ends the
    // activation: the window is activated again when it closes.
    if (other.isModal() && ownBox(other))
        return;
    if (!m_away)
        m_active = false;
}

void ActivationWatch::inputGiven(const QObject& receiver)
{
    m_inputInside = inside(&receiver);
    if (m_inputInside || !m_away)
        return;
    // Back from the window system, the user works in another window: as if it had been activated
    // now. Inside the main window the MDI area tells which sub-window the user went to.
    m_away = false;
    const QObject* widget = &receiver;
    while (widget && !widget->isWidgetType())
        widget = widget->parent();
    if (widget && static_cast<const QWidget*>(widget)->window() != m_window.window())
        m_active = false;
}

bool ActivationWatch::ownBox(const QWidget& modal)
{
    m_ownBoxes.removeAll(nullptr);
    if (m_ownBoxes.contains(&modal))
        return true;
    if (!m_inHandler && !m_inputInside && !inside(modal.parent()))
        return false;
    m_ownBoxes.append(&modal);
    return true;
}

bool ActivationWatch::inside(const QObject* object) const
{
    for (; object; object = object->parent()) {
        if (object == &m_window)
            return true;
        if (object->isWidgetType() && m_ownBoxes.contains(static_cast<const QWidget*>(object)))
            return true;
    }
    return false;
}

bool ActivationWatch::blocked() const
{
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != m_window.window();
}

void ActivationWatch::activated()
{
    // Under a modal window of another the window takes no keys: its activation comes when that
    // closes. Still the active window: the second report of one activation, or the return from a
    // box of its own.
    if (blocked())
        return;
    m_away = false;
    if (std::exchange(m_active, true))
        return;
    const QScopedValueRollback<bool> running(m_inHandler, true);
    m_handler();
}

bool isUserFocusChange(const QFocusEvent& event)
{
    const Qt::FocusReason reason = event.reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace qm::ui
