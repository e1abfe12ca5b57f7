// The audit-mode list of the document jump dialog for one user over 50,000 documents of 20
// makers and 30 bill types, on each engine (PostgreSQL when QUILLMARK_TEST_PG gives a server).
// The user may audit ten of the makers for every type; a fifth of the documents are settled and
// a tenth audited by another user. The audit lists of the document forms use the same condition.

#include "documents/dialogs/DocumentJumpList.h"
#include "platform/testing/LockedWrites.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/testing/TestSite.h"
#include "schema/Schema.h"

#include <QCoreApplication>

#include "bench/Figures.h"
#include "bench/ServerStatistics.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace qm;

namespace {

constexpr int kDocuments = 50000;
constexpr int kMakers = 20;
constexpr int kTypes = 30;

struct RightsSet {
    std::unique_ptr<testing::TestSite> site;
    std::unique_ptr<db::Connection> conn;
};

QString typeCode(int t)
{
    return QStringLiteral("1%1").arg(t + 1, 3, 10, QChar(u'0'));
}

// Made once per engine; emptied before the application goes, as their connections need it.
std::map<db::Engine, RightsSet> made;

RightsSet& setOn(db::Engine engine)
{
    RightsSet& s = made[engine];
    if (s.conn)
        return s;
    s.site = std::make_unique<testing::TestSite>(engine);
    s.conn = s.site->connect(s.site->createDatabase(QStringLiteral("rights")));
    schema::Schema::apply(*s.conn, schema::DatabaseKind::AccountSet);
    db::Transaction tx(*s.conn, db::Transaction::WriteLock);
    QStringList makers;
    for (int m = 0; m < kMakers / 2; ++m)
        makers << QStringLiteral("M%1").arg(m);
    for (int t = 0; t < kTypes; ++t) {
        qm::testing::locked(*s.conn).execute(
            QStringLiteral("INSERT INTO jxcPiaojuLX (Code, CodeXH, Name, PathName, Type, Detail) VALUES (?, ?, ?, ?, 1, 1)"),
            {typeCode(t), typeCode(t), QStringLiteral("类%1").arg(t), QStringLiteral("类%1").arg(t)});
        qm::testing::locked(*s.conn).execute(
            QStringLiteral("INSERT INTO PJlxQX (AccountID, PJlx, LX, RYIDlist) VALUES ('U', ?, 1, ?)"),
            {typeCode(t), makers.join(u',')});
    }
    for (int i = 1; i <= kDocuments; ++i) {
        const int maker = i % kMakers;
        qm::testing::locked(*s.conn).execute(
            QStringLiteral("INSERT INTO jxcXiaoShouMaster (AutoNum, code, BianHao, danjuDate, LoginUser, ShengHe, "
                           "ShengHeRen, JSPH) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {i, typeCode(i % kTypes), QStringLiteral("N%1").arg(i, 6, 10, QChar(u'0')), QDate(2024, 1 + i % 12, 1 + i % 28),
             QStringLiteral("M%1[制单%1]").arg(maker), i % 10 == 0 ? 1 : 0,
             i % 10 == 0 ? QVariant(QStringLiteral("X[他人]")) : QVariant(),
             i % 5 == 1 ? QVariant(QStringLiteral("JS")) : QVariant()});
    }
    tx.commit();
    bench::analyzeOnServer(*s.conn);
    return s;
}

void auditList(benchmark::State& state, db::Engine engine)
{
    RightsSet& s = setOn(engine);
    const documents::JumpRequest request{core::DocumentSide::Sales, true, {}, QDate(2024, 3, 1), QStringLiteral("U")};
    int listed = 0;
    for (auto _ : state)
        listed = static_cast<int>(documents::DocumentJumpList::read(*s.conn, request).size());
    state.counters["listed"] = listed;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (db::Engine engine : testing::testEngines()) {
        const std::string e = db::engineName(engine).toStdString();
        benchmark::RegisterBenchmark(("auditJumpList/" + e).c_str(), auditList, engine)->Unit(benchmark::kMillisecond);
    }
    qm::bench::runBenchmarks(&argc, argv,
                             [](const QString&, const QString&) { return QStringLiteral("%1 documents").arg(kDocuments); });
    made.clear();
    return 0;
}
