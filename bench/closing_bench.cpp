// The month-end on the books benchmark's book year (100,000 vouchers of four lines), every month
// posted and carried into the general ledger: the closing checks of month 12 (the accounting
// equation through DetailEquCheck, the cost and profit-and-loss movements by item combination),
// median of five runs, and the un-posting of month 12 (month 11 closed; its vouchers have audit
// results), median of five runs with the month's vouchers posted and carried again between them
// (not timed). The year is built on each engine first, then each operation runs on each engine in
// turn, run by run; PostgreSQL runs when QUILLMARK_TEST_PG names a server. Then the year-end
// of that set, once per engine, with projects on the 1122 sub-accounts and warehouses on 1405 (half
// the cash lines moved there): copy, carry, clearing, registration and total. Run by hand:
// bench/qm_closing_bench.

#include "accounts/AccountProcedures.h"
#include "platform/testing/LockedWrites.h"
#include "bench/BookYear.h"
#include "bench/Figures.h"
#include "bench/ServerStatistics.h"
#include "books/BookProcedures.h"
#include "books/summary/AccountSummary.h"
#include "closing/ClosingProcedures.h"
#include "closing/period/MonthEndChecks.h"
#include "closing/period/MonthUnposting.h"
#include "closing/yearend/YearEnd.h"
#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/testing/TestSite.h"
#include "schema/Schema.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Items on the balance-sheet accounts, so that the year-end carries combinations: projects on the
// receivables, warehouses on a stock account that takes half the cash lines.
void giveYearEndItems(qm::db::Connection& c)
{
    qm::testing::locked(c).execute(QStringLiteral("UPDATE Category SET XMHS_ID = 1 WHERE Code LIKE '1122-%'"));
    qm::testing::locked(c).execute(
        QStringLiteral("UPDATE CerDetail SET xmhs_ID = 1 + AutoNum % 20 WHERE ClassCate LIKE '1122-%'"));
    qm::testing::locked(c).execute(
        QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, Type, Detail, SurDir, CKGL) "
                       "VALUES ('1405', '1405', '库存商品', '库存商品', 1, 1, 1, '借', 1)"));
    for (int w = 1; w <= 10; ++w)
        qm::testing::locked(c).execute(QStringLiteral("INSERT INTO DBck_ID (ID, Name) VALUES (?, ?)"),
                                       {w, QStringLiteral("仓库%1").arg(w)});
    qm::testing::locked(c).execute(QStringLiteral(
        "UPDATE CerDetail SET ClassCate = '1405', DBck_ID = 1 + AutoNum % 10 WHERE ClassCate = '1001' AND AutoNum % 2 = 0"));
}

const QVariantList kMonth12 = {QDate(2024, 12, 1), QDate(2025, 1, 1)};

// The audit results of month 12's vouchers, marked posted as the vouchers are.
void checkMonth12(qm::db::Connection& c)
{
    qm::testing::locked(c).execute(
        QStringLiteral("INSERT INTO CerCheck (CerMonth, CerID, JiZhang) SELECT '2024.12', CerID, 1 FROM CerGather "
                       "WHERE CerDate >= ? AND CerDate < ? AND CerID > 0"),
        kMonth12);
}

// Month 12 as the un-posting finds it: its vouchers and their audit results posted, and carried.
void carryMonth12(qm::db::Connection& c)
{
    qm::testing::locked(c).execute(
        QStringLiteral("UPDATE CerGather SET JiZhangFlag = 1 WHERE CerDate >= ? AND CerDate < ? AND CerID > 0"), kMonth12);
    qm::testing::locked(c).execute(QStringLiteral("UPDATE CerCheck SET JiZhang = 1 WHERE CerMonth = '2024.12'"));
    qm::books::AccountSummary summary(c);
    const QDate workDate(2024, 12, 28);
    const QVector<int> waiting = summary.waitingVouchers(workDate);
    if (!waiting.isEmpty())
        summary.post({workDate, waiting.first(), waiting.last()}, QStringLiteral("001[基准]"));
}

