#pragma once

#include "core/GridCells.h"

namespace qm::vouchers {

// The columns of the voucher sheet's grid, from the left.
enum SheetColumn { kSummaryColumn = 0, kAccountColumn = 1, kDebitColumn = 2, kCreditColumn = 3 };

// An amount cell of the sheet as a line shows it once entered: "#,##0.00", blank for none.
inline core::GridCell sheetAmountCell(const core::Money& amount)
{
    return core::nonZeroCell(amount, core::NumberForm::Grouped);
}

} // namespace qm::vouchers
