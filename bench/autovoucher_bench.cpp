// Automatic transfer vouchers generated over a year of books (SumcraftBooks): ten definitions of
// five lines with QM, QJ and LJ on first-level accounts, and one whose marked lines combine the 50
// projects with the 20 items of the data-defined dimension (1,000 lines, each with an amount).
// Each run evaluates its formulas through a Sumcraft on the session bus and writes through the
// voucher writer, on each engine (PostgreSQL when QUILLMARK_TEST_PG gives a server). Run it under
// a session bus (dbus-run-session).

#include "bench/SumcraftServer.h"
#include "bench/ServerStatistics.h"
#include "platform/testing/LockedWrites.h"
#include "bench/SumcraftBooks.h"
#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "vouchers/autovouchers/AutoVoucherEngine.h"
#include "vouchers/autovouchers/AutoVoucherStore.h"

#include <QCoreApplication>
#include <QDate>

#include "bench/Figures.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace qm {
namespace {

constexpr int kPlainDefinitions = 10;
const QString kCombinedNumber = QStringLiteral("99");
const QDate kRunDate(2026, 12, 31);

vouchers::AutoVoucherLine autoLine(int row, const QString& code, const QString& side, const QString& money)
{
    vouchers::AutoVoucherLine l;
    l.row = row;
    l.summary = QStringLiteral("期末结转");
    l.code = code;
    l.side = side;
    l.money = money;
    return l;
}

// Definition d moves three balances of first-level accounts onto two others; every amount is in
// whole fen, so the two sides agree.
void defineAutoVouchers(db::Connection& c)
{
    vouchers::AutoVoucherStore store(c, AutoVoucherKind::PeriodEnd);
    db::Transaction plain(c, db::Transaction::WriteLock);
    for (int d = 0; d < kPlainDefinitions; ++d) {
        const QString number = QString::number(d + 1);
        store.add({number, QStringLiteral("结转%1").arg(number), gUserName});
        const QString a = bench::firstCode(d % 12), b = bench::firstCode((d + 1) % 12), x = bench::firstCode((d + 2) % 12);
        const QString qm = QStringLiteral("QM(\"%1\", 12, \"借\", \"金额\")").arg(a);
        const QString qj = QStringLiteral("QJ(\"%1\", 1, 12, \"借\", \"金额\")").arg(b);
        const QString lj = QStringLiteral("LJ(\"%1\", 12, \"贷\", \"金额\")").arg(x);
        store.insertLine(number, autoLine(0, a, QStringLiteral("借"), qm));
        store.insertLine(number, autoLine(1, b, QStringLiteral("借"), qj));
        store.insertLine(number, autoLine(2, x, QStringLiteral("借"), lj));
        store.insertLine(number, autoLine(3, bench::firstCode((d + 3) % 12), QStringLiteral("贷"), qm + u'+' + qj));
        store.insertLine(number, autoLine(4, bench::firstCode((d + 4) % 12), QStringLiteral("贷"), lj));
    }
    plain.commit();
    // The marked lines' account carries both dimensions; the same combinations on both sides keep
    // the voucher balanced.
    const QString leaf = bench::accountCodes().last();
    qm::testing::locked(c).execute(QStringLiteral("UPDATE Category SET Detail = 1, XMHS_ID = 1, FZ_Dept = 1 WHERE Code = ?"),
                                   {leaf});
    // The first (posted) voucher gets one line on the leaf for every combination, so that each of
    // the 1,000 is a line of the voucher written.
    db::Transaction lines(c, db::Transaction::WriteLock);
    int row = 100;
    for (int project = 1; project <= 50; ++project)
        for (int dept = 1; dept <= 20; ++dept)
            qm::testing::locked(c).execute(
                QStringLiteral("INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Debit_fs, Credit_fs, xmhs_ID, FZ_Dept) "
                               "VALUES (1, ?, ?, ?, 0, ?, ?)"),
                {++row, leaf, project * 100 + dept, project, dept});
    lines.commit();
    store.add({kCombinedNumber, QStringLiteral("按项目部门结转"), gUserName});
    db::Transaction combined(c, db::Transaction::WriteLock);
    store.insertLine(kCombinedNumber,
                     autoLine(0, leaf + u'*', QStringLiteral("贷"),
                              QStringLiteral("QM(\"%1\", 12, \"借\", \"金额\", \"项目核算,部门核算\", \"<*>,<*>\")").arg(leaf)));
    store.insertLine(kCombinedNumber,
                     autoLine(1, leaf + u'*', QStringLiteral("借"),
                              QStringLiteral("QM(\"%1\", 12, \"借\", \"金额\", \"项目核算,部门核算\", \"<*>,<*>\")").arg(leaf)));
    combined.commit();
}

struct AutoBooks {
    explicit AutoBooks(db::Engine engine) : books(engine)
    {
        connection = books.site.connect(books.database);
        // The new set holds its one settings row already.
        if (connection->scalar(QStringLiteral("SELECT count(*) FROM JZOption")).toInt() == 0)
            qm::testing::locked(*connection).execute(QStringLiteral("INSERT INTO JZOption (JianZhangM) VALUES (1)"));
        qm::testing::locked(*connection)
            .execute(QStringLiteral("UPDATE JZOption SET JianZhang = ?, JianZhangM = 1, JieZhangM = NULL"), {QDate(2026, 1, 1)});
        defineAutoVouchers(*connection);
        bench::analyzeOnServer(*connection);
    }
    bench::Books books;
    std::unique_ptr<db::Connection> connection;
};

void useSumcraftFor(const bench::Books& books)
{
    bench::useSumcraftFor(books.site, QStringLiteral("AutoVoucherBench"));
}

void createDefinitions(benchmark::State& state, AutoBooks* books, const QStringList& numbers)
{
    useSumcraftFor(books->books);
    vouchers::AutoVoucherEngine engine(*books->connection, AutoVoucherKind::PeriodEnd);
    const QString connectionString = books->books.site.connectionString(books->books.database);
    for (auto _ : state)
        for (const QString& number : numbers) {
            const vouchers::AutoVoucherEngine::Outcome made = engine.create(number, kRunDate, false, connectionString);
            if (!made.written) {
                state.SkipWithError(made.message.toStdString().c_str());
                return;
            }
        }
    state.counters["definitions"] = benchmark::Counter(double(numbers.size()), benchmark::Counter::kIsIterationInvariantRate);
    // The lines the last voucher written holds: the combined definition's shows its combinations.
    state.counters["lastVoucherLines"] = books->connection
                                             ->scalar(QStringLiteral("SELECT count(*) FROM CerDetail WHERE AutoNum = "
                                                                     "(SELECT max(AutoNum) FROM CerGather)"))
                                             .toDouble();
}

void createPlain(benchmark::State& state, AutoBooks* books)
{
    QStringList numbers;
    for (int d = 1; d <= kPlainDefinitions; ++d)
        numbers << QString::number(d);
    createDefinitions(state, books, numbers);
}

void createCombined(benchmark::State& state, AutoBooks* books)
{
    createDefinitions(state, books, {kCombinedNumber});
}

} // namespace
} // namespace qm

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qm::bench::useBuiltSumcraft();
    qm::gUserCode = QStringLiteral("001");
    qm::gUserName = QStringLiteral("基准");
    std::vector<std::unique_ptr<qm::AutoBooks>> all;
    for (qm::db::Engine engine : qm::testing::testEngines()) {
        all.push_back(std::make_unique<qm::AutoBooks>(engine));
        const std::string e = qm::db::engineName(engine).toStdString();
        benchmark::RegisterBenchmark(("autoVoucher/tenDefinitions/" + e).c_str(), qm::createPlain, all.back().get())
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(3);
        benchmark::RegisterBenchmark(("autoVoucher/thousandCombinations/" + e).c_str(), qm::createCombined, all.back().get())
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1);
    }
    qm::bench::runBenchmarks(&argc, argv, [](const QString& work, const QString&) {
        if (work.endsWith(u"thousandCombinations"))
            return QStringLiteral("1,000 combinations, %1 vouchers").arg(qm::bench::bookVouchers());
        return QStringLiteral("%1 definitions of 5 lines").arg(qm::kPlainDefinitions);
    });
    return 0;
}
