// The voucher writer's throughput: 10,000 vouchers of four lines written one by one through the
// writer (each its own locked transaction, as workstations save them), spread over the twelve
// months of a year; and 40 vouchers of 500 lines, each line naming an account of 250, a project, a
// warehouse, a cash-flow name and a dimension's item, all of which the writer looks up under the
// lock. On each engine (PostgreSQL when QUILLMARK_TEST_PG gives a server).

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/testing/LockedWrites.h"
#include "platform/testing/TestSite.h"
#include "schema/DimensionRegistry.h"
#include "schema/Schema.h"
#include "vouchers/common/VoucherWriter.h"

#include <QCoreApplication>

#include "bench/Figures.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <stdexcept>

using namespace qm;

namespace {

constexpr int kVouchers = 10000;
constexpr int kPerMonth = (kVouchers + 11) / 12;
constexpr int kBigVouchers = 40;
constexpr int kBigLines = 500;
constexpr int kBigAccounts = 250;
constexpr int kItems = 50;

vouchers::VoucherLineDraft line(const QString& code, core::Money debit, core::Money credit)
{
    vouchers::VoucherLineDraft l;
    l.CateCode = code;
    l.Summary = QStringLiteral("基准");
    l.Debit = debit;
    l.Credit = credit;
    return l;
}

// Voucher i: its month, and a day that never goes back within the month.
vouchers::VoucherDraft draft(int i)
{
    vouchers::VoucherDraft d;
    const int month = 1 + i / kPerMonth;
    d.CerDate = QDate(2024, month, 1 + (i % kPerMonth) * 28 / kPerMonth);
    d.ZhiDan = QStringLiteral("001[基准]");
    const core::Money a = core::Money::fromUnits((10 + i % 97) * core::Money::kScale);
    const core::Money none;
    d.lines = {line(QStringLiteral("1001"), a, none), line(QStringLiteral("1002"), a * 2, none),
               line(QStringLiteral("5001"), none, a), line(QStringLiteral("5051"), none, a * 2)};
    return d;
}

void addAccount(db::Connection& c, const QString& code)
{
    qm::testing::locked(c).execute(QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, Type, Detail) "
                                                  "VALUES (?, ?, ?, ?, 1, ?, 1)"),
                                   {code, code, code, code, code.left(1).toInt()});
}

// A fresh account set open from January, with the accounts of the small vouchers.
std::unique_ptr<db::Connection> accountSet(testing::TestSite& site)
{
    auto conn = site.connect(site.createDatabase(QStringLiteral("writer")));
    schema::Schema::apply(*conn, schema::DatabaseKind::AccountSet);
    // A new set holds its one settings row already.
    qm::testing::locked(*conn).execute(QStringLiteral("DELETE FROM JZOption"));
    qm::testing::locked(*conn).execute(QStringLiteral("INSERT INTO JZOption (JianZhang, JianZhangM) VALUES (?, 1)"),
                                       {QDate(2024, 1, 1)});
    for (const char* code : {"1001", "1002", "5001", "5051"})
        addAccount(*conn, QString::fromLatin1(code));
    return conn;
}

void writeVouchers(benchmark::State& state, db::Engine engine)
{
    for (auto _ : state) {
        state.PauseTiming();
        testing::TestSite site(engine);
        auto conn = accountSet(site);
        vouchers::VoucherWriter writer(*conn);
        state.ResumeTiming();
        for (int i = 0; i < kVouchers; ++i)
            if (const vouchers::WriteResult r = writer.add(draft(i)); !r.written())
                throw std::runtime_error("voucher " + std::to_string(i) + " was refused: " + r.result.message.toStdString());
        state.PauseTiming();
        conn.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kVouchers);
}

// The records the big vouchers' lines name.
void addItems(db::Connection& c)
{
    for (int a = 1; a <= kBigAccounts; ++a)
        addAccount(c, QStringLiteral("6601-%1").arg(a, 3, 10, QLatin1Char('0')));
    schema::DimensionRegistry(c).createDimension(QStringLiteral("部门"), QStringLiteral("dimDept"));
    db::Transaction tx(c, db::Transaction::WriteLock);
    c.execute(QStringLiteral("INSERT INTO cashItemName (cashItemID, cashItemName) VALUES (1, '经营活动')"));
    for (int i = 1; i <= kItems; ++i) {
        const QString name = QStringLiteral("项%1").arg(i);
        for (const char* table : {"XMHS_ID", "DBck_ID", "dimDept"})
            c.execute(QStringLiteral("INSERT INTO %1 (ID, Name) VALUES (?, ?)").arg(QLatin1String(table)), {i, name});
        c.execute(QStringLiteral("INSERT INTO cashrunoffName (cashRunoffID, cashItemID, cashRunoffName) VALUES (?, 1, ?)"),
                  {i, name});
    }
    tx.commit();
}

// Big voucher v: debits and credits of the same amounts in turn, line i on account i % 250 and
// the items i % 50.
vouchers::VoucherDraft bigDraft(int v)
{
    vouchers::VoucherDraft d;
    d.CerDate = QDate(2024, 3, 1 + v * 28 / kBigVouchers);
    d.ZhiDan = QStringLiteral("001[基准]");
    for (int i = 0; i < kBigLines; ++i) {
        const core::Money a = core::Money::fromUnits((10 + i / 2 % 97) * core::Money::kScale);
        vouchers::VoucherLineDraft l = line(QStringLiteral("6601-%1").arg(1 + i % kBigAccounts, 3, 10, QLatin1Char('0')),
                                            i % 2 == 0 ? a : core::Money(), i % 2 == 0 ? core::Money() : a);
        l.Item = 1 + i % kItems;
        l.CKID = 1 + (i + 1) % kItems;
        l.CashRunOff = 1 + (i + 2) % kItems;
        l.dimensions = {{QStringLiteral("dimDept"), 1 + (i + 3) % kItems}};
        d.lines.push_back(l);
    }
    return d;
}

void writeBigVouchers(benchmark::State& state, db::Engine engine)
{
    for (auto _ : state) {
        state.PauseTiming();
        testing::TestSite site(engine);
        auto conn = accountSet(site);
        addItems(*conn);
        vouchers::VoucherWriter writer(*conn);
        state.ResumeTiming();
        for (int v = 0; v < kBigVouchers; ++v)
            if (const vouchers::WriteResult r = writer.add(bigDraft(v)); !r.written())
                throw std::runtime_error("voucher " + std::to_string(v) + " was refused: " + r.result.message.toStdString());
        state.PauseTiming();
        conn.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kBigVouchers);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (db::Engine engine : testing::testEngines()) {
        const std::string e = db::engineName(engine).toStdString();
        benchmark::RegisterBenchmark(("voucherWriter/" + e).c_str(), writeVouchers, engine)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
        benchmark::RegisterBenchmark(("voucherWriter/bigVouchers/" + e).c_str(), writeBigVouchers, engine)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    qm::bench::runBenchmarks(&argc, argv, [](const QString& work, const QString&) {
        return work.endsWith(u"bigVouchers") ? QStringLiteral("%1 vouchers of %2 lines").arg(kBigVouchers).arg(kBigLines)
                                             : QStringLiteral("%1 vouchers of 4 lines").arg(kVouchers);
    });
    return 0;
}
