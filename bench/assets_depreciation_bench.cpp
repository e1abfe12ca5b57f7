// The month's depreciation of 10,000 cards of mixed methods, 1,000 of them by workload: a stored
// run (the cards set back between runs, untimed) and a preview; then the month's voucher: the
// 10,000 rows split over 2 departments × 2 expense accounts, the voucher written and the rows and
// cards settled (the month run afresh between vouchers, untimed).

#include "assets/common/AssetVoucherWriter.h"
#include "platform/testing/LockedWrites.h"
#include "assets/depreciation/DepreciationAllocation.h"
#include "assets/depreciation/DepreciationRun.h"
#include "assets/depreciation/DepreciationSettlement.h"
#include "bench/EngineBenchmarks.h"
#include "bench/ServerStatistics.h"
#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/testing/TestSite.h"
#include "schema/Schema.h"

#include <map>
#include <memory>

namespace qm {
namespace {

constexpr int kCards = 10000;
constexpr int kWorkload = 1000;
// setBack finds the cards a stored run has moved by this date.
const QDate kRunDate(2024, 3, 15);

// The connection is declared after the site so that it is destroyed first.
struct Cards {
    std::unique_ptr<testing::TestSite> site;
    std::unique_ptr<db::Connection> conn;
};

// Writes the cards with their departments, expense accounts and workloads; the caller holds the
// transaction, so the 31,000 statements share one commit.
void writeCards(db::Connection& conn)
{
    for (int n = 1; n <= kCards; ++n) {
        const QString number = QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'));
        // Past the workload cards, the remainders 0, 1, 2 and 3 of n by 4 give methods 1, 3, 3 and
        // 4: card 1001 gets 3, 1003 gets 4 and 1004 gets 1. Method 3 thus has 4,500 cards, methods
        // 1 and 4 have 2,250 each.
        const int method = n <= kWorkload ? 2 : 1 + n % 4 + (n % 4 == 1 ? 1 : 0); // 1, 3, 4 beside the workload cards
        // Cost and net value start equal at 10000 + n. RZYiTiZJQJS runs from 0 to 99, below the
        // 120 of YuJiSYQJS.
        qm::testing::locked(conn).execute(
            QStringLiteral("INSERT INTO GDZCDJB (BianHao, Name, ZheJiuFF, ZheJiuFS, YuanZhi, LeiJiZJ, JingZhi, YuJiJCZ, "
                           "ZheJiuRQ, RZYiTiZJQJS, YuJiSYQJS, ZheJiuFFXG, GDZCSUB) VALUES (?, '设备', ?, 1, ?, 0, ?, 100, ?, ?, "
                           "120, 50000, 0)"),
            {number, method, 10000 + n, 10000 + n, QDate(2024, 2, 10), n % 100});
        // The shares add up to 100, here and for the accounts below; crossed, 60/40 and 50/50
        // split a card into 30, 30, 20 and 20.
        qm::testing::locked(conn).execute(
            QStringLiteral("INSERT INTO GDZCsybm (BianHao, BuMen, BiLi, XuHao) VALUES (?, 1, 60, 1), (?, 2, 40, 2)"),
            {number, number});
        qm::testing::locked(conn).execute(
            QStringLiteral("INSERT INTO GDZChskm (BianHao, KeMuDM, BiLi, XuHao) VALUES (?, '6602', 50, 1), (?, '6601', 50, 2)"),
            {number, number});
        // The workload is dated in the month of kRunDate.
        if (method == 2)
            qm::testing::locked(conn).execute(
                QStringLiteral("INSERT INTO GDZCgzl (BianHao, RiQi, GongZuoLiang, Lock) VALUES (?, ?, ?, 0)"),
                {number, QDate(2024, 3, 1), 30.5});
    }
}

// Must follow writeCards, since the first UPDATE reaches only cards already written. The accounts
// added to Category are the ones the cards name.
void writeSetup(db::Connection& conn)
{
    qm::testing::locked(conn).execute(QStringLiteral("UPDATE GDZCDJB SET LeiJiZJKM = '1602'"));
    qm::testing::locked(conn).execute(QStringLiteral("UPDATE JZOption SET JianZhang = ?, JianZhangM = 1"), {QDate(2024, 1, 1)});
    qm::testing::locked(conn).execute(QStringLiteral("INSERT INTO BMHS_ID (ID, Name) VALUES (1, '销售部'), (2, '生产部')"));
    for (const char* account : {"6601", "6602", "1602"})
        qm::testing::locked(conn).execute(
            QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, Detail) VALUES (?, ?, ?, ?, 1)"),
            {QString::fromLatin1(account), QString::fromLatin1(account), QString::fromLatin1(account),
             QString::fromLatin1(account)});
}

// Undoes a stored run and its voucher, in one transaction, so that the next run finds the cards as
// writeCards left them.
void setBack(db::Connection& conn)
{
    db::Transaction tx(conn, db::Transaction::WriteLock);
    qm::testing::locked(conn).execute(QStringLiteral("DELETE FROM GDZCzhejiu"));
    qm::testing::locked(conn).execute(QStringLiteral("DELETE FROM CerDetail"));
    qm::testing::locked(conn).execute(QStringLiteral("DELETE FROM CerGather"));
    // The WHERE makes a second call harmless: a card set back no longer has the run's date, so its
    // period count is not lowered twice. Card 5 goes from 5 to 6 in a run and back to 5 here.
    qm::testing::locked(conn).execute(
        QStringLiteral("UPDATE GDZCDJB SET ZheJiuRQ = ?, RZYiTiZJQJS = RZYiTiZJQJS - 1, LeiJiZJ = 0, JingZhi = YuanZhi "
                       "WHERE ZheJiuRQ = ?"),
        {QDate(2024, 2, 10), kRunDate});
    qm::testing::locked(conn).execute(QStringLiteral("UPDATE GDZCgzl SET Lock = 0"));
    tx.commit();
}

// Made once per engine; emptied before the application goes, as their connections need it.
std::map<db::Engine, Cards> made;

// Builds an engine's cards at the first benchmark that asks, before its timed loop, and returns
// the same ones afterwards. The reference stays valid when the map gains another engine.
Cards& cardsOn(db::Engine engine)
{
    Cards& c = made[engine];
    if (c.conn)
        return c;
    c.site = std::make_unique<testing::TestSite>(engine);
    c.conn = c.site->connect(c.site->createDatabase(QStringLiteral("assets")));
    schema::Schema::apply(*c.conn, schema::DatabaseKind::AccountSet);
    db::Transaction tx(*c.conn, db::Transaction::WriteLock);
    writeCards(*c.conn);
    writeSetup(*c.conn);
    tx.commit();
    // After the commit, so that the server's vacuum, on another connection, sees the rows.
    bench::analyzeOnServer(*c.conn);
    return c;
}

// Expects the cards set back on entry and leaves them so, which lets the benchmarks run in any
// order and be called repeatedly.
void storedRun(benchmark::State& state, db::Engine engine)
{
    Cards& c = cardsOn(engine);
    for (auto _ : state) {
        benchmark::DoNotOptimize(assets::DepreciationRun(*c.conn, QStringLiteral("演示")).run(kRunDate, true).value.rows.size());
        state.PauseTiming();
        setBack(*c.conn);
        state.ResumeTiming();
    }
}

// Passes false to run, so nothing is stored and no setting back is needed.
void preview(benchmark::State& state, db::Engine engine)
{
    Cards& c = cardsOn(engine);
    for (auto _ : state)
        benchmark::DoNotOptimize(assets::DepreciationRun(*c.conn, QStringLiteral("演示")).run(kRunDate, false).value.rows.size());
}

void voucher(benchmark::State& state, db::Engine engine)
{
    Cards& c = cardsOn(engine);
    gWorkDate = kRunDate;
    gUserCode = QStringLiteral("demo");
    gUserName = QStringLiteral("演示");
    // The positions match the method numbers on the cards: the workload method is at 2, as in
    // writeCards.
    const QStringList methods{QStringLiteral("不计提折旧"), QStringLiteral("平均年限法"), QStringLiteral("工作量法"),
                              QStringLiteral("双倍余额递减法"), QStringLiteral("年数总和法")};
    assets::AssetCondition unvouchered;
    unvouchered.voucher = assets::AssetCondition::Voucher::Unmade;
    unvouchered.firstOpen = QDate(2024, 1, 1);
    for (auto _ : state) {
        state.PauseTiming();
        // Each voucher needs fresh rows without one, as the condition asks for; the previous pass
        // has settled its own.
        setBack(*c.conn);
        assets::DepreciationRun(*c.conn, QStringLiteral("演示")).run(kRunDate, true);
        state.ResumeTiming();
        const assets::Allocation a = assets::DepreciationAllocation(*c.conn, methods)
                                         .allocate(assets::TreeChoice{assets::TreeChoice::All}, unvouchered)
                                         .allocation;
        // The callback settles the very rows the drafts were made from, using the result of the
        // write.
        const vouchers::WriteResult written =
            assets::AssetVoucherWriter(*c.conn, assets::AssetVoucherWriter::kDepreciationWarning)
                .writeQuietly(a.drafts(), [&](const vouchers::WriteResult& w) {
                    return assets::DepreciationSettlement(*c.conn, gUserName).settle(a.rows, w);
                });
        if (!written.written()) {
            // Static, so that the text passed to the library outlives the loop.
            static std::string why;
            why = written.result.message.toStdString();
            state.SkipWithError(why.c_str());
            break;
        }
    }
    // Reached after a failure as well, so the next benchmark still starts from cards set back.
    setBack(*c.conn);
}

} // namespace
} // namespace qm

int main(int argc, char** argv)
{
    // The closing function empties the map, which as a static would otherwise last until after
    // main returns.
    return qm::bench::runEngineBenchmarks(
        argc, argv,
        {{"DepreciationRun", qm::storedRun}, {"DepreciationPreview", qm::preview}, {"DepreciationVoucher", qm::voucher}},
        QStringLiteral("%1 cards, %2 by workload").arg(qm::kCards).arg(qm::kWorkload), [] { qm::made.clear(); });
}
