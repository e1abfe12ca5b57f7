// The month's depreciation of 10,000 cards of mixed methods, 1,000 of them by workload: a stored
// run (the cards set back between runs, untimed) and a preview.

#include "assets/depreciation/DepreciationRun.h"
#include "bench/EngineBenchmarks.h"
#include "bench/ServerStatistics.h"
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
const QDate kRunDate(2024, 3, 15);

struct Cards {
    std::unique_ptr<testing::TestSite> site;
    std::unique_ptr<db::Connection> conn;
};

void writeCards(db::Connection& conn)
{
    for (int n = 1; n <= kCards; ++n) {
        const QString number = QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'));
        const int method = n <= kWorkload ? 2 : 1 + n % 4 + (n % 4 == 1 ? 1 : 0);   // 1, 3, 4 beside the workload cards
        conn.execute(QStringLiteral("INSERT INTO GDZCDJB (BianHao, Name, ZheJiuFF, ZheJiuFS, YuanZhi, LeiJiZJ, JingZhi, YuJiJCZ, "
                                    "ZheJiuRQ, RZYiTiZJQJS, YuJiSYQJS, ZheJiuFFXG, GDZCSUB) VALUES (?, '设备', ?, 1, ?, 0, ?, 100, ?, ?, 120, 50000, 0)"),
                     {number, method, 10000 + n, 10000 + n, QDate(2024, 2, 10), n % 100});
        if (method == 2)
            conn.execute(QStringLiteral("INSERT INTO GDZCgzl (BianHao, RiQi, GongZuoLiang, Lock) VALUES (?, ?, ?, 0)"),
                         {number, QDate(2024, 3, 1), 30.5});
    }
}

void setBack(db::Connection& conn)
{
    db::Transaction tx(conn);
    conn.execute(QStringLiteral("DELETE FROM GDZCzhejiu"));
    conn.execute(QStringLiteral("UPDATE GDZCDJB SET ZheJiuRQ = ?, RZYiTiZJQJS = RZYiTiZJQJS - 1 WHERE ZheJiuRQ = ?"),
                 {QDate(2024, 2, 10), kRunDate});
    conn.execute(QStringLiteral("UPDATE GDZCgzl SET Lock = 0"));
    tx.commit();
}

// Made once per engine; emptied before the application goes, as their connections need it.
std::map<db::Engine, Cards> made;

Cards& cardsOn(db::Engine engine)
{
    Cards& c = made[engine];
    if (c.conn)
        return c;
    c.site = std::make_unique<testing::TestSite>(engine);
    c.conn = c.site->connect(c.site->createDatabase(QStringLiteral("assets")));
    schema::Schema::apply(*c.conn, schema::DatabaseKind::AccountSet);
    db::Transaction tx(*c.conn);
    writeCards(*c.conn);
    tx.commit();
    bench::analyzeOnServer(*c.conn);
    return c;
}

void storedRun(benchmark::State& state, db::Engine engine)
{
    Cards& c = cardsOn(engine);
    for (auto _ : state) {
        benchmark::DoNotOptimize(assets::DepreciationRun(*c.conn, QStringLiteral("演示")).run(kRunDate, true).rows.size());
        state.PauseTiming();
        setBack(*c.conn);
        state.ResumeTiming();
    }
}

void preview(benchmark::State& state, db::Engine engine)
{
    Cards& c = cardsOn(engine);
    for (auto _ : state)
        benchmark::DoNotOptimize(assets::DepreciationRun(*c.conn, QStringLiteral("演示")).run(kRunDate, false).rows.size());
}

} // namespace
} // namespace qm

int main(int argc, char** argv)
{
    return qm::bench::runEngineBenchmarks(argc, argv, {{"DepreciationRun", qm::storedRun}, {"DepreciationPreview", qm::preview}},
                                          QStringLiteral("%1 cards, %2 by workload").arg(qm::kCards).arg(qm::kWorkload),
                                          [] { qm::made.clear(); });
}
