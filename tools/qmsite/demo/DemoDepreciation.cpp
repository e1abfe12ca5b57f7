/*
 * Books one month of depreciation for the demo set and then clears the expenses it caused. The
 * hours worked are entered first because the run needs them for workload cards, then the run's
 * result is allocated, written as a voucher and settled. The lines of that voucher are passed on
 * to the carry-over, which writes a second voucher from them. Each step depends on the one before,
 * and a refused step throws an error naming the step and the month.
 */
#include "tools/qmsite/demo/DemoDepreciation.h"

#include "assets/common/AssetCondition.h"
#include "assets/common/AssetVoucherWriter.h"
#include "assets/common/ClassificationTree.h"
#include "assets/depreciation/DepreciationAllocation.h"
#include "assets/depreciation/DepreciationRun.h"
#include "assets/depreciation/DepreciationSettlement.h"
#include "assets/setup/WorkloadStore.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "vouchers/common/VoucherWriter.h"

#include <algorithm>
#include <array>

namespace qm::tools {

using vouchers::VoucherLineDraft;

namespace {

// Account types of the chart: the costs of production, and the incomes and expenses of the year.
constexpr int kCostType = 4;
// Both constants are compared with the Type column of Category to decide where a debit is carried.
constexpr int kProfitAndLossType = 5;

// The hours a workload card worked in each month of the year.
constexpr std::array<int, 12> kMonthWorkload{150, 160, 172, 168, 176, 180, 170, 165, 175, 182, 178, 170};

// The month is filled in first, then the step and the reason. Month 3 with the step 计提折旧 and the
// reason X reads "演示账套 3 月份计提折旧失败：X"; without a reason the colon is dropped too.
[[noreturn]] void failed(const QString& step, const QDate& monthEnd, const QString& why = {})
{
    throw db::DbError(
        db::DbError::kGenericFailure,
        QStringLiteral("演示账套 %1 月份%2失败%3").arg(monthEnd.month()).arg(step, why.isEmpty() ? QString() : u'：' + why));
}

void typeInWorkload(db::Connection& connection, const QString& userName, const QDate& monthEnd)
{
    assets::WorkloadStore store(connection);
    // The table counts from 0, so March takes entry 2, which is 172 hours. Every listed card gets
    // the same hours, and at() throws for an invalid date instead of reading outside the table.
    const core::Quantity worked = core::Quantity::fromText(QString::number(kMonthWorkload.at(monthEnd.month() - 1)));
    for (const assets::WorkloadRow& row : store.list(monthEnd))
        if (const common::StoreResult done = store.confirm(row, monthEnd, worked, userName); !done)
            failed(QStringLiteral("工作量录入"), monthEnd, done.message);
}

VoucherLineDraft line(const QString& code, const QString& summary, const core::Money& debit, const core::Money& credit)
{
    VoucherLineDraft l;
    l.CateCode = code;
    l.Summary = summary;
    l.Debit = debit;
    l.Credit = credit;
    return l;
}

// The expenses the depreciation voucher debited, each credited back with its items: those of the
// year into 本年利润, the costs of production into 生产成本 and from there, the products finished,
// into 库存商品.
int carryOver(db::Connection& connection, const std::vector<VoucherLineDraft>& depreciation, const QString& maker,
              const QDate& monthEnd)
{
    const QString period = QStringLiteral("结转本月期间费用");
    const QString overhead = QStringLiteral("结转制造费用");
    std::vector<VoucherLineDraft> expenses;
    std::vector<VoucherLineDraft> costs;
    core::Money expensesTotal;
    core::Money costsTotal;
    for (const VoucherLineDraft& booked : depreciation) {
        // Lines without a debit are the credit side of the depreciation voucher and have nothing
        // to carry back.
        if (booked.Debit.isZero())
            continue;
        // An account that is not found gives type 0 and is passed over like one of another type.
        const int type = connection.scalar(QStringLiteral("SELECT Type FROM Category WHERE Code = ?"), {booked.CateCode}).toInt();
        if (type != kProfitAndLossType && type != kCostType)
            continue;
        // One line an account and its items, however many departments' lines booked it.
        std::vector<VoucherLineDraft>& lines = type == kCostType ? costs : expenses;
        // All four fields have to match, since a credit must clear the same items the debit was
        // booked on. Debits of 100 and 40 that agree in them become one credit of 140.
        const auto same = [&booked](const VoucherLineDraft& l) {
            return l.CateCode == booked.CateCode && l.Item == booked.Item && l.CKID == booked.CKID
                   && l.dimensions == booked.dimensions;
        };
        if (const auto found = std::find_if(lines.begin(), lines.end(), same); found != lines.end()) {
            found->Credit += booked.Debit;
        } else {
            VoucherLineDraft back = line(booked.CateCode, type == kCostType ? overhead : period, {}, booked.Debit);
            back.Item = booked.Item;
            back.CKID = booked.CKID;
            back.dimensions = booked.dimensions;
            lines.push_back(back);
        }
        (type == kCostType ? costsTotal : expensesTotal) += booked.Debit;
    }
    // Both carry-overs share a single voucher. Each total grows by exactly the debits put into its
    // lines, so each block balances by itself.
    vouchers::VoucherDraft draft;
    draft.CerDate = monthEnd;
    draft.ZhiDan = maker;
    if (!expensesTotal.isZero()) {
        draft.lines.push_back(line(QStringLiteral("3103"), period, expensesTotal, {}));
        draft.lines.insert(draft.lines.end(), expenses.begin(), expenses.end());
    }
    // Costs pass through 4001 and leave it level: for 300 of overhead it is debited 300 against
    // the cost accounts, then credited 300 against 1405.
    if (!costsTotal.isZero()) {
        draft.lines.push_back(line(QStringLiteral("4001"), overhead, costsTotal, {}));
        draft.lines.insert(draft.lines.end(), costs.begin(), costs.end());
        const QString finished = QStringLiteral("结转完工产品成本");
        draft.lines.push_back(line(QStringLiteral("1405"), finished, costsTotal, {}));
        draft.lines.push_back(line(QStringLiteral("4001"), finished, {}, costsTotal));
    }
    // Nothing to carry over means no voucher, and the caller's count stays at 1.
    if (draft.lines.empty())
        return 0;
    db::Transaction tx(connection, db::Transaction::WriteLock);
    const vouchers::WriteResult written = vouchers::VoucherWriter(connection).add(draft);
    if (!written.written())
        failed(QStringLiteral("结转折旧费用"), monthEnd, written.result.message);
    tx.commit();
    return 1;
}

} // namespace

int addDemoDepreciation(db::Connection& connection, const QString& userName, const QString& maker, const QDate& monthEnd)
{
    typeInWorkload(connection, userName, monthEnd);
    const auto run = assets::DepreciationRun(connection, userName).run(monthEnd, true);
    if (!run.result)
        failed(QStringLiteral("计提折旧"), monthEnd, run.result.message);
    // Stops before the allocation, which would count an empty result as a failure.
    if (!run.value.anyDepreciated())
        return 0;
    // Limits the allocation to rows that have no voucher yet, with the first of the month as the
    // first open day.
    assets::AssetCondition unvouchered;
    unvouchered.voucher = assets::AssetCondition::Voucher::Unmade;
    unvouchered.firstOpen = QDate(monthEnd.year(), monthEnd.month(), 1);
    const assets::DepreciationAllocation::Outcome allocated =
        assets::DepreciationAllocation(connection, {}).allocate(assets::TreeChoice{assets::TreeChoice::All}, unvouchered);
    // The run did depreciate something, so an empty allocation is an error here even when the
    // result reports none.
    if (!allocated.result || allocated.allocation.empty())
        failed(QStringLiteral("折旧分配"), monthEnd, allocated.result.message);
    // Kept in a variable because both the voucher writer and the carry-over work from these lines.
    const std::vector<VoucherLineDraft> lines = allocated.allocation.drafts();
    const vouchers::WriteResult written =
        assets::AssetVoucherWriter(connection, assets::AssetVoucherWriter::kDepreciationWarning)
            .writeQuietly(
                lines,
                [&](const vouchers::WriteResult& voucher) {
                    // Settles the allocated rows with the voucher just written. The callback holds
                    // the allocation by reference, so it must not outlive this call.
                    return assets::DepreciationSettlement(connection, userName).settle(allocated.allocation.rows, voucher);
                },
                monthEnd, maker);
    if (!written.written())
        failed(QStringLiteral("折旧凭证"), monthEnd, written.result.message);
    // Gives 1 for the depreciation voucher alone and 2 when a carry-over voucher follows.
    return 1 + carryOver(connection, lines, maker, monthEnd);
}

} // namespace qm::tools
