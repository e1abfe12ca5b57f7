#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>

class QWidget;

namespace qm::testing {

// Guards a test run against a modal window that nobody closes (a picker shown modally by the code
// under test without a test step to answer it): when the same window has stayed modal for the
// limit, the running test fails with the window's class and title and the window is closed, so the
// run goes on instead of waiting for ever. Message boxes and dialogs of the message service never
// get here (ScriptedDialogs answers them); this is for the system's own modal windows.
class ModalWatchdog : public QObject {
public:
    explicit ModalWatchdog(std::chrono::milliseconds limit = std::chrono::seconds(20));

private:
    void check();

    QTimer m_timer;
    std::chrono::milliseconds m_limit;
    QPointer<QWidget> m_watched;
    std::chrono::steady_clock::time_point m_since;
};

} // namespace qm::testing
