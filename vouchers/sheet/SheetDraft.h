#pragma once

#include "vouchers/common/VoucherDraft.h"

namespace qm::vouchers {

class PingZheng;

// The voucher on the sheet as the writer takes it, read through the sheet's members. An
// attachment count out of range or a dimension slot whose item is not a number throws DbError.
VoucherDraft draftFromSheet(const PingZheng& sheet);

} // namespace qm::vouchers
