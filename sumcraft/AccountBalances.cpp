/*
 * Works out an account's balance from two sources, the opening rows and the totals of voucher
 * lines. The opening figure is taken as entered or rolled back to the start of the year, voucher
 * movement is added from the book-opening month on, and the sign is set last for the side asked.
 * Until then all figures are in the account's own direction, so both parts must get the same
 * debitAccount flag. With a dimension name list both parts go through one AuxFilter; without one
 * the opening comes from the account's "Default" row.
 */
#include "sumcraft/AccountBalances.h"

#include "platform/db/Connection.h"
#include "sumcraft/AuxFilter.h"
#include "sumcraft/FunErrors.h"
#include "sumcraft/FunQueries.h"
#include "sumcraft/HeldReads.h"
#include "sumcraft/LedgerSums.h"

namespace qm::sumcraft {

namespace {

// The start of the year from the book opening: S − D + C for a debit account, S + D − C otherwise.
Measure startOfYear(Measure surplus, Measure debit, Measure credit, bool debitAccount)
{
    // A surplus of 100 with debits of 30 and credits of 10 gives 100 - 30 + 10 = 80 for a debit
    // account and 100 + 30 - 10 = 120 for a credit account.
    return debitAccount ? surplus - debit + credit : surplus + debit - credit;
}

Measure requiredMeasure(const db::RowSet& rs, const QString& column, bool amount)
{
    const QVariant value = rs.value(column);
    // A null in a row that exists is an error, while a missing row is answered with a default
    // Measure.
    if (value.isNull())
        throw FunErrors::nullValue();
    return FunQueries::measured(value, amount);
}

} // namespace

Measure AccountBalances::balance(AccountSide side, qint16 Month, const QString& CateCode, const QString& RMB,
                                 const QString& FZHSName, const QString& FZHSValue, bool PzFw)
{
    const std::optional<qint16> opening = FunQueries::openingMonth(m_reads);
    if (!opening)
        return {};
    const db::RowSet account = m_reads.codeRows(QStringLiteral("Category"), {QStringLiteral("SurDir")}, CateCode, false);
    if (account.eof())
        return {};
    const bool debitAccount = FunQueries::requiredText(account.value(QStringLiteral("SurDir"))).trimmed() == QStringLiteral("借");
    const bool amount = RMB == QStringLiteral("金额");
    // The text of the name list decides, not whether a name in it resolves: a list of unknown
    // names still counts as filtered and fails later on the empty filter.
    const bool filtered = !FZHSName.isEmpty();
    const AuxFilter filter = filtered ? AuxFilter::build(m_resolver, FZHSName, FZHSValue) : AuxFilter();

    const auto openingAt = [&](qint16 base) {
        return filtered ? OpeningBalanceByAux(filter, base, CateCode, amount, debitAccount)
                        : openingBalance(base, CateCode, amount, debitAccount);
    };
    Measure own;
    // With book opening in month 4, month 0 rolls the opening back to the start of the year,
    // months 1 to 3 return the opening surplus unchanged, and month 6 adds the vouchers up to
    // month 6.
    if (Month == 0)
        own = openingAt(*opening);
    else if (Month < *opening)
        own = openingAt(1);
    else
        own = openingAt(1) + CumulativeByAux(filtered ? &filter : nullptr, Month, CateCode, amount, debitAccount, PzFw);
    // A credit account standing at 50 in its own direction is 50 from the credit side and -50 from
    // the debit side.
    const bool sameSide = (side == AccountSide::Debit) == debitAccount;
    return sameSide ? own : -own;
}

Measure AccountBalances::openingBalance(qint16 baseMonth, const QString& code, bool amount, bool debitAccount)
{
    const db::RowSet rs =
        m_reads.codeRows(QStringLiteral("CateQCSurplus"),
                         {LedgerSums::surplusColumn(amount), LedgerSums::debitColumn(amount), LedgerSums::creditColumn(amount)},
                         code, false, {{QStringLiteral("fzType"), QStringLiteral("Default")}});
    if (rs.eof())
        return {};
    const Measure surplus = requiredMeasure(rs, LedgerSums::surplusColumn(amount), amount);
    // Base month 1 needs no roll-back, so nulls in the debit and credit columns do not matter
    // here.
    if (baseMonth == 1)
        return surplus;
    return startOfYear(surplus, requiredMeasure(rs, LedgerSums::debitColumn(amount), amount),
                       requiredMeasure(rs, LedgerSums::creditColumn(amount), amount), debitAccount);
}

Measure AccountBalances::OpeningBalanceByAux(const AuxFilter& filter, qint16 baseMonth, const QString& code, bool amount,
                                             bool debitAccount)
{
    const LedgerSums::OpeningTotals t = LedgerSums::openingRows(m_reads, filter, code, amount);
    return baseMonth == 1 ? t.surplus : startOfYear(t.surplus, t.debit, t.credit, debitAccount);
}

Measure AccountBalances::CumulativeByAux(const AuxFilter* filter, qint16 Month, const QString& code, bool amount,
                                         bool debitAccount, bool postedOnly)
{
    const LedgerSums::VoucherTotals totals =
        LedgerSums::vouchers(m_reads, amount, LedgerSums::Months::UpTo, Month, code, postedOnly, filter);
    return debitAccount ? totals.debit - totals.credit : totals.credit - totals.debit;
}

} // namespace qm::sumcraft
