#pragma once

namespace qm::vouchers {

// The columns of the voucher sheet's grid, from the left.
enum SheetColumn { kSummaryColumn = 0, kAccountColumn = 1, kDebitColumn = 2, kCreditColumn = 3 };

} // namespace qm::vouchers
