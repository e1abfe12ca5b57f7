/*
 * Puts asset cards into GDZCDJB, runs DepreciationRun over them for a month and compares the
 * returned result with what the tables then hold. A run either previews or stores; a stored one
 * adds rows to GDZCzhejiu and advances the cards, so a later run in the same test starts from what
 * the earlier one left. The tests cover a repeated run in one month, the rollback after a bad
 * card, larger numbers of cards and two connections running at once.
 */
#include "assets/tests/AssetsFixture.h"
#include "platform/testing/LockedWrites.h"

#include "assets/depreciation/DepreciationRun.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace qm::assets {
namespace {

class DepreciationRunTest : public testing::AssetsTest {
protected:
    const QDate march{2024, 3, 15};

    // A card depreciated last in February, k of n periods done.
    void addCard(const QString& number, int method, double cost, double accumulated = 0, int n = 60, int k = 0, double total = 0)
    {
        // With the default n = 60 and k = 0, a method 1 card of 6000 comes to 100.00 a month. The
        // total matters to the method 2 card, where 12000 / 1000 gives 12 per unit of workload.
        // JingZhi is derived from cost and accumulated, so the three figures agree from the start.
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO GDZCDJB (BianHao, Name, GuiGe, ZheJiuFF, ZheJiuFS, YuanZhi, LeiJiZJ, JingZhi, "
                           "YuJiJCZ, ZheJiuRQ, RZYiTiZJQJS, YuJiSYQJS, ZheJiuFFXG, GDZCSUB) "
                           "VALUES (?, '车床', 'C6140', ?, 1, ?, ?, ?, 0, ?, ?, ?, ?, 0)"),
            {number, method, cost, accumulated, cost - accumulated, QDate(2024, 2, 10), k, n, total});
    }
    common::StoreValue<DepreciationResult> attempt(bool store, const QDate& date = {})
    {
        // An invalid date stands for the March default. The outcome is returned unchecked, which
        // lets a test look at a refusal.
        return DepreciationRun(db(), QStringLiteral("演示")).run(date.isValid() ? date : march, store);
    }
    DepreciationResult run(bool store, const QDate& date = {})
    {
        // EXPECT does not stop the test, so after a failed run the value is still returned and the
        // caller's own checks report too.
        const common::StoreValue<DepreciationResult> outcome = attempt(store, date);
        EXPECT_TRUE(outcome) << outcome.result.message.toStdString();
        return outcome.value;
    }
};

TEST_P(DepreciationRunTest, StoresOnceAMonthAndAgreesWithThePreview)
{
    addCard(QStringLiteral("00000001"), 1, 6000);
    addCard(QStringLiteral("00000002"), 2, 12000, 0, 60, 0, 1000);
    addCard(QStringLiteral("00000003"), 0, 5000);
    addCard(QStringLiteral("00000004"), 1, 3000);
    qm::testing::locked(db()).execute(QStringLiteral(
        "INSERT INTO GDZCjianshao (BianHao, JianShaoRQ, JianShaoFF, CaoZuoYuan) VALUES ('00000004', '2024-02-20', 41, 'x')"));
    // The March run takes the later March row alone: 12000 / 1000 x 30.5 = 366.00, not the sum of
    // 40.5 and not April's 99.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO GDZCgzl (BianHao, RiQi, GongZuoLiang, Lock) VALUES "
                                                     "('00000002', ?, 10, 0), ('00000002', ?, 30.5, 0), ('00000002', ?, 99, 0)"),
                                      {QDate(2024, 3, 1), QDate(2024, 3, 5), QDate(2024, 4, 2)});

    // The preview has to come first, while the cards are untouched; after a stored run two of them
    // would no longer be due.
    const DepreciationResult preview = run(false);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCzhejiu")), 0) << "a preview writes nothing";
    const DepreciationResult stored = run(true);
    // Three cards are due but two get rows: 00000003, whose method 0 yields no amount, goes to the
    // log instead.
    ASSERT_EQ(stored.due, 3) << "the disposed card is not due";
    ASSERT_EQ(stored.rows.size(), 2u);
    ASSERT_EQ(preview.rows.size(), stored.rows.size());
    for (size_t i = 0; i < stored.rows.size(); ++i)
        EXPECT_EQ(preview.rows[i].amount, stored.rows[i].amount);
    EXPECT_EQ(stored.rows[0].number, QStringLiteral("00000002")) << "by number, descending";
    EXPECT_EQ(stored.rows[0].amount.fixedText(), QStringLiteral("366.00")) << "the month's latest workload, 30.5";
    EXPECT_EQ(stored.rows[1].amount.fixedText(), QStringLiteral("100.00"));
    EXPECT_EQ(stored.rows[1].accumulated.fixedText(), QStringLiteral("100.00"));
    ASSERT_EQ(stored.log.size(), 1u);
    EXPECT_EQ(stored.log[0].reason, QStringLiteral("本月折旧额计算为 0"));
    EXPECT_EQ(stored.summary(), QStringLiteral("已处理 3条记录, 计提折旧记录数为: 2"));

    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCDJB d JOIN GDZCzhejiu z ON z.BianHao = d.BianHao "
                                   "WHERE d.LeiJiZJ = z.LJZJ AND d.JingZhi = z.JZ AND d.RZYiTiZJQJS = 1")),
              2);
    // Both March rows are locked, including the 10 that the later 30.5 replaced.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCgzl WHERE Lock = 1")), 2) << "only March is locked";

    const DepreciationResult again = run(true, QDate(2024, 3, 28));
    EXPECT_EQ(again.due, 1) << "only the card without an amount is still due";
    EXPECT_FALSE(again.anyDepreciated());
    EXPECT_EQ(again.summary(), QStringLiteral("已处理 1条记录, 没有符合条件的计提折旧记录。"));
}

