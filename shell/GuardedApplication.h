#pragma once

#include <QApplication>

#include <functional>

namespace qm::shell {

// The program's application object. Handlers run guarded where they are connected
// (ui::guarded); a failure that escapes one all the same is shown here, the last resort, in the
// same way, and the program goes on instead of ending with the work of every open window.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override;

    // Runs one delivery; a failure it throws is shown and the event counts as not handled.
    static bool guardedDelivery(const std::function<bool()>& deliver);
};

} // namespace qm::shell
