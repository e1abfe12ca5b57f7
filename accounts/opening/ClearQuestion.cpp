/*
 * Asks before clearing and turns the result into one ClearOutcome, having shown the message for a
 * refusal or a database failure itself, so the caller need only react.
 */
#include "accounts/opening/ClearQuestion.h"

#include "platform/db/DbError.h"
#include "platform/ui/Messages.h"

namespace qm::accounts {

ClearOutcome clearAfterQuestion(const QString& question, const std::function<common::StoreResult()>& clear)
{
    if (ui::message(question, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No) != ui::Answer::Yes)
        return ClearOutcome::Declined;
    // Exceptions other than DbError pass on to the caller.
    try {
        if (const common::StoreResult cleared = clear(); !cleared) {
            ui::message(cleared.message, ui::Icon::Exclamation);
            return ClearOutcome::Refused;
        }
        return ClearOutcome::Cleared;
    } catch (const db::DbError&) {
        ui::message(QStringLiteral("清零失败！请重试"), ui::Icon::Exclamation);
        return ClearOutcome::Failed;
    }
}

} // namespace qm::accounts
