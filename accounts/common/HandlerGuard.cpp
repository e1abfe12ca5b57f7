/*
 * Calls the handler at once and turns the two failure types it knows into a message box; an
 * exception of another type still passes to the caller.
 */
#include "accounts/common/HandlerGuard.h"

#include "platform/db/DbError.h"
#include "platform/office/OfficeError.h"
#include "platform/ui/Messages.h"

namespace qm::accounts {

void runHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const db::DbError& e) {
        ui::message(ui::errorText(e.number(), e.description()), ui::Icon::Critical);
    } catch (const office::OfficeError& e) {
        ui::message(ui::errorText(e.number(), e.description()), ui::Icon::Critical);
    }
}

} // namespace qm::accounts
