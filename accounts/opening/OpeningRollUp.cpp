/*
 * Recomputes the own rows of one month in two passes inside one write-locked transaction: first
 * the detail accounts kept by dimension, then the parents. The second pass reads what the first
 * wrote, so their order matters. The stored procedures do the totalling and writing; the code here
 * picks the accounts, passes the arguments and decides what happens when a total returns no row.
 * These procedures must be registered on the database layer before a run.
 */
#include "accounts/opening/OpeningRollUp.h"

#include "accounts/opening/OpeningBalanceProcedures.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcedureRegistry.h"
#include "platform/db/Transaction.h"
#include "schema/DimensionRegistry.h"

namespace qm::accounts {

namespace {

// The names stay empty because these procedures take their parameters by position; the order of
// args is therefore the contract.
db::RowSet totals(db::Connection& c, const QString& procedure, const QVariantList& args)
{
    db::ProcParams params;
    for (const QVariant& a : args)
        params.push_back({QString(), a});
    return c.call(procedure, params);
}

// Expects a result with at least one row, its columns being debit, credit and balance in that
// order. The callers test recordCount() first.
void writeOwnRow(db::Connection& c, const QString& code, const QString& unit, int month, const db::RowSet& row)
{
    db::ProcParams params = {{QStringLiteral("CateCode"), code},
                             {QStringLiteral("Unit"), unit},
                             {QStringLiteral("JZMonth"), month},
                             {QStringLiteral("Debit"), row.valueAt(0, 0)},
                             {QStringLiteral("Credit"), row.valueAt(0, 1)},
                             {QStringLiteral("Surplus"), row.valueAt(0, 2)}};
    c.call(QStringLiteral("update_CateSurplus"), params);
}

} // namespace

void OpeningRollUp::run(int month)
{
    runAs(month, false);
}

void OpeningRollUp::runBeforeOpening(int month)
{
    runAs(month, true);
}

void OpeningRollUp::runAs(int month, bool beforeOpening)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    dimensionAccounts(month, beforeOpening);
    parentAccounts(month, beforeOpening);
    // Runs last, since the passes above may write rows of zeros. It names no month, so all-zero
    // rows of other months and of combinations go too.
    m_connection.execute(QStringLiteral("DELETE FROM CateQCSurplus WHERE DebitSum = 0 AND CreditSum = 0 AND Surplus = 0 "
                                        "AND QuantityDebit = 0 AND QuantityCredit = 0 AND QuantitySurplus = 0"));
    tx.commit();
}

void OpeningRollUp::dimensionAccounts(int month, bool keepWhenNone)
{
    schema::DimensionRegistry registry(m_connection);
    // The two fixed flags start the OR chain, so the condition is valid even when no dimension is
    // defined.
    QString kept = QStringLiteral("XMHS_ID = 1 OR CKGL = 1");
    for (const schema::Dimension& d : registry.dimensions())
        kept += QStringLiteral(" OR %1 = 1").arg(registry.quotedColumn(QStringLiteral("Category"), d.field));
    const db::RowSet accounts =
        m_connection.query(QStringLiteral("SELECT Code FROM Category WHERE Detail = 1 AND (%1) ORDER BY Code").arg(kept));
    for (int r = 0; r < accounts.recordCount(); ++r) {
        const QString code = db::RowSet::toText(accounts.valueAt(r, 0)).trimmed();
        // Money and quantity are two calls that fill different columns of the same row.
        for (const QString& unit : {kMoneyUnit, QString()}) {
            const db::RowSet sum = totals(m_connection, QStringLiteral("SurplusToSum"), {code, unit, month});
            if (sum.recordCount() > 0)
                writeOwnRow(m_connection, code, unit, month, sum);
            else if (!keepWhenNone)
                deleteOwnRow(code, month);
        }
    }
}

// Longer codes first: every parent is totalled after the parents below it.
void OpeningRollUp::parentAccounts(int month, bool moneyOnly)
{
    // Detail = 0 selects the parents; the code is trimmed before measuring so that padding does
    // not disturb the order.
    const db::RowSet parents = m_connection.query(
        QStringLiteral("SELECT Code, SurDir FROM Category WHERE Detail = 0 ORDER BY length(rtrim(Code)) DESC, Code"));
    for (int r = 0; r < parents.recordCount(); ++r) {
        const QString code = db::RowSet::toText(parents.valueAt(r, 0)).trimmed();
        const QString direction = db::RowSet::toText(parents.valueAt(r, 1)).trimmed();
        // The dash keeps neighbours out: 1001 gives "1001-%", which matches 1001-01 but not 10010.
        const QString below = code + QStringLiteral("-%");
        const db::RowSet money = totals(m_connection, QStringLiteral("SurplusToSum1"), {below, kMoneyUnit, direction, month});
        if (money.recordCount() > 0)
            writeOwnRow(m_connection, code, kMoneyUnit, month, money);
        // Before opening, the quantity columns of a parent stay untouched, and a parent without a
        // total keeps its row.
        if (moneyOnly)
            continue;
        // No row here means that no detail account below has an own row this month, so the
        // parent's whole row goes, money columns included.
        const db::RowSet amount = totals(m_connection, QStringLiteral("SurplusToSum1"), {below, QString(), direction, month});
        if (amount.recordCount() == 0)
            deleteOwnRow(code, month);
        else
            writeOwnRow(m_connection, code, QString(), month, amount);
    }
}

// Removes money and quantity together, as both live in one row; combination rows stay because
// their fztype differs.
void OpeningRollUp::deleteOwnRow(const QString& code, int month)
{
    m_connection.execute(QStringLiteral("DELETE FROM CateQCSurplus WHERE Code = ? AND JZMonth = ? AND fztype = 'Default'"),
                         {code, month});
}

} // namespace qm::accounts
