#include "statistics/StatisticsWindows.h"

#include "platform/ui/WindowRegistry.h"
#include "statistics/indicators/FrmsldgzhibiaoGL.h"
#include "statistics/templates/FrmTaiZhangJCBMB.h"
#include "statistics/types/FrmTaiZHangJCBLX.h"
#include "statistics/types/FrmTaiZHangJCBLXChild.h"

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

} // namespace qm::statistics
