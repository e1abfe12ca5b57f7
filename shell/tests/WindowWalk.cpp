/*
 * Walks to a window by polling every 20 ms, because the list-bar command may sit in a modal
 * window's loop and not return until that window is left. Each poll looks for the next window due
 * and queues one step for it.
 */
#include "WindowWalk.h"

#include "ShellFixture.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <utility>

namespace qm::shell::test {

// The way is kept by reference and must outlive the walk.
WindowWalk::WindowWalk(const WindowWay& way, std::function<void(QWidget&)> check) : m_way(way), m_check(std::move(check))
{
    m_timer.setInterval(20);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
}

void WindowWalk::run(MDIMain& main)
{
    m_timer.start();
    ListBarKeys::run(m_way.bar(), QString::fromLatin1(m_way.key), main);
    // Allows roughly two more seconds (200 waits of 10 ms) after the command has returned.
    for (int i = 0; i < 200 && !m_done; ++i)
        QTest::qWait(10);
    m_timer.stop();
    EXPECT_TRUE(m_done) << "not reached: " << (m_next < m_way.via.size() ? m_way.via.at(m_next).window : m_way.window);
}

void WindowWalk::poll()
{
    if (m_busy || m_done)
        return;
    const bool passing = m_next < m_way.via.size();
    QWidget* window = shownWindow(QString::fromLatin1(passing ? m_way.via.at(m_next).window : m_way.window));
    if (!window || (QApplication::activeModalWidget() && QApplication::activeModalWidget() != window))
        return;
    m_busy = true;
    // Run from the event loop, not inside this timer's own handler, so that a modal window the
    // step shows is still seen by the next polls.
    QTimer::singleShot(0, window, [this, window, passing] {
        if (passing) {
            const QString caption = QString::fromUtf8(m_way.via.at(m_next).command);
            // Moves on before pressing: the command may open a modal window and wait, and polls
            // meanwhile must look for the following one.
            ++m_next;
            m_busy = false;
            EXPECT_TRUE(pressCommand(*window, caption)) << "no command " << caption.toStdString();
            return;
        }
        // The check may destroy the window, which clears this pointer.
        const QPointer<QWidget> walked(window);
        m_check(*window);
        m_done = true;
        if (!walked)
            return;
        if (auto* frame = qobject_cast<QMdiSubWindow*>(walked->parentWidget()))
            frame->hide();
        walked->hide();
    });
}

} // namespace qm::shell::test
