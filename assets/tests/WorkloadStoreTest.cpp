/*
 * Checks WorkloadStore on the fixture's database: cards and monthly work rows go in by plain SQL,
 * are listed or confirmed through the store, and are then checked in the returned rows and in
 * table GDZCgzl. Each call of store() makes a new store on the same connection, so nothing passes
 * between calls except through the database. The tests are parameterised and run on the engines
 * that QM_INSTANTIATE_ENGINES supplies.
 */
#include "assets/tests/AssetsFixture.h"
#include "platform/testing/LockedWrites.h"

#include "assets/depreciation/DepreciationRun.h"
#include "assets/setup/WorkloadStore.h"

#include <gtest/gtest.h>

namespace qm::assets {
namespace {

core::Quantity work(const char* text)
{
    return core::Quantity::fromText(QString::fromLatin1(text));
}

class WorkloadStoreTest : public testing::AssetsTest {
protected:
    const QDate workDate{2024, 3, 15};

    // The default method 2 makes a workload card; list() leaves out a card with method 1.
    void addCard(const QString& number, int method = 2)
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO GDZCDJB (BianHao, Name, ZheJiuFF, ZheJiuFS, YuanZhi, LeiJiZJ, JingZhi, YuJiJCZ, "
                           "ZheJiuRQ, RZYiTiZJQJS, YuJiSYQJS, ZheJiuFFXG, GDZCSUB) "
                           "VALUES (?, '车床', ?, 1, 12000, 0, 12000, 0, ?, 0, 60, 1000, 0)"),
            {number, method, QDate(2024, 2, 10)});
    }
    void addWork(const QString& number, const QDate& date, double value, int lock = 0)
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO GDZCgzl (BianHao, RiQi, GongZuoLiang, Lock) VALUES (?, ?, ?, ?)"),
            {number, date, value, lock});
    }
    WorkloadStore store() { return WorkloadStore(db()); }
};

TEST_P(WorkloadStoreTest, ListsTheYearAndTheSumsOfEveryYear)
{
    addCard(QStringLiteral("00000001"));
    addCard(QStringLiteral("00000002"));
    addCard(QStringLiteral("00000003"), 1);
    addWork(QStringLiteral("00000001"), QDate(2023, 12, 5), 7.25);
    addWork(QStringLiteral("00000001"), QDate(2024, 2, 5), 2.5);
    // With this row the year comes to 2.5 + 30 = 32.5, and the 7.25 of 2023 lifts the cumulative
    // sum to 39.75. It is also the one locked row, in the working month, and gives the listed row
    // its "True".
    addWork(QStringLiteral("00000001"), QDate(2024, 3, 5), 30, 1);
    const std::vector<WorkloadRow> rows = store().list(workDate);
    ASSERT_EQ(rows.size(), 2u) << "workload cards only";
    EXPECT_EQ(rows[0].number, QStringLiteral("00000002")) << "numbers descending";
    EXPECT_FALSE(rows[0].cumulative.has_value());
    EXPECT_EQ(rows[0].thisYear.plainText(), QStringLiteral("0"));
    EXPECT_TRUE(rows[0].lock.isEmpty());
    const WorkloadRow& r = rows[1];
    EXPECT_EQ(r.cumulative->plainText(), QStringLiteral("39.75")) << "exact, earlier years included";
    EXPECT_EQ(r.thisYear.plainText(), QStringLiteral("32.5"));
    // months counts from zero, so index 1 is February, whereas setMonth takes 3 for March.
    EXPECT_EQ(r.months[1]->plainText(), QStringLiteral("2.5"));
    EXPECT_FALSE(r.months[11].has_value()) << "December of last year is not this year's";
    EXPECT_EQ(r.lock, QStringLiteral("True"));
    EXPECT_EQ(r.expectedText, QStringLiteral("1000"));
}

TEST_P(WorkloadStoreTest, ConfirmReplacesTheMonthsRow)
{
    addCard(QStringLiteral("00000001"));
    addWork(QStringLiteral("00000001"), QDate(2024, 3, 2), 30);
    WorkloadRow row = store().list(workDate)[0];
    ASSERT_TRUE(store().confirm(row, workDate, work("45"), QStringLiteral("演示")));
    // setMonth swaps 30 for 45 in both sums of the row in memory; the reread below must arrive at
    // the same cumulative figure from the table.
    row.setMonth(3, work("45"));
    EXPECT_EQ(row.cumulative->plainText(), QStringLiteral("45"));
    EXPECT_EQ(row.thisYear.plainText(), QStringLiteral("45"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCgzl")), 1);
    // The stored row now carries March 15 instead of March 2: the row to replace is found by its
    // month, not by its day.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCgzl WHERE GongZuoLiang = 45 AND CaoZuoYuan = '演示' AND RiQi = ?"),
                    {workDate}),
              1);
    const WorkloadRow reread = store().list(workDate)[0];
    EXPECT_EQ(reread.cumulative, row.cumulative);
    EXPECT_EQ(reread.lock, QStringLiteral("False"));
}

TEST_P(WorkloadStoreTest, AMonthLockedSinceTheEditorOpenedIsRefused)
{
    addCard(QStringLiteral("00000001"));
    addWork(QStringLiteral("00000001"), QDate(2024, 3, 2), 30);
    const WorkloadRow shown = store().list(workDate)[0];
    ASSERT_EQ(shown.lock, QStringLiteral("False")) << "the editor opens";
    // Another workstation runs the month's depreciation meanwhile.
    const QString connStr = site().connectionString(accountName());
    auto other = db::Connection::open(connStr, site().settings());
    ASSERT_TRUE(DepreciationRun(*other, QStringLiteral("甲")).run(workDate, true).value.anyDepreciated());
    // shown still says "False", so the refusal must come from the lock in the database and not
    // from the row passed in.
    const common::StoreResult refused = store().confirm(shown, workDate, work("45"), QStringLiteral("演示"));
    EXPECT_FALSE(refused) << "confirmed a used month";
    EXPECT_EQ(refused.message, WorkloadStore::lockedMessage());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCgzl WHERE GongZuoLiang = 30 AND Lock = 1")), 1);
}

TEST_P(WorkloadStoreTest, JanuaryTakesOverDecember)
{
    addCard(QStringLiteral("00000001"));
    addWork(QStringLiteral("00000001"), QDate(2023, 12, 20), 12.5);
    EXPECT_EQ(store().previousMonth(QStringLiteral("00000001"), QDate(2024, 1, 10))->plainText(), QStringLiteral("12.5"));
    // March looks back to February alone. With no row there the answer is empty, neither zero nor
    // the older December figure.
    EXPECT_FALSE(store().previousMonth(QStringLiteral("00000001"), QDate(2024, 3, 10)).has_value());
}

QM_INSTANTIATE_ENGINES(WorkloadStoreTest);

} // namespace
} // namespace qm::assets
