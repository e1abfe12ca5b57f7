#pragma once

#include <QApplication>
#include <QEvent>

namespace qm::testing {

// Another program's window (the office's) takes the keyboard: the program is left without an
// active window, and the window system tells it that it is no longer the active application.
inline void otherProgramTakesKeyboard()
{
    QApplication::setActiveWindow(nullptr);
    QEvent left(QEvent::ApplicationDeactivate);
    QCoreApplication::sendEvent(qApp, &left);
}

// The user comes back from another program's window to `window` of the program.
inline void backFromOtherProgram(QWidget& window)
{
    QEvent back(QEvent::ApplicationActivate);
    QCoreApplication::sendEvent(qApp, &back);
    QApplication::setActiveWindow(&window);
}

} // namespace qm::testing
