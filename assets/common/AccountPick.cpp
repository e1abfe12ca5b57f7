/*
 * Shows the account picker modally, reads the choice from the form before unloading it, and
 * returns the chosen key without its first character.
 */
#include "assets/common/AccountPick.h"

#include "accounts/chart/FrmCateSelect.h"
#include "platform/ui/WindowRegistry.h"

namespace qm::assets {

std::optional<QString> pickAccount()
{
    ui::showModal(ui::form<accounts::FrmCateSelect>());
    accounts::FrmCateSelect& picker = ui::form<accounts::FrmCateSelect>();
    std::optional<QString> code;
    if (picker.chosen())
        code = picker.chosenKey().mid(1);
    ui::unload<accounts::FrmCateSelect>();
    return code;
}

} // namespace qm::assets