TEST_P(DepreciationRunTest, AHistoryRowOfTheMonthOrLaterSkipsTheCard)
{
    addCard(QStringLiteral("00000001"), 1, 6000);
    addRun(QDate(2024, 4, 2), 100, 100, 5900);
    const DepreciationResult r = run(true);
    ASSERT_EQ(r.log.size(), 1u);
    EXPECT_EQ(r.log[0].reason, DepreciationRun::alreadyDoneReason());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCzhejiu")), 1);
}

TEST_P(DepreciationRunTest, AFailureRollsBackEveryCard)
{
    for (int i = 1; i <= 5; ++i)
        addCard(QStringLiteral("0000000%1").arg(i), 1, 6000);
    // Numbers are taken in descending order, so 00000005 and 00000004 come before the card without
    // a cost. Neither may keep a history row or an advanced period count.
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE GDZCDJB SET YuanZhi = NULL WHERE BianHao = '00000003'")); // third in the run's order
    const common::StoreValue<DepreciationResult> refused = attempt(true);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.result.message, QStringLiteral("00000003 的YuanZhi为空。"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCzhejiu")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCDJB WHERE RZYiTiZJQJS <> 0")), 0);
}

TEST_P(DepreciationRunTest, ManyCardsAreEachDepreciatedOnce)
{
    for (int n : {100, 101}) {
        // Emptying both tables lets the second round use the numbers from 00000001 again and keeps
        // its counts apart from the first round's.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM GDZCzhejiu"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM GDZCDJB"));
        for (int i = 1; i <= n; ++i)
            addCard(QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0')), 1, 6000);
        const DepreciationResult r = run(true);
        EXPECT_EQ(r.due, n);
        EXPECT_EQ(static_cast<int>(r.rows.size()), n);
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCzhejiu")), n);
    }
}

TEST_P(DepreciationRunTest, TwoWorkstationsDepreciateEachCardOnce)
{
    for (int i = 1; i <= 20; ++i)
        addCard(QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0')), 1, 6000);
    // The lambda captures these locals by reference; the joins end both threads before they go out
    // of scope.
    const QString connStr = site().connectionString(accountName());
    const db::SiteSettings settings = site().settings();
    std::atomic<int> depreciated{0};
    std::atomic<int> failures{0};
    auto workstation = [&] {
        // An exception leaving a thread function would end the whole test program through
        // std::terminate, so it is counted and reported here.
        try {
            auto connection = db::Connection::open(connStr, settings);
            depreciated +=
                static_cast<int>(DepreciationRun(*connection, QStringLiteral("演示")).run(march, true).value.rows.size());
        } catch (const std::exception& e) {
            ++failures;
            ADD_FAILURE() << e.what();
        }
    };
    std::thread a(workstation);
    std::thread b(workstation);
    a.join();
    b.join();
    EXPECT_EQ(failures.load(), 0);
    // How the cards fall between the two runs is open, but the sum must be 20, and a period count
    // of 1 on each card shows that none was advanced twice.
    EXPECT_EQ(depreciated.load(), 20);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCzhejiu")), 20);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCDJB WHERE RZYiTiZJQJS = 1")), 20);
}

QM_INSTANTIATE_ENGINES(DepreciationRunTest);

} // namespace
} // namespace qm::assets
