/*
 * Wraps event delivery in a catch for std::exception, which is shown and answered with false; a
 * thrown object of another type passes on to the caller.
 */
#include "shell/GuardedApplication.h"

#include "platform/ui/HandlerGuard.h"

#include <exception>

namespace qm::shell {

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    return guardedDelivery([&] { return QApplication::notify(receiver, event); });
}

bool GuardedApplication::guardedDelivery(const std::function<bool()>& deliver)
{
    try {
        return deliver();
    } catch (const std::exception& e) {
        ui::showFailure(e);
    }
    return false;
}

} // namespace qm::shell
