#include "sumcraft/AccountMovements.h"

#include "platform/db/Connection.h"
#include "sumcraft/AuxFilter.h"
#include "sumcraft/FunQueries.h"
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
    const std::optional<qint16> opening = FunQueries::openingMonth(m_connection);
    if (!opening)
        return {};
    const bool amount = RMB == QStringLiteral("金额");
    const bool filtered = !FZHSName.isEmpty();
    const AuxFilter filter = filtered ? AuxFilter::build(m_resolver, FZHSName, FZHSValue) : AuxFilter();
    if (Month < *opening) {
        if (filtered)
            return SumOpeningByAux(filter, CateCode, amount, side);
        const db::RowSet rs = m_connection.query(
            QStringLiteral("SELECT %1 AS FS FROM CateQCSurplus WHERE Code = ? AND fzType = 'Default'")
                .arg(movementOpeningColumn(side, amount)),
            {CateCode});
        return rs.eof() ? core::Quantity() : FunQueries::measured(rs.value(QStringLiteral("FS")), amount);
    }
    if (filtered)
        return SumVoucherByAux(filter, Month, CateCode, amount, side, PzFw);
    const db::RowSet rs = LedgerSums::vouchers(
        m_connection,
        FunQueries::sumOf(m_connection.engine(), QStringLiteral("d.") + movementVoucherColumn(side, amount), amount) + QStringLiteral(" AS FS"),
        QStringLiteral("="), Month, CateCode, PzFw);
    return FunQueries::summed(rs.value(QStringLiteral("FS")), amount);
}

core::Quantity AccountMovements::SumVoucherByAux(const AuxFilter& filter, qint16 Month, const QString& code,
                                                 bool amount, AccountSide side, bool postedOnly)
{
    const core::SqlCondition dims = filter.voucherCondition(m_connection, QStringLiteral("d"));
    const db::RowSet rs = LedgerSums::vouchers(
        m_connection,
        FunQueries::sumOf(m_connection.engine(), QStringLiteral("d.") + movementVoucherColumn(side, amount), amount) + QStringLiteral(" AS FS"),
        QStringLiteral("="), Month, code, postedOnly, dims);
    return FunQueries::summed(rs.value(QStringLiteral("FS")), amount);
}

core::Quantity AccountMovements::SumOpeningByAux(const AuxFilter& filter, const QString& code, bool amount,
                                                 AccountSide side)
{
    const LedgerSums::OpeningTotals totals = LedgerSums::openingRows(m_connection, filter, code, amount);
    return side == AccountSide::Debit ? totals.debit : totals.credit;
}

} // namespace qm::sumcraft
