#include "vouchers/sheet/PingZheng_WN.h"

namespace qm::vouchers {

PingZheng_WN::PingZheng_WN(QWidget* parent) : PingZheng(VoucherSheetKind::previousYear(), parent)
{
    setObjectName(QStringLiteral("PingZheng_WN"));
}

} // namespace qm::vouchers
