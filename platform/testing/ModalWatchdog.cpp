/*
 * Polls every 100 ms for the active modal window, and fails the test and closes the window once it
 * has stayed for the limit. The timer also fires inside a modal window's own event loop, while the
 * code under test waits there.
 */
#include "platform/testing/ModalWatchdog.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

#include <gtest/gtest.h>

namespace qm::testing {

ModalWatchdog::ModalWatchdog(std::chrono::milliseconds limit) : m_limit(limit)
{
    m_timer.setInterval(std::chrono::milliseconds(100));
    connect(&m_timer, &QTimer::timeout, this, &ModalWatchdog::check);
    m_timer.start();
}

void ModalWatchdog::check()
{
    QWidget* modal = QApplication::activeModalWidget();
    const auto now = std::chrono::steady_clock::now();
    // Any change, also to no window, restarts the clock, so nested windows are timed separately.
    if (modal != m_watched) {
        m_watched = modal;
        m_since = now;
        return;
    }
    if (!modal || now - m_since < m_limit)
        return;
    ADD_FAILURE() << "A modal window stayed open with nobody to close it: " << modal->metaObject()->className() << ' '
                  << modal->objectName().toStdString() << " \"" << modal->windowTitle().toStdString() << '"';
    m_watched = nullptr;
    // Hidden, not rejected or closed: many of the system's windows refuse Esc and Close.
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->done(QDialog::Rejected);
    else
        modal->hide();
}

} // namespace qm::testing
