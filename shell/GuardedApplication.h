#pragma once

#include <QApplication>

#include <functional>

namespace qm::shell {

// The program's application object. A failure that escapes a window's handler (a database error,
// a number typed beyond what can be held, an office fault) is shown to the user and the program
// goes on, instead of ending with the work of every open window.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override;

    // Runs one delivery; a failure it throws is shown and the event counts as not handled.
    static bool guardedDelivery(const std::function<bool()>& deliver);
};

} // namespace qm::shell
