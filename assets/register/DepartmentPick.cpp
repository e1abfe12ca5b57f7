/*
 * Opens the shared item picker for departments, waits until it closes and turns its current row
 * into an id and a name. The picker is unloaded after the choice is copied out, and also when
 * something throws, before the exception goes on.
 */
#include "assets/register/DepartmentPick.h"

#include "common/pickers/FrmSupport.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>

namespace qm::assets {

std::optional<PickedDepartment> pickDepartment(const QString& title)
{
    std::optional<PickedDepartment> chosen;
    try {
        common::FrmSupport& picker = ui::form<common::FrmSupport>();
        picker.GridInitialze(QStringLiteral("bmhs_ID"), QString(), title);
        ui::showModal(picker);
        // A current id and an enabled xz button are both needed; lacking either one, the result
        // stays empty.
        common::FrmSupport& shown = ui::form<common::FrmSupport>();
        // The department's ID is the one its row keeps, not its caption read back.
        if (const std::optional<int> id = shown.currentId(); id && shown.button(QStringLiteral("xz"))->isEnabled())
            chosen = PickedDepartment{*id, shown.Grid->textMatrix(shown.Grid->row(), 1)};
    } catch (...) {
        ui::unload<common::FrmSupport>();
        throw;
    }
    ui::unload<common::FrmSupport>();
    return chosen;
}

} // namespace qm::assets
