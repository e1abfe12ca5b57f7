/*
 * Fills the frmQI window for its kind, runs it modally, and copies the chosen ID and name out
 * before the window is unloaded.
 */
#include "documents/acceptance/AcceptancePartnerPick.h"

#include "accounts/common/frmQI.h"
#include "platform/ui/WindowRegistry.h"

namespace qm::documents {

std::optional<PickedPartner> pickAcceptancePartner()
{
    accounts::frmQI& picker = ui::form<accounts::frmQI>();
    picker.refGrid(QStringLiteral("往来单位"), 0);
    ui::showModal(picker);
    std::optional<PickedPartner> chosen;
    if (picker.SelOK)
        chosen = PickedPartner{picker.ID(), picker.MingCheng()};
    // Comes last because picker refers to the window being unloaded here.
    ui::unload<accounts::frmQI>();
    return chosen;
}

} // namespace qm::documents
