/*
 * Runs the demo's bookkeeping month by month: vouchers are written, audited, posted, summarised,
 * checked and closed before the next month begins. Each stage works on what the one before left in
 * the database, so the order is fixed. Apart from the database, the stages share the month's
 * voucher count, which also serves as the last voucher number to post. A failed stage throws
 * through demoFailed and ends the run.
 */
#include "tools/qmsite/demo/DemoYear.h"

#include "accounts/AccountProcedures.h"
#include "books/summary/AccountSummary.h"
#include "closing/period/MonthEndChecks.h"
#include "closing/period/PeriodControl.h"
#include "core/MonthRange.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/RowSet.h"
#include "tools/qmsite/demo/DemoDepreciation.h"
#include "tools/qmsite/demo/DemoVouchers.h"
#include "vouchers/audit/AuditStore.h"
#include "vouchers/audit/VoucherProcedures.h"
#include "vouchers/common/VoucherAsRead.h"
#include "vouchers/common/VoucherMonth.h"
#include "vouchers/posting/PostingStore.h"

namespace qm::tools {

using closing::MonthEndChecks;
using closing::PeriodControl;

namespace {

[[noreturn]] void demoFailed(const QString& step, int month)
{
    throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("演示账套 %1 月份%2失败").arg(month).arg(step));
}

void auditMonth(db::Connection& connection, const vouchers::VoucherMonth& month, const QString& stamp)
{
    vouchers::AuditStore audit(connection);
    // The upper bound is exclusive, and CerID order audits the vouchers in the order of their
    // numbers.
    for (db::RowSet rs = connection.query(QStringLiteral("SELECT AutoNum, CerID FROM CerGather WHERE CerDate >= ? AND "
                                                         "CerDate < ? ORDER BY CerID"),
                                          {month.first(), month.end()});
         !rs.eof(); rs.moveNext()) {
        const int cerID = rs.integer(QStringLiteral("CerID"));
        const int autoNum = rs.integer(QStringLiteral("AutoNum"));
        // The stamp is taken before the checks run and handed to audit() with their results, tying
        // the audit to the voucher as it was read here.
        db::ReadStamp read = vouchers::VoucherAsRead::of(connection, autoNum);
        const vouchers::AuditResults results = audit.runProcedures(month, cerID);
        // Unlike post() and closeMonth() below, audit() signals failure by a result that tests
        // true.
        if (!results.passed() || audit.audit(autoNum, read, month, cerID, results, stamp))
            demoFailed(QStringLiteral("审核"), month.month);
    }
}

// Posts, carries, checks and closes the month whose vouchers are all written and audited.
void closeDemoMonth(db::Connection& connection, const QDate& monthEnd, int vouchers, const QString& stamp)
{
    const int month = monthEnd.month();
    // Posts numbers 1 to `vouchers`, so the month's numbering has to start at 1 and run without
    // gaps, with no vouchers from elsewhere.
    if (!vouchers::PostingStore(connection, monthEnd).post(1, vouchers, stamp))
        demoFailed(QStringLiteral("记账"), month);
    if (books::AccountSummary(connection).post({monthEnd, 1, vouchers}, stamp).kind != books::PostingOutcome::Kind::Posted)
        demoFailed(QStringLiteral("登总账"), month);
    MonthEndChecks checks(connection);
    if (!checks.equation(month).isEqu || !checks.unbalancedMovements(monthEnd.year(), month).isEmpty())
        demoFailed(QStringLiteral("结账检查"), month);
    if (!PeriodControl(connection).closeMonth(month))
        demoFailed(QStringLiteral("结账"), month);
}

} // namespace

int keepDemoYear(db::Connection& connection, const QString& userName, const QString& stamp, const QDate& today)
{
    // The stores run the database procedures the program registers at start-up.
    accounts::registerAccountProcedures();
    vouchers::registerVoucherProcedures();
    books::AccountSummary::registerProcedure();
    MonthEndChecks::registerProcedure();
    int written = 0;
    // Stops before the current month: in March it closes January and February, in January it does
    // nothing.
    for (int m = 1; m < today.month(); ++m) {
        const QDate first(today.year(), m, 1);
        const QDate last = core::MonthRange::monthOf(first).last();
        int vouchers = addDemoVouchers(connection, stamp, first);
        vouchers += addDemoDepreciation(connection, userName, stamp, last);
        // Has to follow addDemoVouchers, whose revenue it carries over, and precede the audit,
        // which covers the whole month.
        vouchers += addDemoRevenueTransfer(connection, stamp, last);
        auditMonth(connection, vouchers::VoucherMonth::of(first), stamp);
        closeDemoMonth(connection, last, vouchers, stamp);
        written += vouchers;
    }
    return written + addDemoVouchers(connection, stamp, QDate(today.year(), today.month(), 1));
}

} // namespace qm::tools
