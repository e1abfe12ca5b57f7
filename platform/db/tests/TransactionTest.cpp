#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/testing/DbTest.h"

#include <QSet>

#include <thread>

using namespace qm::db;
using qm::testing::DbTest;

namespace {

class TransactionTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        account().execute(QStringLiteral("CREATE TABLE Numbered (Num INTEGER NOT NULL UNIQUE, Who VARCHAR(20))"));
    }

    int count() { return account().scalar(QStringLiteral("SELECT count(*) FROM Numbered")).toInt(); }
};

} // namespace

TEST_P(TransactionTest, AFailingMultiRowWriteLeavesNothingBehind)
{
    try {
        Transaction tx(account());
        account().execute(QStringLiteral("INSERT INTO Numbered (Num) VALUES (1)"));
        account().execute(QStringLiteral("INSERT INTO Numbered (Num) VALUES (2)"));
        account().execute(QStringLiteral("INSERT INTO Numbered (Num) VALUES (1)")); // duplicate
        tx.commit();
        FAIL() << "the duplicate was accepted";
    } catch (const DbError&) {
    }
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(account().transactionDepth(), 0);

    // The connection is usable again afterwards.
    Transaction tx(account());
    account().execute(QStringLiteral("INSERT INTO Numbered (Num) VALUES (1)"));
    tx.commit();
    EXPECT_EQ(count(), 1);
}

TEST_P(TransactionTest, ANestedStepRollsBackAloneInsideTheOuterWrite)
{
    Transaction outer(account());
    account().execute(QStringLiteral("INSERT INTO Numbered (Num) VALUES (1)"));
    try {
        Transaction inner(account());
        account().execute(QStringLiteral("INSERT INTO Numbered (Num) VALUES (2)"));
        account().execute(QStringLiteral("INSERT INTO Numbered (Num) VALUES (2)"));
        inner.commit();
    } catch (const DbError&) {
    }
    account().execute(QStringLiteral("INSERT INTO Numbered (Num) VALUES (3)"));
    outer.commit();
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT sum(Num) FROM Numbered")).toInt(), 4);
}

TEST_P(TransactionTest, TwoConnectionsAllocatingUnderTheWriteLockNeverShareANumber)
{
    constexpr int kPerWorker = 40;
    const QString connStr = site().connectionString(accountName());
    const SiteSettings settings = site().settings();
    std::atomic<int> failures{0};

    auto worker = [&](const QString& who) {
        try {
            auto conn = Connection::open(connStr, settings);
            for (int i = 0; i < kPerWorker; ++i) {
                Transaction tx(*conn, Transaction::WriteLock);
                const int next = conn->scalar(QStringLiteral("SELECT coalesce(max(Num), 0) + 1 FROM Numbered")).toInt();
                conn->execute(QStringLiteral("INSERT INTO Numbered (Num, Who) VALUES (?, ?)"), {next, who});
                tx.commit();
            }
        } catch (const std::exception& e) {
            ++failures;
            ADD_FAILURE() << e.what();
        }
    };
    std::thread a(worker, QStringLiteral("a"));
    std::thread b(worker, QStringLiteral("b"));
    a.join();
    b.join();

    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(count(), 2 * kPerWorker);
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT max(Num) FROM Numbered")).toInt(), 2 * kPerWorker);
}

QM_INSTANTIATE_ENGINES(TransactionTest);
