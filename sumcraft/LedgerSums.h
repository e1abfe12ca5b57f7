#pragma once

#include "core/Money.h"
#include "platform/db/RowSet.h"
#include "core/SqlCondition.h"

#include <QString>

namespace qm::db {
class Connection;
}

namespace qm::sumcraft {

class AuxFilter;

// The two sources of the account functions: voucher lines of an account and its sub-accounts,
// and the opening rows of its dimension combinations.
namespace LedgerSums {

// SELECT `columns` over the voucher lines (alias d) joined to their headers (alias g) of the
// account and its sub-accounts whose voucher month compares with `month` by `monthOperator`
// ("=" or "<="); posted vouchers only when `postedOnly`; `dims` narrows further.
db::RowSet vouchers(db::Connection& connection, const QString& columns, const QString& monthOperator, qint16 month,
                    const QString& code, bool postedOnly, const core::SqlCondition& dims = {});

// The opening columns summed over the dimension-combination rows of the account and its
// sub-accounts that pass the filter.
struct OpeningTotals {
    core::Quantity surplus;
    core::Quantity debit;
    core::Quantity credit;
};
OpeningTotals openingRows(db::Connection& connection, const AuxFilter& filter, const QString& code, bool amount);

// The opening columns of one measure: "Surplus", "DebitSum", "CreditSum" or their quantity twins.
QString surplusColumn(bool amount);
QString debitColumn(bool amount);
QString creditColumn(bool amount);

} // namespace LedgerSums

} // namespace qm::sumcraft
