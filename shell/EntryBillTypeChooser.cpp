/*
 * Runs the FrmSupportDJ chooser and turns its current grid row into a bill type, with the code
 * from column 0 and the class name from column 2.
 */
#include "shell/EntryBillTypeChooser.h"

#include "common/pickers/FrmSupportDJ.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>

namespace qm::shell {

std::optional<EntryBillType> EntryBillTypeChooser::choose()
{
    auto& chooser = ui::form<common::FrmSupportDJ>();
    chooser.button(QStringLiteral("xz"))->setEnabled(true);
    chooser.button(QStringLiteral("clo"))->setEnabled(true);
    ui::showModal(chooser);
    // Looked up afresh, since the window may no longer be loaded after the modal run.
    auto* shown = ui::WindowRegistry::instance().loaded<common::FrmSupportDJ>();
    std::optional<EntryBillType> chosen;
    if (shown && shown->Selected) {
        const int row = shown->Grid->row();
        chosen = EntryBillType{shown->Grid->textMatrix(row, 0), shown->Grid->textMatrix(row, 2)};
    }
    // Unloaded only after the grid was read into chosen.
    ui::unload<common::FrmSupportDJ>();
    return chosen;
}

} // namespace qm::shell
