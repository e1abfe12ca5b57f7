/*
 * Opens the statistical ledger's windows on the instances that ui::form hands out. The management
 * and list windows are shown without waiting, whereas a sheet entry form is first chosen by layout
 * and bound to a table type.
 */
#include "statistics/StatisticsWindows.h"

#include "platform/ui/WindowRegistry.h"
#include "statistics/entry/SheetEntryForm.h"
#include "statistics/indicators/FrmsldgzhibiaoGL.h"
#include "statistics/templates/FrmTaiZhangJCBMB.h"
#include "statistics/types/FrmTaiZHangJCBLX.h"
#include "statistics/types/FrmTaiZHangJCBLXChild.h"
#include "statistics/sheet/SheetControlBase.h"

namespace qm::statistics {

void showIndicatorManagement()
{
    FrmsldgzhibiaoGL& window = ui::form<FrmsldgzhibiaoGL>();
    window.Table = QStringLiteral("sldgZHiBiao");
    window.TableName = QStringLiteral("统计台账指标管理");
    window.LoadGrid();
    ui::show(window);
}

void showTableTypes()
{
    FrmTaiZHangJCBLXChild::templateWindow() = showTemplates;
    ui::show(ui::form<FrmTaiZHangJCBLX>());
}

void showTemplates()
{
    ui::show(ui::form<FrmTaiZhangJCBMB>());
}

namespace {

SheetEntryForm& loadSheetEntry(SheetLayout::Kind layout)
{
    switch (layout) {
    case SheetLayout::Kind::Fixed: return ui::form<frmsldgGDBinput>();
    case SheetLayout::Kind::Free: return ui::form<frmsldgZYBinput>();
    // Leaves the switch for the return below it, so a value outside the enumerators ends in a form
    // too.
    case SheetLayout::Kind::Mixed: break;
    }
    return ui::form<frmsldgHHBinput>();
}

} // namespace

void openSheetEntry(SheetLayout::Kind layout, const QString& code)
{
    SheetEntryForm& form = loadSheetEntry(layout);
    // Bound first, because showModal does not return until the form is closed.
    form.control().setMbbianhao(code);
    ui::showModal(form);
}

} // namespace qm::statistics
