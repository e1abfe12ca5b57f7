#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/RecordWrite.h"
#include "platform/db/RowInserter.h"
#include "platform/db/Transaction.h"
#include "platform/db/UnlockedWrites.h"
#include "platform/db/WriteStatement.h"
#include "platform/testing/DbTest.h"
#include "platform/testing/LockedWrites.h"

#include <QDate>

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

using namespace qm::db;
using qm::testing::DbTest;
using qm::testing::locked;

namespace {

struct StatementCase {
    const char* name;
    const char* sql;
    std::optional<QString> target;
};

} // namespace

// What the connection takes for a write, and which table it names.
TEST(WriteStatementTest, TellsWritesAndTheirTables)
{
    const QString unknown;
    const StatementCase cases[] = {
        {"insert", "INSERT INTO Numbered (Num) VALUES (1)", QStringLiteral("numbered")},
        {"lower case after a comment", "-- a note\n  insert into numbered values (1)", QStringLiteral("numbered")},
        {"block comment", "/* x */ UPDATE \"Numbered\" SET Num = 2", QStringLiteral("numbered")},
        {"sqlite conflict clause", "INSERT OR REPLACE INTO t VALUES (1)", QStringLiteral("t")},
        {"replace", "REPLACE INTO t VALUES (1)", QStringLiteral("t")},
        {"delete with schema", "DELETE FROM pg_temp.scratch WHERE 1 = 1", QStringLiteral("scratch")},
        {"update only", "UPDATE ONLY t SET a = 1", QStringLiteral("t")},
        {"data-modifying with", "WITH w AS (DELETE FROM t RETURNING *) SELECT count(*) FROM w", unknown},
        {"select", "SELECT Num FROM Numbered WHERE Who = 'INSERT INTO x'", std::nullopt},
        {"plain with query", "WITH w AS (SELECT 1) SELECT * FROM w", std::nullopt},
        {"ddl", "CREATE TABLE t (a INTEGER)", std::nullopt},
        {"a column named like a verb", "SELECT Updated, Deleted FROM t", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WriteStatement::target(QString::fromUtf8(c.sql)), c.target) << c.name;
    EXPECT_EQ(WriteStatement::temporaryTable(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS \"Work\" (a INTEGER)")),
              QStringLiteral("work"));
    EXPECT_EQ(WriteStatement::temporaryTable(QStringLiteral("create temporary table w (a integer)")), QStringLiteral("w"));
    EXPECT_EQ(WriteStatement::temporaryTable(QStringLiteral("CREATE TABLE w (a INTEGER)")), std::nullopt);
    EXPECT_EQ(WriteStatement::droppedTable(QStringLiteral("DROP TABLE IF EXISTS w")), QStringLiteral("w"));
}

namespace {

class WriteRulesTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        account().execute(QStringLiteral("CREATE TABLE Numbered (Num INTEGER NOT NULL UNIQUE, Who VARCHAR(20), Amount DOUBLE PRECISION)"));
        locked(account()).execute(QStringLiteral("INSERT INTO Numbered (Num, Who, Amount) VALUES (1, 'a', 12.5), (2, NULL, 0)"));
    }

    int count() { return account().scalar(QStringLiteral("SELECT count(*) FROM Numbered")).toInt(); }
    QString who(int num)
    {
        return account().scalar(QStringLiteral("SELECT Who FROM Numbered WHERE Num = ?"), {num}).toString();
    }
};

void expectRefused(const std::function<void()>& write)
{
    try {
        write();
        ADD_FAILURE() << "an unlocked write went through";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), DbError::kUnlockedWrite);
    }
}

} // namespace

// Every way of writing is refused outside the write lock, before anything reaches the database.
TEST_P(WriteRulesTest, AWriteOutsideTheWriteLockIsRefused)
{
    const QString insert = QStringLiteral("INSERT INTO Numbered (Num) VALUES (?)");
    expectRefused([&] { account().execute(insert, {3}); });
    expectRefused([&] { account().execute(QStringLiteral("UPDATE Numbered SET Who = :w"), QVariantMap{{QStringLiteral("w"), 1}}); });
    expectRefused([&] { account().query(QStringLiteral("DELETE FROM Numbered WHERE Num = ? RETURNING Num"), {1}); });
    expectRefused([&] { account().executeTogether({{insert, {3}}, {insert, {4}}}); });
    expectRefused([&] { account().executeScript(QStringLiteral("CREATE TABLE Other (a INTEGER); INSERT INTO Other VALUES (1)")); });
    expectRefused([&] {
        RowInserter rows(account(), QStringLiteral("Numbered"));
        rows.add({QStringLiteral("Num")}, {5});
        rows.flush();
    });
    expectRefused([&] {
        Transaction plain(account());
        account().execute(insert, {6});
        plain.commit();
    });
    EXPECT_EQ(account().transactionDepth(), 0);
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(who(1), QStringLiteral("a"));
}

