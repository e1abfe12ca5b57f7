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

    qm::testing::locked(*otherWorkstation()).execute(QStringLiteral("UPDATE Shown SET Name = '乙' WHERE ID = 2"));
    Transaction tx(account(), Transaction::WriteLock);
    EXPECT_THROW(read.require(account(), queries, StaleRecord::defaultMessage()), StaleRecord);
}

QM_INSTANTIATE_ENGINES(ReadStampTest);
