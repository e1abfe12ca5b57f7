#include "statistics/entry/FrmBBInputPrint.h"

#include "core/DataConnection.h"
#include "statistics/entry/SheetStore.h"

namespace qm::statistics {

FrmBBInputPrint::FrmBBInputPrint()
    : PrintRangeDialog({QStringLiteral("FrmBBInputPrint"), QStringLiteral("报表打印范围"), QStringLiteral("请选择欲打印的页码："),
                        4275, 1965, Qt::AlignCenter, true})
{
}

// The host's title, also on the first showing: the host sets it after the dialog has loaded.
void FrmBBInputPrint::showEvent(QShowEvent* event)
{
    setWindowTitle(BT);
    PrintRangeDialog::showEvent(event);
}

int FrmBBInputPrint::lineCount()
{
    return SheetStore(core::SharedConnection()).rowCount(SheetKey);
}

} // namespace qm::statistics
