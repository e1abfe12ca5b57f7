/*
 * Checks that a stamp taken from rows already read equals one taken by running the queries again,
 * and that a changed value makes it stale. One test stamps the fixture's two rows and lets another
 * connection change one of them. The other compares stamps built for many keys at once with stamps
 * built key by key.
 */
#include "platform/db/Connection.h"
#include "platform/db/ReadStamp.h"
#include "platform/db/RecordWrite.h"
#include "platform/db/Transaction.h"
#include "platform/testing/DbTest.h"
#include "platform/testing/LockedWrites.h"

using namespace qm::db;
using qm::testing::DbTest;

namespace {

class ReadStampTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        qm::testing::locked(account()).execute(QStringLiteral("CREATE TABLE Shown (ID INTEGER NOT NULL, Name VARCHAR(20))"));
        qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Shown (ID, Name) VALUES (1, '甲'), (2, NULL)"));
    }

    const QList<StampQuery> queries{{QStringLiteral("SELECT ID, Name FROM Shown WHERE ID >= ?"), {1}}};
};

} // namespace

TEST_P(ReadStampTest, TheRowsAWindowReadStampAsTheirQueriesDo)
{
    const ReadStamp read = ReadStamp::ofAnswers({account().query(queries[0].sql, queries[0].params)});
    EXPECT_EQ(read, ReadStamp::of(account(), queries));
    // The order of the rows does not count; their values do.
    EXPECT_EQ(ReadStamp::ofAnswers({account().query(QStringLiteral("SELECT ID, Name FROM Shown ORDER BY ID DESC"))}), read);

    // Written before the transaction below takes its write lock: SQLite allows one writer at a
    // time, so the other connection could not write after it.
    qm::testing::locked(*otherWorkstation()).execute(QStringLiteral("UPDATE Shown SET Name = '乙' WHERE ID = 2"));
    Transaction tx(account(), Transaction::WriteLock);
    EXPECT_THROW(read.require(account(), queries, StaleRecord::defaultMessage()), StaleRecord);
}

// A list's records stamped together are stamped as each would be alone: header and lines, a record
// without lines, one without rows at all, and a run of keys longer than one statement takes.
TEST_P(ReadStampTest, RecordsStampedTogetherStampAsEachAlone)
{
    qm::testing::locked(account()).execute(
        QStringLiteral("CREATE TABLE ShownLine (ID INTEGER NOT NULL, Amount DOUBLE PRECISION)"));
    qm::testing::locked(account()).execute(
        QStringLiteral("INSERT INTO ShownLine (ID, Amount) VALUES (1, 100), (1, 0.5), (3, NULL)"));
    const QStringList tables{QStringLiteral("Shown"), QStringLiteral("ShownLine")};
    QList<int> keys{1, 2, 3, 4};
    for (int key = 5; key < 620; ++key)
        keys.append(key);
    const QHash<int, ReadStamp> stamps = ReadStamp::ofEach(account(), tables, QStringLiteral("ID"), keys);
    // Key 1 has a header and two lines, 2 a header with a null name, 3 a null line without a
    // header; 4 and 619, the last key, have no rows.
    for (int key : {1, 2, 3, 4, 619}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(stamps.value(key), ReadStamp::of(account(), ReadStamp::keyedRows(tables, QStringLiteral("ID"), key)));
        // QHash gives a default-built stamp for a missing key, and a key without rows must still
        // have a non-empty one.
        EXPECT_FALSE(stamps.value(key).isEmpty());
    }
    EXPECT_NE(stamps.value(1), stamps.value(2));
    EXPECT_EQ(stamps.value(4), stamps.value(619)) << "no rows stamp alike";
}

QM_INSTANTIATE_ENGINES(ReadStampTest);