int run(int argc, char** argv)
{
    using namespace qm;
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QCoreApplication app(argc, argv);
    accounts::registerAccountProcedures();
    books::registerBookProcedures();
    closing::registerClosingProcedures();
    std::map<std::string, std::map<db::Engine, double>> table;
    std::vector<bench::EngineYear> years;
    for (db::Engine engine : testing::testEngines()) {
        bench::EngineYear y{engine, std::make_unique<testing::TestSite>(engine), nullptr};
        y.conn = y.site->connect(y.site->createDatabase(QStringLiteral("closing")));
        db::Connection& conn = *y.conn;
        schema::Schema::apply(conn, schema::DatabaseKind::AccountSet);
        qm::testing::locked(conn).execute(QStringLiteral("DELETE FROM JZOption"));
        qm::testing::locked(conn).execute(
            QStringLiteral("INSERT INTO JZOption (JianZhang, JianZhangM, JieZhangM) VALUES (?, 1, NULL)"), {QDate(2024, 1, 1)});
        QElapsedTimer built;
        built.start();
        bench::buildBookYear(conn);
        qm::testing::locked(conn).execute(QStringLiteral("UPDATE CerGather SET JiZhangFlag = 1"));
        checkMonth12(conn);
        bench::postEveryMonth(conn);
        qm::testing::locked(conn).execute(QStringLiteral("UPDATE JZOption SET JieZhangM = 11"));
        std::printf("%s: book year built and carried in %.1f s\n", y.name(), built.elapsed() / 1000.0);
        years.push_back(std::move(y));
    }

    std::map<db::Engine, qsizetype> listed;
    table["month-end checks, month 12"] = bench::medianInTurns<bench::EngineYear>(years, 5, [&](bench::EngineYear& y) {
        closing::MonthEndChecks checks(*y.conn);
        const closing::EquationTotals totals = checks.equation(12);
        if (!totals.property)
            throw std::runtime_error("no totals");
        listed[y.engine] = checks.unbalancedMovements(2024, 12).size();
    });
    for (const bench::EngineYear& y : years)
        std::printf("%s: %lld combinations listed\n", y.name(), static_cast<long long>(listed[y.engine]));
    // Five runs, as the checks: a run takes some 20 ms, which the machine's moment moves more than
    // a longer one.
    table["un-posting of month 12"] = bench::medianInTurns<bench::EngineYear>(
        years, 5,
        [](bench::EngineYear& y) {
            closing::MonthUnposting(*y.conn).run({2024, 12});
        },
        [](bench::EngineYear& y) {
            carryMonth12(*y.conn);
            qm::testing::locked(*y.conn).execute(QStringLiteral("UPDATE JZOption SET JieZhangM = 11"));
        });

    for (bench::EngineYear& y : years) {
        db::Connection& conn = *y.conn;
        giveYearEndItems(conn);
        bench::analyzeOnServer(conn); // the items moved, as the server's vacuum would see a moment later
        qm::testing::locked(conn).execute(QStringLiteral("UPDATE JZOption SET JieZhangM = 12"));
        const QString central = y.site->createDatabase(QStringLiteral("central"));
        schema::Schema::apply(*y.site->connect(central), schema::DatabaseKind::Central);
        const QString setDatabase = conn.databaseName();
        closing::YearEndSetup setup{QStringLiteral("基准"), QStringLiteral("001"), y.site->connectionString(setDatabase),
                                    y.site->connectionString(central), y.site->settings()};
        const closing::YearEndOutcome outcome = closing::YearEnd(conn, setup).run(2024);
        if (!outcome.result)
            throw std::runtime_error(outcome.result.message.toStdString());
        const closing::YearEndTimes& times = outcome.times;
        y.site->track(setDatabase + QStringLiteral("2024"));
        table["year-end: carry"][y.engine] = times.carry;
        table["year-end: copy"][y.engine] = times.copy;
        table["year-end: clearing"][y.engine] = times.clearing;
        table["year-end: registration"][y.engine] = times.registration;
        table["year-end: total"][y.engine] = times.whole;
        std::printf("%s: %d opening rows carried\n", y.name(),
                    conn.scalar(QStringLiteral("SELECT count(*) FROM CateQCSurplus")).toInt());
    }
    std::printf("%-32s %12s %16s %7s\n", "operation", "SQLite ms", "PostgreSQL ms", "ratio");
    for (const auto& [name, byEngine] : table) {
        const auto sqlite = byEngine.find(db::Engine::Sqlite);
        const auto pg = byEngine.find(db::Engine::Postgresql);
        const bool both = sqlite != byEngine.end() && pg != byEngine.end();
        std::printf("%-32s %12s %16s %7s\n", name.c_str(),
                    sqlite != byEngine.end() ? qPrintable(QString::number(sqlite->second, 'f', 1)) : "-",
                    pg != byEngine.end() ? qPrintable(QString::number(pg->second, 'f', 1)) : "-",
                    both ? qPrintable(QString::number(pg->second / sqlite->second, 'f', 2)) : "-");
    }
    const QString size = QStringLiteral("a year of %1 vouchers").arg(bench::bookVouchers());
    for (const auto& [name, byEngine] : table)
        for (const auto& [engine, timing] : byEngine)
            bench::reportFigure(QString::fromStdString(name), size, engine, timing / 1000.0);
    return 0;
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the sites went into years, which frees them here
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "closing_bench: %s\n", e.what());
        return 1;
    }
}
