#include "platform/db/Connection.h"
#include "platform/testing/LockedWrites.h"
#include "platform/db/SqlDialect.h"
#include "platform/testing/DbTest.h"

#include <cstdint>

using namespace qm::db;
using qm::testing::DbTest;

namespace {

class ExactSumTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        qm::testing::locked(account()).execute(QStringLiteral("CREATE TABLE Figures (Grp INTEGER, Amount DOUBLE PRECISION)"));
    }

    qint64 sumOf(int places, const QString& where = QStringLiteral("1 = 1"))
    {
        const RowSet rs = account().query(QStringLiteral("SELECT %1 AS s FROM Figures WHERE %2")
                                              .arg(sumOfUnits(engine(), QStringLiteral("Amount"), places), where));
        return rs.wholeNumber(QStringLiteral("s"));
    }
};

// The cents of line n: large (up to 9,999,999.99) and scattered. PostgreSQL's float8 sum of these
// 400,000 amounts is 1,998,834,920,003.0261 where the exact sum is 1,998,834,920,000.00.
std::int64_t centsOf(std::int64_t n)
{
    return (n * 2654435761LL + n * n * 97) % 1000000000LL;
}

} // namespace

// 400,000 amounts up to ten million yuan: a float8 sum is off by fen here, the whole-fen sum is not.
TEST_P(ExactSumTest, ManyLargeAmountsSumToTheFen)
{
    constexpr int kLines = 400000;
    qm::testing::locked(account()).execute(
        QStringLiteral("WITH RECURSIVE s(n) AS (SELECT CAST(1 AS BIGINT) UNION ALL SELECT n + 1 FROM s WHERE n < %1) "
                       "INSERT INTO Figures (Grp, Amount) SELECT n % 7, "
                       "CAST((n * 2654435761 + n * n * 97) % 1000000000 AS DOUBLE PRECISION) / 100 FROM s")
            .arg(kLines));
    std::int64_t exact = 0;
    std::int64_t group3 = 0;
    for (std::int64_t n = 1; n <= kLines; ++n) {
        exact += centsOf(n);
        if (n % 7 == 3)
            group3 += centsOf(n);
    }
    EXPECT_EQ(sumOf(2), exact);
    EXPECT_EQ(sumOf(2, QStringLiteral("Grp = 3")), group3);
    // At a quantity's places the same values give the same sum in finer units.
    EXPECT_EQ(sumOf(3), exact * 10);
}

// Each value is taken to the places first, a half to the even neighbour, as the program reads a
// stored value: what a double holds near a half (1.015 is 1.01499999...) counts as the half.
TEST_P(ExactSumTest, EachValueIsRoundedHalfToEvenBeforeTheSum)
{
    struct Case {
        const char* name;
        double value;
        int places;
        qint64 units;
    };
    const Case cases[] = {
        {"a half down to even", 0.125, 2, 12},
        {"a half up to even", 0.135, 2, 14},
        {"a negative half", -0.125, 2, -12},
        {"a negative half away", -0.135, 2, -14},
        {"a half the double holds below", 1.015, 2, 102},
        {"a half the double holds below, to even", 2.675, 2, 268},
        {"a half of a fen", 0.005, 2, 0},
        {"below a half", 0.1249, 2, 12},
        {"above a half", 0.1251, 2, 13},
        {"a quantity's half", 1.0005, 3, 1000},
        {"a quantity's half up", 1.0015, 3, 1002},
        {"whole fen", 12345678.91, 2, 1234567891},
        {"a remainder below a millionth of a fen", 1.0000000001, 2, 100},
        {"beyond the range taken as it is, a half above", 1000000000000.005, 2, 100000000000001},
        {"the largest amount", 9999999999999.99, 2, 999999999999999},
        {"the largest quantity", 999999999999.999, 3, 999999999999999},
        {"the smallest amount", -9999999999999.99, 2, -999999999999999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qm::testing::locked(account()).execute(QStringLiteral("DELETE FROM Figures"));
        qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Figures (Grp, Amount) VALUES (1, ?)"), {c.value});
        EXPECT_EQ(sumOf(c.places), c.units);
    }
}

TEST_P(ExactSumTest, NoRowsAndNullsSumToNull)
{
    const QString sql = QStringLiteral("SELECT %1 AS s FROM Figures").arg(sumOfUnits(engine(), QStringLiteral("Amount"), 2));
    EXPECT_TRUE(account().query(sql).isNull(QStringLiteral("s")));
    qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Figures (Grp, Amount) VALUES (1, NULL)"));
    EXPECT_TRUE(account().query(sql).isNull(QStringLiteral("s")));
    qm::testing::locked(account()).execute(
        QStringLiteral("INSERT INTO Figures (Grp, Amount) VALUES (1, 0.1), (1, 0.2), (1, -0.3)"));
    const RowSet rs = account().query(sql);
    EXPECT_FALSE(rs.isNull(QStringLiteral("s")));
    EXPECT_EQ(rs.wholeNumber(QStringLiteral("s")), 0);
}

QM_INSTANTIATE_ENGINES(ExactSumTest);
