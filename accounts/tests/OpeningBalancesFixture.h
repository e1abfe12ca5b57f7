/*
 * Helpers for tests that check opening balances in the database: account() creates the account,
 * put() writes a balance made by values() or money(), and row(), surplus() and has() read it back.
 */
#pragma once

#include "accounts/opening/OpeningBalanceStore.h"
#include "accounts/tests/AccountsFixture.h"

#include <optional>

namespace qm::accounts::testing {

// Opening-balance rows as a test writes and reads them.
class OpeningBalancesTest : public AccountsTest {
protected:
    // Adds an account with a balance direction and flags ("XMHS_ID", "CKGL", "Quantity", a
    // dimension's field...) set to 1.
    void account(const QString& code, const QString& name, bool detail, const QString& direction = QStringLiteral("借"),
                 const QStringList& flags = {}, int classId = 0);
    // The default fztype and id address the row of the account itself; a project's or partner's
    // balance needs both passed.
    void put(const QString& code, int month, const BalanceValues& v, const QString& fztype = QStringLiteral("Default"),
             const QString& id = QStringLiteral("0"));
    std::optional<BalanceValues> row(const QString& code, const QString& fztype = QStringLiteral("Default"),
                                     const QString& id = QStringLiteral("0"));
    // A missing row counts as 0 here, so has() is needed to check that a balance was removed and
    // not just set to zero.
    double surplus(const QString& code) { return row(code).value_or(BalanceValues{}).surplus.toDouble(); }
    bool has(const QString& code) { return row(code).has_value(); }
};

// The result is filled by position, so the order of the six values must match the fields of
// BalanceValues.
inline BalanceValues values(double debit, double credit, double surplus, double quantityDebit = 0, double quantityCredit = 0,
                            double quantitySurplus = 0)
{
    return {core::Money::fromDouble(debit),
            core::Money::fromDouble(credit),
            core::Money::fromDouble(surplus),
            core::Quantity::fromDouble(quantityDebit),
            core::Quantity::fromDouble(quantityCredit),
            core::Quantity::fromDouble(quantitySurplus)};
}

// Takes the balance first, unlike values(): money(500, 100, 30) becomes values(100, 30, 500), with
// the quantities left at 0.
inline BalanceValues money(double surplus, double debit = 0, double credit = 0)
{
    return values(debit, credit, surplus);
}

} // namespace qm::accounts::testing
