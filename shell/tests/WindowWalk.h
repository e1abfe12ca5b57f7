#pragma once

#include "shell/ListBarKeys.h"

#include <QTimer>

#include <cstddef>
#include <functional>
#include <vector>

class QWidget;

namespace qm::shell {
class MDIMain;
} // namespace qm::shell

namespace qm::shell::test {

// A window passed on the way, left through one of its commands.
struct Pass {
    const char* window;
    const char* command;
};

// The way to a window as a user goes: a list-bar key, then the windows on the way.
struct WindowWay {
    const std::vector<KeyEntry>& (*bar)();
    const char* key;
    std::vector<Pass> via;
    const char* window;
};

// Goes the way: the windows on it through their commands, then `check` on the window at its end,
// which is then hidden (a modal one's loop ends with it). Modal windows are handled from a timer
// while the command that showed them waits.
class WindowWalk {
public:
    WindowWalk(const WindowWay& way, std::function<void(QWidget&)> check);
    void run(MDIMain& main);

private:
    void poll();

    const WindowWay& m_way;
    std::function<void(QWidget&)> m_check;
    QTimer m_timer;
    std::size_t m_next = 0;
    bool m_busy = false;
    bool m_done = false;
};

} // namespace qm::shell::test
