// The audit of statistical sheets on each engine (PostgreSQL when QUILLMARK_TEST_PG gives a
// server), over 50,000 sheets of which one type holds a year of 12,000: that type's audit list,
// a batch audit of its list in one pass (half of it unaudited), and the audit-mode jump list over
// every type.

#include "platform/db/Connection.h"
#include "platform/testing/LockedWrites.h"
#include "platform/db/RowInserter.h"
#include "platform/db/Transaction.h"
#include "platform/testing/TestSite.h"
#include "schema/Schema.h"
#include "statistics/audit/SheetAuditStore.h"
#include "statistics/entry/SheetJumpList.h"

#include "bench/EngineBenchmarks.h"
#include "bench/ServerStatistics.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace qm;

namespace {

constexpr int kSheets = 50000;
constexpr int kTypes = 20;
constexpr int kYearOfOneType = 12000; // type 0: 1,000 a month
const QString kUser = QStringLiteral("01");
const QString kStamp = QStringLiteral("01[张三]");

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

// The sheets of the other types, by key: spread over the 19 types and the year.
int otherType(int key)
{
    return 1 + key % (kTypes - 1);
}

SheetSet& sheetsOn(db::Engine engine)
{
    SheetSet& s = made[engine];
    if (s.conn)
        return s;
    s.site = std::make_unique<testing::TestSite>(engine);
    s.conn = s.site->connect(s.site->createDatabase(QStringLiteral("audit")));
    db::Connection& c = *s.conn;
    schema::Schema::apply(c, schema::DatabaseKind::AccountSet);

    db::Transaction tx(c, db::Transaction::WriteLock);
    db::RowInserter types(c, QStringLiteral("sldgJiChuBiaoLX"));
    for (int t = 0; t < kTypes; ++t)
        types.add({QStringLiteral("Code"), QStringLiteral("CodeXH"), QStringLiteral("Name"), QStringLiteral("Detail"),
                   QStringLiteral("jichuBS")},
                  {typeCode(t), typeCode(t), QStringLiteral("报表%1").arg(t), 1, 3});
    types.flush();
    db::RowInserter sheets(c, QStringLiteral("sldgjichubiaoMaster"));
    for (int key = 1; key <= kSheets; ++key) {
        const bool ofOne = key <= kYearOfOneType;
        const int month = 1 + (key - 1) % 12;
        // Every other sheet audited by its maker, as a save leaves it; one in ten of the others
        // by another auditor, which no list of this user holds.
        const bool audited = key % 2 == 0;
        const QVariant auditor = !audited ? QVariant() : key % 10 == 0 ? QVariant(QStringLiteral("02[李四]")) : QVariant(kStamp);
        sheets.add({QStringLiteral("AutoNum"), QStringLiteral("code"), QStringLiteral("BianHao"), QStringLiteral("BaobiaoDate"),
                    QStringLiteral("LoginUser"), QStringLiteral("ShengHe"), QStringLiteral("ShengHeRen"),
                    QStringLiteral("ShengHeDate")},
                   {key, typeCode(ofOne ? 0 : otherType(key)),
                    QStringLiteral("TJ2026%1-%2").arg(month, 2, 10, QChar(u'0')).arg(key, 5, 10, QChar(u'0')),
                    QDate(2026, month, 1 + key % 28), kStamp, audited ? 1 : 0, auditor,
                    audited ? QVariant(QDate(2026, month, 28)) : QVariant()});
    }
    sheets.flush();
    tx.commit();
    bench::analyzeOnServer(c);
    return s;
}

void auditList(benchmark::State& state, db::Engine engine)
{
    SheetSet& s = sheetsOn(engine);
    statistics::SheetAuditStore store(*s.conn);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.list(typeCode(0), kUser).size());
}

// Each pass starts from the list as read, half of it unaudited; the marks go back between passes.
void batchAudit(benchmark::State& state, db::Engine engine)
{
    SheetSet& s = sheetsOn(engine);
    statistics::SheetAuditStore store(*s.conn);
    const QDate today(2026, 12, 17);
    for (auto _ : state) {
        state.PauseTiming();
        const QVector<common::AuditRow> listed = store.list(typeCode(0), kUser);
        state.ResumeTiming();
        benchmark::DoNotOptimize(store.auditAll(listed, kStamp, today).written);
        state.PauseTiming();
        qm::testing::locked(*s.conn).execute(
            QStringLiteral("UPDATE sldgjichubiaoMaster SET ShengHe = 0, ShengHeRen = NULL, ShengHeDate = NULL "
                           "WHERE code = ? AND AutoNum % 2 = 1"),
            {typeCode(0)});
        state.ResumeTiming();
    }
}

void jumpList(benchmark::State& state, db::Engine engine)
{
    SheetSet& s = sheetsOn(engine);
    statistics::SheetJumpRequest request;
    request.auditMode = true;
    request.userCode = kUser;
    for (auto _ : state)
        benchmark::DoNotOptimize(statistics::SheetJumpList::read(*s.conn, request).size());
}

} // namespace

int main(int argc, char** argv)
{
    return bench::runEngineBenchmarks(
        argc, argv, {{"sheetAuditList", auditList}, {"sheetBatchAudit", batchAudit}, {"sheetAuditJumpList", jumpList}},
        [](const QString& work) {
            return work.startsWith(u"sheetAuditJumpList") ? QStringLiteral("50,000 sheets of 20 types")
                                                          : QStringLiteral("a year of 12,000 sheets of one type");
        },
        [] { made.clear(); });
}
