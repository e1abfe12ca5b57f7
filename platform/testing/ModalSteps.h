#pragma once

#include "platform/ui/WindowRegistry.h"

#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace qm::testing {

// Steps taken on the windows that the code under test shows modally: each acts on the loaded
// window of its class as soon as it is visible, once. A step that never fires leaves the window to
// the modal watchdog; missed() tells a fixture that a window the test waited for never showed.
class ModalSteps {
public:
    template <class W>
    void whenShown(std::function<void(W&)> act)
    {
        auto* timer = new QTimer;
        timer->setInterval(5);
        m_steps.push_back(std::unique_ptr<QTimer>(timer));
        QObject::connect(timer, &QTimer::timeout, [timer, act] {
            W* window = ui::WindowRegistry::instance().loaded<W>();
            if (!window || !window->isVisible())
                return;
            timer->stop();
            timer->setProperty("fired", true);
            act(*window);
        });
        timer->start();
    }

    // How many steps have not found their window.
    int missed() const
    {
        int count = 0;
        for (const auto& step : m_steps)
            count += step->property("fired").toBool() ? 0 : 1;
        return count;
    }

    // Every step stopped and forgotten, so that none acts on a later test's windows.
    void clear()
    {
        for (const auto& step : m_steps)
            step->stop();
        m_steps.clear();
    }

private:
    std::vector<std::unique_ptr<QTimer>> m_steps;
};

} // namespace qm::testing
