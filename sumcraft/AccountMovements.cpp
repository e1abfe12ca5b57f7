#include "sumcraft/AccountMovements.h"

#include "platform/db/Connection.h"
#include "sumcraft/AuxFilter.h"
#include "sumcraft/FunQueries.h"
#include "sumcraft/HeldReads.h"
#include "sumcraft/LedgerSums.h"

namespace qm::sumcraft {

namespace {

QString movementVoucherColumn(AccountSide side, bool amount)
{
    if (side == AccountSide::Debit)
        return amount ? QStringLiteral("Debit_fs") : QStringLiteral("DQuantity");
    return amount ? QStringLiteral("Credit_fs") : QStringLiteral("CQuantity");
}

QString movementOpeningColumn(AccountSide side, bool amount)
{
    return side == AccountSide::Debit ? LedgerSums::debitColumn(amount) : LedgerSums::creditColumn(amount);
}

} // namespace

core::Quantity AccountMovements::movement(AccountSide side, qint16 Month, const QString& CateCode, const QString& RMB,
                                          const QString& FZHSName, const QString& FZHSValue, bool PzFw)
{
    const std::optional<qint16> opening = FunQueries::openingMonth(m_reads);
    if (!opening)
        return {};
    const bool amount = RMB == QStringLiteral("金额");
    const bool filtered = !FZHSName.isEmpty();
    const AuxFilter filter = filtered ? AuxFilter::build(m_resolver, FZHSName, FZHSValue) : AuxFilter();
    if (Month < *opening) {
        if (filtered)
            return SumOpeningByAux(filter, CateCode, amount, side);
        const db::RowSet rs = m_reads.query(
            QStringLiteral("SELECT %1 AS FS FROM CateQCSurplus WHERE Code = ? AND fzType = 'Default'")
                .arg(movementOpeningColumn(side, amount)),
            {CateCode});
        return rs.eof() ? core::Quantity() : FunQueries::measured(rs.value(QStringLiteral("FS")), amount);
    }
    return SumVoucherByAux(filtered ? &filter : nullptr, Month, CateCode, amount, side, PzFw);
}

core::Quantity AccountMovements::SumVoucherByAux(const AuxFilter* filter, qint16 Month, const QString& code,
                                                 bool amount, AccountSide side, bool postedOnly)
{
    const QVector<HeldReads::SumColumn> sums{
        {FunQueries::sumOf(m_reads.connection().engine(), QStringLiteral("d.") + movementVoucherColumn(side, amount), amount),
         QStringLiteral("FS")}};
    const db::RowSet rs = LedgerSums::vouchers(m_reads, sums, QStringLiteral("="), Month, code, postedOnly, filter);
    return FunQueries::summed(rs.value(QStringLiteral("FS")), amount);
}

core::Quantity AccountMovements::SumOpeningByAux(const AuxFilter& filter, const QString& code, bool amount,
                                                 AccountSide side)
{
    const LedgerSums::OpeningTotals totals = LedgerSums::openingRows(m_reads, filter, code, amount);
    return side == AccountSide::Debit ? totals.debit : totals.credit;
}

} // namespace qm::sumcraft
