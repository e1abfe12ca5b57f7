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
        common::FrmSupport& shown = ui::form<common::FrmSupport>();
        if (shown.button(QStringLiteral("xz"))->isEnabled()) {
            const int row = shown.Grid->row();
            chosen = PickedDepartment{shown.Grid->textMatrix(row, 0).toInt(), shown.Grid->textMatrix(row, 1)};
        }
    } catch (...) {
        ui::unload<common::FrmSupport>();
        throw;
    }
    ui::unload<common::FrmSupport>();
    return chosen;
}

} // namespace qm::assets
