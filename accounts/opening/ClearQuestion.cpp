#include "accounts/opening/ClearQuestion.h"

#include "platform/db/DbError.h"
#include "platform/ui/Messages.h"

namespace qm::accounts {

ClearOutcome clearAfterQuestion(const QString& question, const std::function<void()>& clear)
{
    if (ui::message(question, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No) != ui::Answer::Yes)
        return ClearOutcome::Declined;
    try {
        clear();
        return ClearOutcome::Cleared;
    } catch (const db::DbError&) {
        ui::message(QStringLiteral("清零失败！请重试"), ui::Icon::Exclamation);
        return ClearOutcome::Failed;
    }
}

} // namespace qm::accounts
