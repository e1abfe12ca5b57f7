// The voucher writer's throughput: 10,000 vouchers of four lines written one by one through the
// writer (each its own locked transaction, as workstations save them), spread over the twelve
// months of a year, on each engine (PostgreSQL when QUILLMARK_TEST_PG gives a server).

#include "platform/db/Connection.h"
#include "platform/testing/LockedWrites.h"
#include "platform/testing/TestSite.h"
#include "schema/Schema.h"
#include "vouchers/common/VoucherWriter.h"

#include <QCoreApplication>

#include "bench/Figures.h"

#include <benchmark/benchmark.h>

#include <string>

#include <stdexcept>

using namespace qm;

namespace {

constexpr int kVouchers = 10000;
constexpr int kPerMonth = (kVouchers + 11) / 12;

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

void writeVouchers(benchmark::State& state, db::Engine engine)
{
    for (auto _ : state) {
        state.PauseTiming();
        testing::TestSite site(engine);
        auto conn = site.connect(site.createDatabase(QStringLiteral("writer")));
        schema::Schema::apply(*conn, schema::DatabaseKind::AccountSet);
        // A new set holds its one settings row already.
        qm::testing::locked(*conn).execute(QStringLiteral("DELETE FROM JZOption"));
        qm::testing::locked(*conn).execute(QStringLiteral("INSERT INTO JZOption (JianZhang, JianZhangM) VALUES (?, 1)"),
                                           {QDate(2024, 1, 1)});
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (db::Engine engine : testing::testEngines()) {
        const std::string e = db::engineName(engine).toStdString();
        benchmark::RegisterBenchmark(("voucherWriter/" + e).c_str(), writeVouchers, engine)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    qm::bench::runBenchmarks(
        &argc, argv, [](const QString&, const QString&) { return QStringLiteral("%1 vouchers of 4 lines").arg(kVouchers); });
    return 0;
}
