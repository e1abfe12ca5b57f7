#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace qm::shell::test {

// Acts on the next modal window of class W as soon as it is up: for code under test that shows
// its dialogs modally and waits for them.
template <class W>
void onModal(std::function<void(W&)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(*w);
        }
    });
    timer->start();
}

} // namespace qm::shell::test
