/*
 * Runs a user's handler and turns a thrown std::exception into a message box, so that runGuarded
 * answers false instead of passing the exception on.
 */
#include "platform/ui/HandlerGuard.h"

#include "platform/error/FailureText.h"
#include "platform/ui/Messages.h"

namespace qm::ui {

void showFailure(const std::exception& failure, QWidget* parent)
{
    // Tested first: a refusal is shown in its own words with the milder icon, without the number
    // that failureParts supplies.
    if (const auto* refusal = dynamic_cast<const error::Refusal*>(&failure)) {
        message(refusal->message(), Icon::Exclamation, Buttons::Ok, Answer::Ok, {}, parent);
        return;
    }
    const error::FailureParts parts = error::failureParts(failure);
    message(errorText(parts.number, parts.description), Icon::Critical, Buttons::Ok, Answer::Ok, {}, parent);
}

bool runGuarded(QWidget* parent, const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& e) {
        showFailure(e, parent);
    }
    return false;
}

} // namespace qm::ui