// Under the lock, in a step of a locked write, in the connection's own temporary tables and in the
// reviewed scope the writes go through; the scope ends with its block.
TEST_P(WriteRulesTest, LockedWritesTemporaryTablesAndTheReviewedScopeGoThrough)
{
    const QString insert = QStringLiteral("INSERT INTO Numbered (Num) VALUES (?)");
    {
        Transaction tx(account(), Transaction::WriteLock);
        EXPECT_TRUE(account().writeLocked());
        account().execute(insert, {3});
        {
            Transaction step(account());
            account().execute(insert, {4});
            step.commit();
        }
        RowInserter rows(account(), QStringLiteral("Numbered"));
        rows.add({QStringLiteral("Num")}, {5});
        rows.flush();
        tx.commitWith({{insert, {6}}, {insert, {7}}});
    }
    EXPECT_FALSE(account().writeLocked());
    {
        // A locked step inside a plain transaction locks from there; its end hands the lock on.
        Transaction plain(account());
        {
            Transaction step(account(), Transaction::WriteLock);
            account().execute(insert, {8});
            step.commit();
        }
        account().execute(insert, {9});
        plain.commit();
    }
    EXPECT_EQ(count(), 9);

    account().execute(QStringLiteral("CREATE TEMPORARY TABLE Scratch (a INTEGER)"));
    account().execute(QStringLiteral("INSERT INTO Scratch VALUES (1)"));
    account().execute(QStringLiteral("UPDATE scratch SET a = 2"));
    account().execute(QStringLiteral("DROP TABLE Scratch"));
    {
        UnlockedWrites reviewed(account(), UnlockedWrites::Reason::NewDatabase);
        account().execute(insert, {10});
    }
    expectRefused([&] { account().execute(insert, {11}); });
    EXPECT_EQ(count(), 10);
}

// A record written back as a window showed it: refused, nothing changed, when another workstation
// changed or deleted it between the window's read and the write; through when it still holds.
TEST_P(WriteRulesTest, ARecordWriteRefusesWhatMovedSinceItWasRead)
{
    const auto read = account().query(QStringLiteral("SELECT Who, Amount FROM Numbered WHERE Num = 1"));
    ASSERT_FALSE(read.eof());
    const Fields shown{{QStringLiteral("Who"), read.value(QStringLiteral("Who"))},
                       {QStringLiteral("Amount"), read.value(QStringLiteral("Amount"))}};
    auto other = otherWorkstation();
    locked(*other).execute(QStringLiteral("UPDATE Numbered SET Amount = 15 WHERE Num = 1"));
    {
        Transaction tx(account(), Transaction::WriteLock);
        EXPECT_THROW(RecordWrite(account(), QStringLiteral("Numbered"), {{QStringLiteral("Num"), 1}})
                         .expecting(shown)
                         .update({{QStringLiteral("Who"), QStringLiteral("mine")}}),
                     StaleRecord);
    }
    EXPECT_EQ(who(1), QStringLiteral("a"));

    // A Null read matches a Null column; the row's own text in the refusal.
    {
        Transaction tx(account(), Transaction::WriteLock);
        RecordWrite(account(), QStringLiteral("Numbered"), {{QStringLiteral("Num"), 2}})
            .expecting({{QStringLiteral("Who"), QVariant(QMetaType(QMetaType::QString))}, {QStringLiteral("Amount"), 0.0}})
            .update({{QStringLiteral("Who"), QStringLiteral("mine")}});
        tx.commit();
    }
    EXPECT_EQ(who(2), QStringLiteral("mine"));

    locked(*other).execute(QStringLiteral("DELETE FROM Numbered WHERE Num = 2"));
    try {
        Transaction tx(account(), Transaction::WriteLock);
        RecordWrite(account(), QStringLiteral("Numbered"), {{QStringLiteral("Num"), 2}})
            .refusing(QStringLiteral("该单据已被其他用户修改，请重新打开。"))
            .remove();
        ADD_FAILURE() << "a deleted row was deleted again";
    } catch (const StaleRecord& e) {
        EXPECT_EQ(e.message(), QStringLiteral("该单据已被其他用户修改，请重新打开。"));
    }

    // A comparison outside the lock protects nothing and is refused as a write would be.
    expectRefused([&] { RecordWrite(account(), QStringLiteral("Numbered"), {{QStringLiteral("Num"), 1}}).check(); });
}

// The lock makes a check hold to the commit: a second workstation's locked write that would
// change what the first checked waits until the first has written, then sees its row gone.
TEST_P(WriteRulesTest, ACheckUnderTheLockHoldsUntilTheCommit)
{
    std::atomic<bool> checked{false};
    std::atomic<int> otherChanged{-1};
    const QString connStr = site().connectionString(accountName());
    const SiteSettings settings = site().settings();
    std::optional<std::thread> second;
    {
        Transaction tx(account(), Transaction::WriteLock);
        requireRow(account(), QStringLiteral("Numbered"), {{QStringLiteral("Num"), 1}}, QStringLiteral("记录已不存在"));
        checked = true;
        second.emplace([&] {
            try {
                auto other = Connection::open(connStr, settings);
                Transaction otx(*other, Transaction::WriteLock);
                otherChanged = other->execute(QStringLiteral("UPDATE Numbered SET Who = 'b' WHERE Num = 1"));
                otx.commit();
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
        });
        // Give the second writer time to reach the lock; it must still be waiting.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(otherChanged.load(), -1);
        account().execute(QStringLiteral("DELETE FROM Numbered WHERE Num = 1"));
        tx.commit();
    }
    second->join();
    EXPECT_TRUE(checked.load());
    EXPECT_EQ(otherChanged.load(), 0);
    EXPECT_EQ(count(), 1);
}

QM_INSTANTIATE_ENGINES(WriteRulesTest);
