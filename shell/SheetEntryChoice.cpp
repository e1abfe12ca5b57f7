#include "shell/SheetEntryChoice.h"

#include "platform/ui/WindowRegistry.h"
#include "statistics/StatisticsWindows.h"
#include "statistics/entry/FrmSupportBB.h"

namespace qm::shell {

statistics::SheetLayout::Kind SheetEntryChoice::layoutOf(const QString& layoutText)
{
    bool numeric = false;
    const int kind = layoutText.trimmed().toInt(&numeric);
    return statistics::SheetLayout::fromJichuBS(numeric ? kind : 0).kind();
}

void SheetEntryChoice::enter()
{
    statistics::FrmSupportBB& picker = ui::form<statistics::FrmSupportBB>();
    ui::showModal(picker);
    const bool chosen = picker.Selected;
    const QString code = picker.chosenCode();
    const QString layout = picker.chosenLayout();
    ui::unload<statistics::FrmSupportBB>();
    if (chosen && !code.isEmpty())
        statistics::openSheetEntry(layoutOf(layout), code);
}

} // namespace qm::shell
