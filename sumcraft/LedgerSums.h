#pragma once

#include "core/Money.h"
#include "platform/db/RowSet.h"
#include "sumcraft/HeldReads.h"

#include <QString>

namespace qm::sumcraft {

class AuxFilter;

// The two sources of the account functions: voucher lines of an account and its sub-accounts,
// and the opening rows of its dimension combinations.
namespace LedgerSums {

// The exact `sums` over the voucher lines (alias d) joined to their headers (alias g) of the
// account and its sub-accounts whose voucher month compares with `month` by `monthOperator`
// ("=" or "<="); posted vouchers only when `postedOnly`; the dimension filter narrows further.
db::RowSet vouchers(HeldReads& reads, const QVector<HeldReads::SumColumn>& sums, const QString& monthOperator,
                    qint16 month, const QString& code, bool postedOnly, const AuxFilter* filter = nullptr);

// The opening columns summed over the dimension-combination rows of the account and its
// sub-accounts that pass the filter.
struct OpeningTotals {
    core::Quantity surplus;
    core::Quantity debit;
    core::Quantity credit;
};
OpeningTotals openingRows(HeldReads& reads, const AuxFilter& filter, const QString& code, bool amount);

// The opening columns of one measure: "Surplus", "DebitSum", "CreditSum" or their quantity twins.
QString surplusColumn(bool amount);
QString debitColumn(bool amount);
QString creditColumn(bool amount);

} // namespace LedgerSums

} // namespace qm::sumcraft
