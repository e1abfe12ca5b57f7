#include "documents/DocumentWindows.h"

#include "documents/billtypes/FrmPiaojuLX.h"
#include "platform/ui/WindowRegistry.h"

namespace qm::documents {

void showBillTypes()
{
    ui::show(ui::form<FrmPiaojuLX>());
}

} // namespace qm::documents
