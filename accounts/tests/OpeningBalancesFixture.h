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
    void put(const QString& code, int month, const BalanceValues& v, const QString& fztype = QStringLiteral("Default"),
             const QString& id = QStringLiteral("0"));
    std::optional<BalanceValues> row(const QString& code, const QString& fztype = QStringLiteral("Default"),
                                     const QString& id = QStringLiteral("0"));
    double surplus(const QString& code) { return row(code).value_or(BalanceValues{}).surplus; }
    bool has(const QString& code) { return row(code).has_value(); }
};

inline BalanceValues money(double surplus, double debit = 0, double credit = 0)
{
    return {debit, credit, surplus, 0, 0, 0};
}

} // namespace qm::accounts::testing
