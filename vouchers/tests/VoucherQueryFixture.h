#pragma once

#include "vouchers/tests/DeskFixture.h"

#include "vouchers/common/VoucherWriter.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace qm::vouchers::testing {

// A year of vouchers for the queries, each written through the voucher writer and then audited
// or posted where the row says so:
//   2024-01  1 (01-05 张三, posted, audited by 李四)   2 (01-20 王五)
//   2024-02  1 (02-03 张三)   2 (02-10 张三, audited by 李四)   3 (02-28 王五)
//   2024-03  1 to 6 (03-01 to 03-06 张三; 3 has three lines "办公用品" of 10, 20 and 0 debit)
// Makers are 001[张三] and 003[王五]; the auditor is 002[李四].
class VoucherQueryTest : public DeskWindowTest {
protected:
    struct Written {
        QDate date;
        const char* maker;
        bool posted = false;
        bool audited = false;
    };

    void SetUp() override;

    // Writes a voucher and returns its key.
    int write(const Written& w, const std::vector<VoucherLineDraft>& lines = {});
    static VoucherLineDraft line(const QString& code, double debit, double credit, const QString& summary)
    {
        return draftLine(code, debit, credit, summary);
    }
    // "month-number" of each listed voucher, e.g. "2-1".
    static QString keyOf(const QDate& date, int cerID) { return QStringLiteral("%1-%2").arg(date.month()).arg(cerID); }
    QStringList keysOf(const db::RowSet& rows);
    int keyOfVoucher(const QDate& month, int cerID);

    static const QString kZhang;
    static const QString kWang;
    static const QString kLi;
};

} // namespace qm::vouchers::testing
