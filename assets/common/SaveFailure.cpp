/*
 * Shows a save that failed in one message box with a single OK button: a thrown failure gets its
 * icon from its dynamic type, a returned result brings its own text and icon.
 */
#include "assets/common/SaveFailure.h"

#include "platform/error/FailureText.h"
#include "platform/ui/Messages.h"

namespace qm::assets {

void showSaveFailure(const std::exception& failure, QWidget* parent)
{
    const bool refused = dynamic_cast<const error::Refusal*>(&failure) != nullptr;
    ui::message(error::failureText(failure), refused ? ui::Icon::Exclamation : ui::Icon::Critical, ui::Buttons::Ok,
                ui::Answer::Ok, {}, parent);
}

void showSaveFailure(const common::StoreResult& refused, QWidget* parent)
{
    ui::message(refused.message, refused.icon, ui::Buttons::Ok, ui::Answer::Ok, {}, parent);
}

} // namespace qm::assets
