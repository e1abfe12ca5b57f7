// 5,000 new settlement documents of 10 lines each saved one after the other under one number
// head, on each engine (PostgreSQL when QUILLMARK_TEST_PG gives a server): the save's checks of
// the month, its number and key under the write lock, the header and the lines.

#include "documents/settlement/SettlementDocumentStore.h"
#include "platform/testing/LockedWrites.h"
#include "platform/db/Connection.h"
#include "platform/testing/TestSite.h"
#include "schema/Schema.h"

#include <QCoreApplication>

#include "bench/Figures.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace qm;

namespace {

// Times kSaves calls of SettlementDocumentStore::add in a row, all given one and the same sales
// document. main registers addSaves once per engine; addSaves asks saveSetOn for that engine's
// database, which is created with its schema, option row and bill type on the first request and
// then kept in a shared map. The application object has to exist before the first connection and
// outlive the last one, so main empties the map before it returns.
constexpr int kSaves = 5000;
constexpr int kLines = 10;
const QDate kSaveDate(2024, 3, 7);

struct SaveSet {
    std::unique_ptr<testing::TestSite> site;
    std::unique_ptr<db::Connection> conn;
};

// The sets made, closed before the application ends (a connection outliving it crashes).
// Made once per engine; emptied before the application goes, as their connections need it.
std::map<db::Engine, SaveSet> made;

std::map<db::Engine, SaveSet>& saveSets()
{
    return made;
}

SaveSet& saveSetOn(db::Engine engine)
{
    // operator[] puts in an empty entry for an engine not seen yet, and a null conn means that its
    // database is still to be built. References into a std::map stay valid when other engines are
    // added, so callers may keep the one returned.
    SaveSet& s = saveSets()[engine];
    if (s.conn)
        return s;
    s.site = std::make_unique<testing::TestSite>(engine);
    s.conn = s.site->connect(s.site->createDatabase(QStringLiteral("settlement")));
    schema::Schema::apply(*s.conn, schema::DatabaseKind::AccountSet);
    qm::testing::locked(*s.conn).execute(QStringLiteral("DELETE FROM JZOption"));
    qm::testing::locked(*s.conn).execute(
        QStringLiteral("INSERT INTO JZOption (JianZhang, JianZhangM, JieZhangM) VALUES (?, 1, NULL)"), {QDate(2024, 1, 1)});
    qm::testing::locked(*s.conn).execute(
        QStringLiteral("INSERT INTO jxcPiaojuLX (Code, CodeXH, Name, PathName, Type, Detail, BHSign1, BHSign2, "
                       "BHSign3, BHSign4) VALUES ('3001', '3001', '收款', '收款', 3, 1, 'SK', 'YYYYMM', '-', '0001')"));
    return s;
}

documents::SettlementDocument benchDocument()
{
    documents::SettlementDocument d;
    d.billType = QStringLiteral("3001");
    d.date = kSaveDate;
    d.maker = QStringLiteral("demo[演示]");
    // The totals are written by hand and have to agree with the lines below: 10 lines of 2 at 50
    // give 100.00 each, so 20 and 1000.00 in all. Changing kLines or a line's figures means
    // changing these too.
    d.totals = documents::SettlementTotals{core::Quantity::fromText(QStringLiteral("20")), QStringLiteral("吨"),
                                           core::Money::fromText(QStringLiteral("1000.00"))};
    for (int i = 1; i <= kLines; ++i) {
        documents::SettlementLine l;
        l.PingZhong = QStringLiteral("煤%1").arg(i);
        l.JLdw = QStringLiteral("吨");
        l.SL = core::Quantity::fromText(QStringLiteral("2"));
        l.DJ = core::UnitPrice::fromText(QStringLiteral("50"));
        l.JinE = core::Money::fromText(QStringLiteral("100.00"));
        d.lines.append(l);
    }
    return d;
}

void addSaves(benchmark::State& state, db::Engine engine)
{
    SaveSet& s = saveSetOn(engine);
    documents::SettlementDocumentStore store(*s.conn, core::DocumentSide::Sales);
    const documents::SettlementDocument d = benchDocument();
    const documents::SettlementContext context{d.billType, kSaveDate, QStringLiteral("demo")};
    QString last;
    for (auto _ : state) {
        state.PauseTiming();
        // Both tables are emptied off the clock, so a pass starts with no stored documents and its
        // time doesn't depend on an earlier pass.
        qm::testing::locked(*s.conn).execute(QStringLiteral("DELETE FROM jxcXiaoShouChild"));
        qm::testing::locked(*s.conn).execute(QStringLiteral("DELETE FROM jxcXiaoShouMaster"));
        state.ResumeTiming();
        for (int i = 0; i < kSaves; ++i)
            last = store.add(d, context).value.number;
    }
    state.counters["saves"] = kSaves;
    state.SetLabel(last.toStdString());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (db::Engine engine : testing::testEngines()) {
        const std::string e = db::engineName(engine).toStdString();
        // One iteration is the whole batch, so the reported time is that of 5,000 saves, not of
        // one.
        benchmark::RegisterBenchmark(("settlementAddSaves/" + e).c_str(), addSaves, engine)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    qm::bench::runBenchmarks(&argc, argv, [](const QString&, const QString&) {
        return QStringLiteral("%1 saves of %2 lines").arg(kSaves).arg(kLines);
    });
    saveSets().clear();
    made.clear();
    return 0;
}
