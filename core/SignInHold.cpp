#include "core/SignInHold.h"

#include "core/DataConnection.h"
#include "core/SignInContext.h"
#include "platform/db/DbError.h"
#include "platform/ui/Messages.h"

namespace qm::core {

bool HoldSignIn(const QString& connectionString)
{
    try {
        auto lock = db::SignInLock::tryTake(connectionString, gCentralConnStr, db::SignInLock::Mode::Shared);
        if (!lock) {
            ShowMessage(kYearEndRunning);
            return false;
        }
        gSignInLock = std::move(lock);
        return true;
    } catch (const db::DbError& e) {
        ShowMessage(ui::connectionErrorText(e.number(), e.description()));
    }
    return false;
}

} // namespace qm::core
