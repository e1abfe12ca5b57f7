#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QWidget;

namespace qm::ui {

// Tells when a window has first been drawn. What a window asks while it comes up (a message from
// its first activation) waits for it, so that the box comes over the drawn window rather than
// before the window's frame is on the screen.
class FirstPaint : public QObject {
    Q_OBJECT
public:
    // Watches `window` from now on; the watch is the window's child and goes with it.
    static FirstPaint* watch(QWidget& window);

    bool painted() const { return m_painted; }
    // Runs `action` at once when the window has been drawn or is not shown at all, else as soon as
    // control is back in the event loop after its first drawing.
    void then(std::function<void()> action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FirstPaint(QWidget& window);
    void runWaiting();

    QWidget& m_window;
    bool m_painted = false;
    std::vector<std::function<void()>> m_waiting;
};

} // namespace qm::ui
