#include "platform/db/Connection.h"
#include "platform/db/ConnectionThread.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/testing/LockedWrites.h"
#include "platform/db/GroupedUnitSums.h"
#include "platform/testing/DbTest.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <memory>

using namespace qm::db;
using qm::testing::DbTest;

namespace {

class GroupedUnitSumsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        qm::testing::locked(account()).execute(
            QStringLiteral("CREATE TABLE Lines (Code VARCHAR(20), Item INTEGER, Day DATE, Amount DOUBLE PRECISION, "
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

    // The pass over the days from `from` to before `to` (either open when invalid).
    static GroupedUnitSums partOf(const GroupedUnitSums& whole, const QDate& from, const QDate& to)
    {
        GroupedUnitSums part = whole;
        part.source = QStringLiteral("Lines WHERE (Item IS NULL OR Item >= ?)");
        if (from.isValid()) {
            part.source += QStringLiteral(" AND Day >= ?");
            part.params << from;
        }
        if (to.isValid()) {
            part.source += QStringLiteral(" AND Day < ?");
            part.params << to;
        }
        return part;
    }

    // Three parts of the year: before April, April to July, from August.
    static QVector<GroupedUnitSums> threeParts(const GroupedUnitSums& whole)
    {
        return {partOf(whole, {}, QDate(2024, 4, 1)), partOf(whole, QDate(2024, 4, 1), QDate(2024, 8, 1)),
                partOf(whole, QDate(2024, 8, 1), {})};
    }

    QVector<ConnectionThread*> others(int count)
    {
        while (m_others.size() < static_cast<size_t>(count))
            m_others.push_back(std::make_unique<ConnectionThread>(account()));
        QVector<ConnectionThread*> threads;
        for (const auto& t : m_others)
            threads << t.get();
        return threads;
    }

    void TearDown() override
    {
        m_others.clear();
        DbTest::TearDown();
    }

    void insert(const QString& code, const QVariant& item, const QDate& day, const QVariant& amount, const QVariant& quantity)
    {
        qm::testing::locked(account()).execute(
            QStringLiteral("INSERT INTO Lines (Code, Item, Day, Amount, Quantity) VALUES (?, ?, ?, ?, ?)"),
            {code.isNull() ? QVariant() : QVariant(code), item, day, amount, quantity});
    }

    std::vector<std::unique_ptr<ConnectionThread>> m_others;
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
    insert(QStringLiteral("6602"), -1, QDate(2024, 8, 5), 5.0, 5.0); // left out by the source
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
        insert(n % 3 ? QStringLiteral("1002") : QStringLiteral("6602"), n % 4, QDate(2024, 1 + n % 12, 1), n * 1.25,
               n % 5 ? QVariant(n) : QVariant());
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

// Read in parts at once, each on a connection of its own, the groups several parts hold added up:
// the rows of one pass, also for groups of nulls, lines without an item and codes in every part.
TEST_P(GroupedUnitSumsTest, PartsReadAtOnceAddUpToOnePass)
{
    for (int n = 1; n <= 240; ++n)
        insert(n % 7 == 0 ? QString() : QStringLiteral("10%1").arg(n % 3), n % 5 == 0 ? QVariant() : QVariant(n % 4),
               QDate(2024, 1 + n % 12, 1 + n % 28), n % 11 == 0 ? QVariant() : QVariant(n * 1.37 - 60),
               n % 3 == 0 ? QVariant() : QVariant(n / 7.0));
    insert(QStringLiteral("6602"), 2, QDate(2024, 2, 1), QVariant(), QVariant()); // nulls in two parts
    insert(QStringLiteral("6602"), 2, QDate(2024, 5, 1), QVariant(), QVariant());
    for (const int fromItem : {0, 2}) {
        SCOPED_TRACE(fromItem);
        const GroupedUnitSums whole = pass(QDate(2024, 6, 1), fromItem);
        const QStringList expected = rowsOf(whole.read(account()));
        ASSERT_TRUE(expected.contains(QStringLiteral("6602|2|0|null|null|null")));
        const QVector<GroupedUnitSums> parts = threeParts(whole);
        EXPECT_EQ(rowsOf(whole.addedUp(GroupedUnitSums::readParts(parts, account(), others(2)))), expected);
        EXPECT_EQ(rowsOf(whole.addedUp(GroupedUnitSums::readParts({whole}, account(), {}))), expected);
        EXPECT_EQ(account().transactionDepth(), 0);
    }
}

// A part that fails fails the read with its own error, whichever connection it ran on, once every
// part has ended; the connections read on afterwards.
TEST_P(GroupedUnitSumsTest, APartsFailureIsTheReadsFailure)
{
    insert(QStringLiteral("1002"), 1, QDate(2024, 2, 5), 1.5, 1.0);
    insert(QStringLiteral("1002"), 1, QDate(2024, 9, 5), 2.5, 1.0);
    const GroupedUnitSums whole = pass(QDate(2024, 6, 1), 0);
    for (const int failing : {0, 2}) {
        SCOPED_TRACE(failing);
        QVector<GroupedUnitSums> parts = threeParts(whole);
        parts[failing].source.replace(QStringLiteral("Lines WHERE"), QStringLiteral("NoLines WHERE"));
        QString alone;
        try {
            parts[failing].read(account());
        } catch (const DbError& e) {
            alone = QString::number(e.number()) + u' ' + e.description();
        }
        ASSERT_FALSE(alone.isEmpty());
        try {
            GroupedUnitSums::readParts(parts, account(), others(2));
            ADD_FAILURE() << "no failure";
        } catch (const DbError& e) {
            EXPECT_EQ(QString::number(e.number()) + u' ' + e.description(), alone);
        }
        EXPECT_EQ(account().transactionDepth(), 0);
        EXPECT_EQ(rowsOf(whole.addedUp(GroupedUnitSums::readParts(threeParts(whole), account(), others(2)))),
                  rowsOf(whole.read(account())));
    }
}

// On a server every part reads the snapshot of the first: a line another connection commits
// after it, before a later part has read, is in no part.
TEST_P(GroupedUnitSumsTest, EveryPartReadsTheFirstPartsSnapshot)
{
    if (engine() != Engine::Postgresql)
        GTEST_SKIP() << "SQLite shares no snapshot between connections";
    insert(QStringLiteral("1002"), 1, QDate(2024, 2, 5), 1.5, 1.0);
    insert(QStringLiteral("1002"), 1, QDate(2024, 9, 5), 2.5, 1.0);
    const GroupedUnitSums whole = pass(QDate(2024, 6, 1), 0);
    const QStringList before = rowsOf(whole.read(account()));
    const QVariant first = account().scalar(QStringLiteral("SELECT pg_backend_pid()"));
    ConnectionThread* later = others(1).first();
    // Ahead of the later part on its connection: once the first holds its snapshot, a line in
    // each part is written and committed.
    std::future<RowSet> written = later->run([first](Connection& c) {
        QElapsedTimer waited;
        waited.start();
        while (
            c.scalar(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = ? AND backend_xmin IS NOT NULL"), {first})
                .toInt()
            == 0) {
            if (waited.elapsed() > 10'000)
                throw DbError(DbError::kGenericFailure, QStringLiteral("the first part took no snapshot"));
            QThread::msleep(5);
        }
        Transaction tx(c, Transaction::WriteLock);
        c.execute(QStringLiteral(
                      "INSERT INTO Lines (Code, Item, Day, Amount, Quantity) VALUES ('1002', 1, ?, 7, 7), ('1002', 1, ?, 7, 7)"),
                  {QDate(2024, 2, 6), QDate(2024, 9, 6)});
        tx.commit();
        return RowSet();
    });
    const QVector<GroupedUnitSums> parts = {partOf(whole, {}, QDate(2024, 6, 1)), partOf(whole, QDate(2024, 6, 1), {})};
    EXPECT_EQ(rowsOf(whole.addedUp(GroupedUnitSums::readParts(parts, account(), {later}))), before);
    ASSERT_NO_THROW(written.get());
    EXPECT_NE(rowsOf(whole.read(account())), before);
}

QM_INSTANTIATE_ENGINES(GroupedUnitSumsTest);
