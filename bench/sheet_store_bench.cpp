// The statistical sheet store on each engine (PostgreSQL when QUILLMARK_TEST_PG gives a server):
// a new mixed sheet of 500 rows (10 template rows, 490 free rows carrying three row groupings)
// added, then the same sheet saved over itself; and the entry list of one type in December out of
// a year of 12,000 sheets of 20 types.

#include "platform/db/Connection.h"
#include "platform/testing/LockedWrites.h"
#include "platform/db/RowInserter.h"
#include "platform/db/Transaction.h"
#include "platform/testing/TestSite.h"
#include "schema/DimensionRegistry.h"
#include "schema/Schema.h"
#include "statistics/entry/SheetStore.h"
#include "statistics/sheet/SheetTemplateReader.h"
#include "statistics/types/TableTypeRecord.h"

#include "bench/EngineBenchmarks.h"
#include "bench/ServerStatistics.h"

#include <benchmark/benchmark.h>

#include <algorithm>

#include <map>
#include <memory>

using namespace qm;

namespace {

// Times adding, overwriting and listing sheets through SheetStore, in a database that sheetsOn
// fills once per engine and keeps for later benchmarks. benchSheet builds the sheet to be saved in
// memory, and its type code, groupings and indicator IDs have to match what sheetsOn wrote.
// addSave and editSave remove the sheets they added when their loops end, so the stored year is
// back at 12,000 sheets for whichever benchmark runs next.
constexpr int kTemplateRows = 10;
constexpr int kFreeRows = 490;
constexpr int kGroupings = 3;
constexpr int kTypes = 20;
constexpr int kSheetsPerTypeAndMonth = 50; // 20 types × 12 months × 50 = 12,000 sheets
const QDate kDecember(2026, 12, 10);

struct SheetSet {
    std::unique_ptr<testing::TestSite> site;
    std::unique_ptr<db::Connection> conn;
};

// Made once per engine; emptied before the application goes, as their connections need it.
std::map<db::Engine, SheetSet> made;

QString typeCode(int t)
{
    return QStringLiteral("%1").arg(1001 + t);
}

SheetSet& sheetsOn(db::Engine engine)
{
    SheetSet& s = made[engine];
    if (s.conn)
        return s;
    s.site = std::make_unique<testing::TestSite>(engine);
    s.conn = s.site->connect(s.site->createDatabase(QStringLiteral("sheets")));
    db::Connection& c = *s.conn;
    schema::Schema::apply(c, schema::DatabaseKind::AccountSet);
    schema::DimensionRegistry registry(c);
    // The groupings come before the types, because the type rows below already fill the columns
    // G1_FZ to G3_FZ.
    for (int g = 1; g <= kGroupings; ++g)
        registry.createGrouping(QStringLiteral("分组%1").arg(g), QStringLiteral("G%1_FZ").arg(g));
    qm::testing::locked(c).execute(QStringLiteral("UPDATE JZOption SET JianZhang = ?, JianZhangM = 1, JieZhangM = NULL"),
                                   {QDate(2026, 1, 1)});

    db::Transaction tx(c, db::Transaction::WriteLock);
    db::RowInserter types(c, QStringLiteral("sldgJiChuBiaoLX"));
    // Each type carries the groupings on its rows, as the bench's sheet binds them.
    QStringList typeColumns{QStringLiteral("Code"),    QStringLiteral("CodeXH"),  QStringLiteral("Name"),
                            QStringLiteral("Detail"),  QStringLiteral("jichuBS"), QStringLiteral("BHSign1"),
                            QStringLiteral("BHSign2"), QStringLiteral("BHSign3"), QStringLiteral("BHSign4")};
    for (int g = 1; g <= kGroupings; ++g)
        typeColumns << QStringLiteral("G%1_FZ").arg(g);
    for (int t = 0; t < kTypes; ++t) {
        // Values pair with typeColumns by position: nine fixed ones here, then a 1 for each
        // grouping in the order in which its column was appended.
        QVariantList values{typeCode(t),
                            typeCode(t),
                            QStringLiteral("报表%1").arg(t),
                            1,
                            3,
                            QStringLiteral("tj"),
                            QStringLiteral("yyyymm"),
                            QStringLiteral("-"),
                            QStringLiteral("0000")};
        for (int g = 1; g <= kGroupings; ++g)
            values << 1;
        types.add(typeColumns, values);
    }
    types.flush();
    // The indicators the rows name.
    db::RowInserter indicators(c, QStringLiteral("sldgZHiBiao"));
    // Fixed and free rows both number their indicators from 1, so the longer part decides how many
    // are needed: max(10, 490) = 490. The first ten serve both parts.
    for (int n = 1; n <= std::max(kTemplateRows, kFreeRows); ++n)
        indicators.add({QStringLiteral("ID"), QStringLiteral("Code"), QStringLiteral("NAME")},
                       {n, QStringLiteral("Z%1").arg(n), QStringLiteral("指标%1").arg(n)});
    indicators.flush();
    db::RowInserter sheets(c, QStringLiteral("sldgjichubiaoMaster"));
    int key = 0;
    // Keys run from 1 to 12,000 across all types, while n restarts for each type and month, so a
    // BianHao such as TJ202601-0001 occurs once in each type. The day 1 + n % 28 stays within 1 to
    // 28 and is valid in February too: n = 50 gives the 23rd. Odd n sets ShengHe and ShengHeRen
    // together; even n leaves 0 and null.
    for (int t = 0; t < kTypes; ++t)
        for (int m = 1; m <= 12; ++m)
            for (int n = 1; n <= kSheetsPerTypeAndMonth; ++n)
                sheets.add(
                    {QStringLiteral("AutoNum"), QStringLiteral("code"), QStringLiteral("BianHao"), QStringLiteral("BaobiaoDate"),
                     QStringLiteral("LoginUser"), QStringLiteral("ShengHe"), QStringLiteral("ShengHeRen")},
                    {++key, typeCode(t), QStringLiteral("TJ2026%1-%2").arg(m, 2, 10, QChar(u'0')).arg(n, 4, 10, QChar(u'0')),
                     QDate(2026, m, 1 + n % 28), QStringLiteral("01[张三]"), n % 2,
                     n % 2 ? QVariant(QStringLiteral("01[张三]")) : QVariant()});
    // The inserter has to be flushed before the commit, so that its last rows belong to the
    // transaction.
    sheets.flush();
    tx.commit();
    bench::analyzeOnServer(c);
    return s;
}

// A mixed sheet of the first type with its template rows and free rows, each free row carrying
// the three groupings.
statistics::SheetModel benchSheet()
{
    statistics::TableTypeRecord type;
    type.code = typeCode(0);
    type.jichuBS = 3;
    type.quantity = true;
    type.unit = QStringLiteral("吨");
    for (int g = 1; g <= kGroupings; ++g)
        type.groupings.append({QStringLiteral("分组%1").arg(g), QStringLiteral("G%1_FZ").arg(g), true, false});
    statistics::SheetModel model = *statistics::SheetTemplateReader::emptySheet(type);
    model.header.date = kDecember;
    model.header.maker = QStringLiteral("01[张三]");
    const auto row = [](int n) {
        statistics::SheetRow r;
        r.name = QStringLiteral("指标%1").arg(n);
        r.zhibiaoId = n;
        r.unit = QStringLiteral("吨");
        r.templateId = n;
        r.setValueSetup(true, true, 12, {2, 2, 2, 2}, 0);
        // Row 3 gets 3.00 and 30.75; the other two of the four values are left unset.
        r.setValue(0, core::Decimal::fromDouble(n, 2));
        r.setValue(1, core::Decimal::fromDouble(n * 10.25, 2));
        return r;
    };
    statistics::SheetPart& fixed = model.part(statistics::SheetPart::Kind::Fixed);
    for (int n = 1; n <= kTemplateRows; ++n)
        fixed.appendRow(row(n));
    statistics::SheetPart& free = model.part(statistics::SheetPart::Kind::Free);
    for (int n = 1; n <= kFreeRows; ++n) {
        // appendRow returns the new row's index, through which the groupings are then set. Each
        // free row gets items 1, 2 and 3; fixed rows get none.
        const int at = free.appendRow(row(n));
        for (int g = 0; g < kGroupings; ++g)
            free.row(at).grouping(g).itemId = g + 1;
    }
    return model;
}

void addSave(benchmark::State& state, db::Engine engine)
{
    SheetSet& s = sheetsOn(engine);
    statistics::SheetStore store(*s.conn);
    const statistics::SheetModel model = benchSheet();
    const auto strategy = statistics::SaveStrategy::forLayout(model.layout());
    std::vector<int> added;
    for (auto _ : state)
        added.push_back(store.addSave(model, strategy).value.key);
    // Removal waits until the timed loop is over. Each key is read again just before, as remove
    // wants a stamp of the sheet as it now stands.
    for (int key : added)
        store.remove(key, store.asRead(key));
}

void editSave(benchmark::State& state, db::Engine engine)
{
    SheetSet& s = sheetsOn(engine);
    statistics::SheetStore store(*s.conn);
    statistics::SheetModel model = benchSheet();
    const auto strategy = statistics::SaveStrategy::forLayout(model.layout());
    model.header.key = store.addSave(model, strategy).value.key;
    for (auto _ : state) {
        state.PauseTiming();
        // The save before this one rewrote the sheet, so a new stamp is taken for each pass, off
        // the clock.
        const db::ReadStamp read = store.asRead(model.header.key);
        state.ResumeTiming();
        benchmark::DoNotOptimize(store.editSave(model, strategy, read));
    }
    store.remove(model.header.key, store.asRead(model.header.key));
}

void entryList(benchmark::State& state, db::Engine engine)
{
    SheetSet& s = sheetsOn(engine);
    statistics::SheetStore store(*s.conn);
    // Type 1011 has 50 sheets in December. The save benchmarks write under type 1001, so they
    // don't add to this list.
    for (auto _ : state)
        benchmark::DoNotOptimize(store.entryList(typeCode(kTypes / 2), kDecember).size());
}

} // namespace

int main(int argc, char** argv)
{
    return bench::runEngineBenchmarks(
        argc, argv, {{"sheetAddSave", addSave}, {"sheetEditSave", editSave}, {"sheetEntryList", entryList}},
        [](const QString& work) {
            // Both texts are written by hand and have to follow the constants: 20 × 12 × 50
            // sheets, and 10 + 490 rows.
            return work.startsWith(u"sheetEntryList") ? QStringLiteral("12,000 sheets of 20 types")
                                                      : QStringLiteral("500 rows, three row groupings");
        },
        [] { made.clear(); });
}
