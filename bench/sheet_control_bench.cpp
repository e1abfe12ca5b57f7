// The mixed sheet control on each engine (PostgreSQL when QUILLMARK_TEST_PG gives a server):
// showing a stored sheet of 500 rows, 250 fixed and 250 free with four row groupings (the header
// and line queries with their outer joins, the row records and both grids), and starting a new
// sheet from 500 template rows.

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/testing/TestSite.h"
#include "schema/DimensionRegistry.h"
#include "schema/Schema.h"
#include "statistics/sheet/SheetPickers.h"
#include "statistics/sheet/hhJCTJB.h"

#include "bench/EngineBenchmarks.h"
#include "bench/ServerStatistics.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace qm;

namespace {

constexpr int kRowsPerPart = 250;
constexpr int kGroupings = 4;
constexpr int kTemplateRows = 500;

struct StoredSheet {
    std::unique_ptr<testing::TestSite> site;
    std::unique_ptr<db::Connection> conn;
};

// Every grouping left empty, as a user closing each picker.
class NoChoice final : public statistics::SheetPickers {
public:
    std::optional<statistics::ItemChoice> pickGroupingItem(const QString&, const QString&) override { return {}; }
};

void writeSheet(db::Connection& conn)
{
    schema::DimensionRegistry registry(conn);
    QString switches;
    QString columns;
    QString marks;
    for (int g = 1; g <= kGroupings; ++g) {
        const QString field = QStringLiteral("benchgroup%1").arg(g);
        registry.createGrouping(QStringLiteral("分组%1").arg(g), field);
        for (int i = 1; i <= 20; ++i)
            conn.execute(QStringLiteral("INSERT INTO %1 (ID, Name) VALUES (?, ?)").arg(field), {i, QStringLiteral("项%1").arg(i)});
        switches += QStringLiteral(", %1 = 1, %1_dir = 0").arg(field);
        columns += QStringLiteral(", ") + field;
        marks += QStringLiteral(", ?");
    }
    conn.execute(QStringLiteral("INSERT INTO sldgJiChuBiaoLX (Code, CodeXH, Name, Detail, jichuBS, Quantity, Unit) "
                                "VALUES ('1001', '1001', '工业产值', 1, 3, 1, '吨')"));
    conn.execute(QStringLiteral("UPDATE sldgJiChuBiaoLX SET BBLB_FZ = 1, BBLB_FZ_dir = 0") + switches);
    for (int n = 1; n <= kTemplateRows; ++n)
        conn.execute(QStringLiteral("INSERT INTO sldgjichubiaoMB (code, Rowcounts, ZBname, ZBID, TJbm, unit, activelines, "
                                    "Tjzb, ValuTYPE, BQsldec, BQjedec, TQsldec, TQjedec, Tjbzllen) "
                                    "VALUES ('1001', ?, ?, ?, ?, '吨', 1, 1, 15, 2, 2, 2, 2, 0)"),
                     {n, QStringLiteral("指标%1").arg(n), n, QStringLiteral("T%1").arg(n)});
    conn.execute(QStringLiteral("INSERT INTO sldgjichubiaoMaster (AutoNum, BianHao, code, BQ_SLhj, BQ_JEhj) "
                                "VALUES (1, 'TJ-1', '1001', 1, 2)"));
    for (int part = 0; part <= 1; ++part)
        for (int n = 1; n <= kRowsPerPart; ++n) {
            QVariantList values = {part, n, QStringLiteral("指标%1").arg(n), 1.5 * n, 3.25 * n, 2 * n, 4.5 * n, n % 5 + 1};
            for (int g = 1; g <= kGroupings; ++g)
                values << (n + g) % 20 + 1;
            conn.execute(QStringLiteral("INSERT INTO sldgjichubiaoChild (AutoNum, gdorzy, RowCounts, ZBname, TJzb, "
                                        "activelines, valuTYPE, BQsldec, BQjedec, TQsldec, TQjedec, BQshuliang, BQjiner, "
                                        "TQshuliang, TQjiner, BBLB_FZ")
                             + columns + QStringLiteral(") VALUES (1, ?, ?, ?, 1, 1, 15, 2, 2, 2, 2, ?, ?, ?, ?, ?")
                             + marks + u')',
                         values);
        }
}

// Made once per engine; emptied before the application goes, as their connections need it.
std::map<db::Engine, StoredSheet> made;

StoredSheet& sheetOn(db::Engine engine)
{
    StoredSheet& s = made[engine];
    if (s.conn)
        return s;
    s.site = std::make_unique<testing::TestSite>(engine);
    s.conn = s.site->connect(s.site->createDatabase(QStringLiteral("sheet")));
    schema::Schema::apply(*s.conn, schema::DatabaseKind::AccountSet);
    db::Transaction tx(*s.conn);
    writeSheet(*s.conn);
    tx.commit();
    bench::analyzeOnServer(*s.conn);
    return s;
}

void bound(statistics::hhJCTJB& control, db::Connection& conn, NoChoice& pickers)
{
    control.setConnection(conn);
    control.setPickers(pickers);
    control.setMbbianhao(QStringLiteral("1001"));
}

void showSheet(benchmark::State& state, db::Engine engine)
{
    StoredSheet& s = sheetOn(engine);
    NoChoice pickers;
    statistics::hhJCTJB control;
    bound(control, *s.conn, pickers);
    for (auto _ : state) {
        control.SetDisplayBaoBiao(1);
        benchmark::DoNotOptimize(control.C_DetailCount());
    }
}

void newSheet(benchmark::State& state, db::Engine engine)
{
    StoredSheet& s = sheetOn(engine);
    NoChoice pickers;
    statistics::hhJCTJB control;
    bound(control, *s.conn, pickers);
    for (auto _ : state) {
        control.AddNewbaobiao(QDate(2024, 3, 15));
        benchmark::DoNotOptimize(control.D_DetailCount());
    }
}

} // namespace

int main(int argc, char** argv)
{
    return bench::runEngineBenchmarks(
        argc, argv, {{"SetDisplayBaoBiao", showSheet}, {"AddNewbaobiao", newSheet}},
        [](const QString& work) {
            return work.startsWith(u"SetDisplay")
                       ? QStringLiteral("%1 fixed and %1 free rows, %2 row groupings").arg(kRowsPerPart).arg(kGroupings)
                       : QStringLiteral("%1 template rows").arg(kTemplateRows);
        },
        [] { made.clear(); });
}
