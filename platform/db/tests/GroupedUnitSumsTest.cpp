#include "platform/db/Connection.h"
#include "platform/testing/LockedWrites.h"
#include "platform/db/GroupedUnitSums.h"
#include "platform/testing/DbTest.h"

#include <algorithm>

using namespace qm::db;
using qm::testing::DbTest;

namespace {

class GroupedUnitSumsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        qm::testing::locked(account()).execute(QStringLiteral("CREATE TABLE Lines (Code VARCHAR(20), Item INTEGER, Day DATE, Amount DOUBLE PRECISION, "
                                         "Quantity DOUBLE PRECISION)"));
    }

    // Per code and item, and whether the day is before the one given: the amounts at two and six
    // places, the quantities at three.
    static GroupedUnitSums pass(const QDate& split, int fromItem)
    {
        GroupedUnitSums p;
        p.keys = {{QStringLiteral("Code"), QStringLiteral("code")},
                  {QStringLiteral("Item"), QStringLiteral("item")},
                  {QStringLiteral("CASE WHEN Day < ? THEN 0 ELSE 1 END"), QStringLiteral("part"), {0, 1}}};
        p.sums = {{QStringLiteral("Amount"), 2, QStringLiteral("fen")},
                  {QStringLiteral("Amount"), 6, QStringLiteral("held")},
                  {QStringLiteral("Quantity"), 3, QStringLiteral("quantity")}};
        p.source = QStringLiteral("Lines WHERE Item IS NULL OR Item >= ?");
        p.params = {split, fromItem};
        return p;
    }

    // The rows as text, sorted: the two ways give them in no set order.
    static QStringList rowsOf(const RowSet& rs)
    {
        QStringList rows;
        for (int r = 0; r < rs.recordCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < rs.fieldCount(); ++c)
                cells << (rs.valueAt(r, c).isNull() ? QStringLiteral("null") : RowSet::toText(rs.valueAt(r, c)));
            rows << cells.join(u'|');
        }
        rows.sort();
        return rows;
    }

    void insert(const QString& code, const QVariant& item, const QDate& day, const QVariant& amount, const QVariant& quantity)
    {
        qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Lines (Code, Item, Day, Amount, Quantity) VALUES (?, ?, ?, ?, ?)"),
                          {code.isNull() ? QVariant() : QVariant(code), item, day, amount, quantity});
    }
};

} // namespace

// Each value counts as the program reads it (a half to the even neighbour, what a double holds
// near a half as the half), per group; a group of nulls sums to null; the key's and the source's
// parameters both apply.
TEST_P(GroupedUnitSumsTest, SumsEachGroupExactly)
{
    const QDate split(2024, 7, 1);
    insert(QStringLiteral("1002"), 1, QDate(2024, 1, 5), 0.125, 1.0005);
    insert(QStringLiteral("1002"), 1, QDate(2024, 2, 5), 1.015, 1.0015);
    insert(QStringLiteral("1002"), 1, QDate(2024, 8, 5), 12345678.91, QVariant());
    insert(QStringLiteral("1002"), 1, QDate(2024, 8, 6), -0.135, QVariant());
    insert(QStringLiteral("1002"), 2, QDate(2024, 8, 5), 999999999.99, 999999999999.999);
    insert(QStringLiteral("1002"), QVariant(), QDate(2024, 8, 5), 0.1, 0.2);
    insert(QStringLiteral("1002"), QVariant(), QDate(2024, 8, 5), 0.2, -0.2);
    insert(QString(), 1, QDate(2024, 8, 5), 2.675, 0.0);
    insert(QStringLiteral("6602"), 0, QDate(2024, 8, 5), QVariant(), QVariant());
    insert(QStringLiteral("6602"), -1, QDate(2024, 8, 5), 5.0, 5.0);   // left out by the source
    const QStringList expected{
        QStringLiteral("1002|1|0|114|1140000|2002"),
        QStringLiteral("1002|1|1|1234567877|12345678775000|null"),
        QStringLiteral("1002|2|1|99999999999|999999999990000|999999999999999"),
        QStringLiteral("1002|null|1|30|300000|0"),
        QStringLiteral("6602|0|1|null|null|null"),
        QStringLiteral("null|1|1|268|2675000|0"),
    };
    const GroupedUnitSums p = pass(split, 0);
    EXPECT_EQ(rowsOf(p.read(account())), expected);
    EXPECT_EQ(rowsOf(p.readGrouped(account())), expected);
    EXPECT_EQ(rowsOf(p.readSplit(account())), expected);
    if (engine() == Engine::Sqlite) {
        EXPECT_EQ(rowsOf(p.readHashed(account())), expected);
    }
}

