#pragma once

// The books on a fresh account set (the voucher desk's fixture: user 001 on 2024-03-15, books
// opened in January) with a small chart for ledgers: 1002 bank with the sub-accounts 1002-01 and
// 1002-02, the look-alike 10021, the credit account 2202 and 6601 without a direction; vouchers
// are written straight into the tables, posted unless a test says otherwise.

#include "books/ledger/Ledger.h"
#include "vouchers/tests/DeskFixture.h"

#include <QStringList>

namespace qm::books::testing {

class LedgerTest : public vouchers::testing::DeskWindowTest {
protected:
    void SetUp() override;

    void setDirection(const QString& code, const QString& direction);
    // One voucher of one line on `code` (and its balancing line on 9999), posted unless told.
    void line(const QDate& date, int cerId, const QString& code, double debit, double credit, QVariantMap more = {},
              bool posted = true);
    void opening(const QString& code, double surplus, double quantity = 0, const QString& fzType = QStringLiteral("Default"),
                 const QString& idNumber = QStringLiteral("0"), int month = 1);

    // A ledger as text, a row a line: "kind date cerId summary | d dq c cq | balance qty".
    static QStringList rowsOf(const Ledger& ledger);

    int m_autoNum = 0;
};

} // namespace qm::books::testing
