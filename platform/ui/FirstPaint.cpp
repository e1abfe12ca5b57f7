#include "platform/ui/FirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace qm::ui {

FirstPaint* FirstPaint::watch(QWidget& window)
{
    return new FirstPaint(window);
}

FirstPaint::FirstPaint(QWidget& window) : QObject(&window), m_window(window)
{
    window.installEventFilter(this);
}

void FirstPaint::then(std::function<void()> action)
{
    if (m_painted || !m_window.isVisible()) {
        action();
        return;
    }
    m_waiting.push_back(std::move(action));
}

bool FirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        m_window.removeEventFilter(this);
        // The window and its children are drawn in this pass and put on the screen at its end.
        QTimer::singleShot(0, this, &FirstPaint::runWaiting);
    }
    return false;
}

void FirstPaint::runWaiting()
{
    for (auto waiting = std::exchange(m_waiting, {}); auto& action : waiting)
        action();
}

} // namespace qm::ui