// Values no amount the program writes takes (thirds, sevenths, beyond a millionth) go the long
// way through the rounding: the hashing aggregate and the sums value by value of the split key
// give the units GROUP BY's sums give, and the same groups.
TEST_P(GroupedUnitSumsTest, EveryWayMatchesGroupByOnAwkwardValues)
{
    const QString codes[] = {QStringLiteral("1001"), QStringLiteral("1002-01"), QStringLiteral("6602")};
    for (int n = 1; n <= 600; ++n) {
        const double amount = n % 5 == 0   ? n / 7.0
                              : n % 5 == 1 ? -n / 3.0
                              : n % 5 == 2 ? n * 0.001 + 0.0005
                              : n % 5 == 3 ? 1e6 * n + 0.125
                                           : n * 1234.5678901;
        insert(codes[n % 3], n % 4, QDate(2024, 1 + n % 12, 1), amount, n % 9 == 0 ? QVariant() : QVariant(amount / 11.0));
    }
    for (const int fromItem : {0, 2, 9}) {
        SCOPED_TRACE(fromItem);
        const GroupedUnitSums p = pass(QDate(2024, 6, 1), fromItem);
        const QStringList grouped = rowsOf(p.readGrouped(account()));
        EXPECT_EQ(rowsOf(p.readSplit(account())), grouped);
        if (engine() == Engine::Sqlite) {
            EXPECT_EQ(rowsOf(p.readHashed(account())), grouped);
        }
        EXPECT_EQ(grouped.isEmpty(), fromItem == 9);
    }
}

// A split key need not come last, and its parameters stand wherever it does: the other keys' and
// the source's keep theirs.
TEST_P(GroupedUnitSumsTest, ASplitKeyAmongTheOthersKeepsEveryParameterInPlace)
{
    for (int n = 1; n <= 40; ++n)
        insert(n % 3 ? QStringLiteral("1002") : QStringLiteral("6602"), n % 4, QDate(2024, 1 + n % 12, 1), n * 1.25, n % 5 ? QVariant(n) : QVariant());
    GroupedUnitSums p;
    p.keys = {{QStringLiteral("CASE WHEN Item > ? THEN 'big' ELSE Code END"), QStringLiteral("code")},
              {QStringLiteral("CASE WHEN Day < ? THEN 0 WHEN Day < ? THEN 1 ELSE 2 END"), QStringLiteral("part"), {0, 1, 2}},
              {QStringLiteral("Item + ?"), QStringLiteral("item")}};
    p.sums = {{QStringLiteral("Amount"), 2, QStringLiteral("fen")}, {QStringLiteral("Quantity"), 3, QStringLiteral("quantity")}};
    p.source = QStringLiteral("Lines WHERE Day >= ?");
    p.params = {2, QDate(2024, 4, 1), QDate(2024, 9, 1), 100, QDate(2024, 2, 1)};
    const QStringList grouped = rowsOf(p.readGrouped(account()));
    EXPECT_EQ(rowsOf(p.readSplit(account())), grouped);
    EXPECT_TRUE(grouped.contains(QStringLiteral("big|1|103|17625|126000"))) << grouped.join(u'\n').toStdString();
    EXPECT_EQ(rowsOf(p.read(account())), grouped);
}

QM_INSTANTIATE_ENGINES(GroupedUnitSumsTest);
