#pragma once

#include "vouchers/tests/DeskFixture.h"

#include <QDate>
#include <QString>

namespace qm::closing::testing {

// The voucher desk's set (books opened January 2024, user 001 on 2024-03-15) with a chart for the
// month's checks: 1001 cash (asset, debit), 1602 accumulated depreciation (asset, credit), 2001
// loans (liability, credit), 3001 capital (equity, credit), 3103 this year's profit (equity,
// credit), 4101 production cost (cost class) and 5101 revenue (profit and loss), kept by project.
class PeriodTest : public vouchers::testing::DeskWindowTest {
protected:
    void SetUp() override;

    void opening(const QString& code, double surplus, int month = 1, const QString& fzType = QStringLiteral("Default"),
                 const QString& idNumber = QStringLiteral("0"));
    // A voucher of one line on `debitCode` and one on `creditCode`; `more` sets the debit line's columns.
    void voucher(const QDate& date, int cerId, const QString& debitCode, const QString& creditCode, double amount,
                 const QVariantMap& more = {});
    // A general-ledger row, an audit result and the posting marks of every voucher of the month.
    void markPosted(int year, int month);
    // No voucher, audit result or general-ledger row left, for the next row of a table.
    void clearVouchers();
    QVariant jieZhangM() { return value(QStringLiteral("SELECT JieZhangM FROM JZOption")); }

    int m_nextAutoNum = 100;
};

} // namespace qm::closing::testing
