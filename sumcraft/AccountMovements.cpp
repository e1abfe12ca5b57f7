/*
 * Reads the debit or credit total of an account for one month. From the book-opening month on it
 * comes from voucher lines; before that it comes from the debit or credit column of the opening
 * rows, through the dimension filter when a name list is given. The two sides are not netted, so
 * the account's direction is not needed.
 */
#include "sumcraft/AccountMovements.h"

#include "platform/db/Connection.h"
#include "sumcraft/AuxFilter.h"
#include "sumcraft/FunQueries.h"
#include "sumcraft/HeldReads.h"
#include "sumcraft/LedgerSums.h"

namespace qm::sumcraft {

namespace {

QString movementOpeningColumn(AccountSide side, bool amount)
{
    return side == AccountSide::Debit ? LedgerSums::debitColumn(amount) : LedgerSums::creditColumn(amount);
}

} // namespace

Measure AccountMovements::movement(AccountSide side, qint16 Month, const QString& CateCode, const QString& RMB,
                                   const QString& FZHSName, const QString& FZHSValue, bool PzFw)
{
    const std::optional<qint16> opening = FunQueries::openingMonth(m_reads);
    if (!opening)
        return {};
    const bool amount = RMB == QStringLiteral("金额");
    const bool filtered = !FZHSName.isEmpty();
    const AuxFilter filter = filtered ? AuxFilter::build(m_resolver, FZHSName, FZHSValue) : AuxFilter();
    // The month is not passed on in this branch: with book opening in month 4, months 1, 2 and 3
    // each return the same opening movement. PzFw has no effect here either.
    if (Month < *opening) {
        if (filtered)
            return SumOpeningByAux(filter, CateCode, amount, side);
        const QString column = movementOpeningColumn(side, amount);
        const db::RowSet rs = m_reads.codeRows(QStringLiteral("CateQCSurplus"), {column}, CateCode, false,
                                               {{QStringLiteral("fzType"), QStringLiteral("Default")}});
        // An account without an opening row has a default Measure as its movement, not an error.
        return rs.eof() ? Measure() : FunQueries::measured(rs.value(column), amount);
    }
    return SumVoucherByAux(filtered ? &filter : nullptr, Month, CateCode, amount, side, PzFw);
}

Measure AccountMovements::SumVoucherByAux(const AuxFilter* filter, qint16 Month, const QString& code, bool amount,
                                          AccountSide side, bool postedOnly)
{
    // Months::Only limits the sum to this month, where a balance asks for Months::UpTo.
    const LedgerSums::VoucherTotals totals =
        LedgerSums::vouchers(m_reads, amount, LedgerSums::Months::Only, Month, code, postedOnly, filter);
    return side == AccountSide::Debit ? totals.debit : totals.credit;
}

Measure AccountMovements::SumOpeningByAux(const AuxFilter& filter, const QString& code, bool amount, AccountSide side)
{
    const LedgerSums::OpeningTotals totals = LedgerSums::openingRows(m_reads, filter, code, amount);
    return side == AccountSide::Debit ? totals.debit : totals.credit;
}

} // namespace qm::sumcraft
