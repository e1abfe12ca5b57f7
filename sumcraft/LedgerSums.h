#pragma once

#include "sumcraft/Measure.h"
#include "platform/db/RowSet.h"
#include "sumcraft/HeldReads.h"

#include <QString>

namespace qm::sumcraft {

class AuxFilter;

// The two sources of the account functions: voucher lines of an account and its sub-accounts,
// and the opening rows of its dimension combinations.
namespace LedgerSums {

// The debit and credit totals, as amounts or quantities, of the voucher lines (alias d) joined to
// their headers (alias g) of the account and its sub-accounts in the voucher month `month`, or in
// the months up to it; posted vouchers only when `postedOnly`; the dimension filter narrows
// further. Held, they are added up from the grouped lines.
enum class Months { Only, UpTo };
struct VoucherTotals {
    Measure debit;
    Measure credit;
};
VoucherTotals vouchers(HeldReads& reads, bool amount, Months months, qint16 month, const QString& code, bool postedOnly,
                       const AuxFilter* filter = nullptr);

// The opening columns summed over the dimension-combination rows of the account and its
// sub-accounts that pass the filter.
struct OpeningTotals {
    Measure surplus;
    Measure debit;
    Measure credit;
};
OpeningTotals openingRows(HeldReads& reads, const AuxFilter& filter, const QString& code, bool amount);

// The opening columns of one measure: "Surplus", "DebitSum", "CreditSum" or their quantity twins.
QString surplusColumn(bool amount);
QString debitColumn(bool amount);
QString creditColumn(bool amount);

} // namespace LedgerSums

} // namespace qm::sumcraft
