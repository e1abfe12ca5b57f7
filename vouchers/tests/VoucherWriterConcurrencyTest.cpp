// Several workstations saving new vouchers of one month at the same moment, each on its own
// connection: eight on PostgreSQL, two on SQLite (one writer at a time is what its file allows).
// No number and no key may be given twice, and no save may fail.

#include "vouchers/common/VoucherWriter.h"
#include "vouchers/tests/DeskFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace qm::vouchers {
namespace {

class VoucherWriterConcurrencyTest : public testing::DeskTest {};

TEST_P(VoucherWriterConcurrencyTest, SimultaneousWritersNeverShareANumberOrKey)
{
    const int writers = engine() == db::Engine::Postgresql ? 8 : 2;
    constexpr int kPerWriter = 12;
    const QString connStr = site().connectionString(accountName());
    const db::SiteSettings settings = site().settings();
    std::atomic<int> failures{0};

    auto writer = [&](int who) {
        try {
            auto conn = db::Connection::open(connStr, settings);
            VoucherWriter w(*conn);
            for (int i = 0; i < kPerWriter; ++i) {
                VoucherDraft d;
                d.CerDate = QDate(2024, 3, 15);
                d.ZhiDan = QStringLiteral("W%1[写入]").arg(who);
                VoucherLineDraft debit;
                debit.CateCode = QStringLiteral("1001");
                debit.Summary = QStringLiteral("并发");
                debit.Debit = qm::testing::yuan(who + 1);
                VoucherLineDraft credit = debit;
                credit.CateCode = QStringLiteral("5001");
                credit.Debit = {};
                credit.Credit = qm::testing::yuan(who + 1);
                d.lines = {debit, credit};
                if (!w.add(d).written())
                    ++failures;
            }
        } catch (const std::exception& e) {
            ++failures;
            ADD_FAILURE() << e.what();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(std::size_t(writers));
    for (int who = 0; who < writers; ++who)
        threads.emplace_back(writer, who);
    for (std::thread& t : threads)
        t.join();

    const int total = writers * kPerWriter;
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(count(QStringLiteral("CerGather")), total);
    EXPECT_EQ(value(QStringLiteral("SELECT count(DISTINCT CerID) FROM CerGather")).toInt(), total);
    EXPECT_EQ(value(QStringLiteral("SELECT max(CerID) FROM CerGather")).toInt(), total);
    EXPECT_EQ(value(QStringLiteral("SELECT max(AutoNum) FROM CerGather")).toInt(), total);
    EXPECT_EQ(count(QStringLiteral("CerDetail")), 2 * total);
    // Every voucher kept its own lines: each header's lines balance on its writer's amount.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM CerGather g WHERE (SELECT sum(Debit_fs) - sum(Credit_fs) "
                                   "FROM CerDetail d WHERE d.AutoNum = g.AutoNum) <> 0"))
                  .toInt(),
              0);
}

QM_INSTANTIATE_ENGINES(VoucherWriterConcurrencyTest);

} // namespace
} // namespace qm::vouchers
