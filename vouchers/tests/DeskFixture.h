#pragma once

#include "vouchers/tests/VoucherFixture.h"

#include "platform/db/Connection.h"
#include "platform/testing/ScriptedDialogs.h"

#include <QString>

#include <QDate>
#include <QVariant>

#include <memory>
#include <optional>

namespace qm::vouchers::testing {

// The voucher desk on a fresh account set: the sheet's fixture (user 001 张三 on 2024-03-15, the
// accounts 1001, 1002, 1002-01 and 5001), the books opened in January with nothing closed, the
// user's right to every account of the chart, and the desk's database procedures registered.
class DeskTest : public VoucherTest {
protected:
    void SetUp() override;

    // Replaces the period-control row; no opening date leaves the books unopened.
    void setPeriod(std::optional<QDate> opened, int openingMonth, std::optional<int> lastClosed);
    void removePeriod();
    // Grants user 001 every account of the chart.
    void grantAll();
    // A balanced two-line voucher 1001/5001 of `amount`, made by 001 unless the header says else.
    void addSimpleVoucher(int autoNum, int cerId, const QDate& date, double amount = 100, const QVariantMap& header = {});
    void addCheckRow(int cerId, bool posted = false, bool allPassed = true, const QString& month = QStringLiteral("2024.3"));
    QVariant value(const QString& sql, const QVariantList& params = {}) { return db().scalar(sql, params); }
    int count(const QString& table) { return value(QStringLiteral("SELECT count(*) FROM ") + table).toInt(); }
};

// The desk's windows offscreen, with every message box scripted; every window is unloaded after
// the test.
class DeskWindowTest : public DeskTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<qm::testing::ScriptedDialogs> dialogs;
};

} // namespace qm::vouchers::testing
