#include "documents/dialogs/FrmPJInputPrint.h"

#include "core/DataConnection.h"

namespace qm::documents {

FrmPJInputPrint::FrmPJInputPrint()
    : PrintRangeDialog({QStringLiteral("FrmPJInputPrint"), QStringLiteral("票据打印范围"), QStringLiteral("请选择欲打印的页码："),
                        4275, 1965, Qt::AlignCenter, true})
{
}

// The host's title, also on the first showing: the host sets it after the dialog has loaded.
void FrmPJInputPrint::showEvent(QShowEvent* event)
{
    setWindowTitle(BT);
    PrintRangeDialog::showEvent(event);
}

int FrmPJInputPrint::lineCount()
{
    return core::DocumentPrintSource(core::SharedConnection()).lineCount(Document);
}

} // namespace qm::documents
