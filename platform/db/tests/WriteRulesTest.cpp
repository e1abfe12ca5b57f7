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
#include <QTemporaryDir>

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

// Which table a write names, for the message of a write refused outside the lock.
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
}

namespace {

class WriteRulesTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        locked(account()).execute(
            QStringLiteral("CREATE TABLE Numbered (Num INTEGER NOT NULL UNIQUE, Who VARCHAR(20), Amount DOUBLE PRECISION)"));
        locked(account()).execute(QStringLiteral("INSERT INTO Numbered (Num, Who, Amount) VALUES (1, 'a', 12.5), (2, NULL, 0)"));
    }

    int count() { return account().scalar(QStringLiteral("SELECT count(*) FROM Numbered")).toInt(); }
    QString who(int num) { return account().scalar(QStringLiteral("SELECT Who FROM Numbered WHERE Num = ?"), {num}).toString(); }
};

void expectRefused(const std::function<void()>& write)
{
    try {
        write();
        ADD_FAILURE() << "an unlocked write went through";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), DbError::kUnlockedWrite) << e.what();
        EXPECT_TRUE(e.description().contains(QStringLiteral("必须在带写锁的事务中进行"))) << e.what();
    }
}

} // namespace

// Every way of writing is refused outside the write lock, the rows as they were.
TEST_P(WriteRulesTest, AWriteOutsideTheWriteLockIsRefused)
{
    const QString insert = QStringLiteral("INSERT INTO Numbered (Num) VALUES (?)");
    expectRefused([&] { account().execute(insert, {3}); });
    expectRefused([&] {
        account().execute(QStringLiteral("UPDATE Numbered SET Who = :w"), QVariantMap{{QStringLiteral("w"), 1}});
    });
    expectRefused([&] { account().query(QStringLiteral("DELETE FROM Numbered WHERE Num = ? RETURNING Num"), {1}); });
    expectRefused([&] { account().executeTogether({{insert, {3}}, {insert, {4}}}); });
    expectRefused(
        [&] { account().executeScript(QStringLiteral("CREATE TABLE Other (a INTEGER); INSERT INTO Other VALUES (1)")); });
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

    // A temporary table is made under the lock, as any schema change; its rows are the
    // connection's own, written outside the lock as well, in a transaction or not.
    locked(account()).execute(QStringLiteral("CREATE TEMPORARY TABLE Scratch (a INTEGER)"));
    account().execute(QStringLiteral("INSERT INTO Scratch VALUES (1)"));
    account().execute(QStringLiteral("UPDATE scratch SET a = 2"));
    {
        Transaction plain(account());
        account().execute(QStringLiteral("INSERT INTO Scratch VALUES (?)"), {3});
        account().execute(QStringLiteral("DELETE FROM Scratch WHERE a = 2"));
        plain.commit();
    }
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT a FROM Scratch")).toInt(), 3);
    expectRefused([&] { account().execute(QStringLiteral("DROP TABLE Scratch")); });
    locked(account()).execute(QStringLiteral("DROP TABLE Scratch"));
    {
        UnlockedWrites reviewed(account(), UnlockedWrites::Reason::NewDatabase);
        account().execute(insert, {10});
        account().execute(QStringLiteral("CREATE TABLE Reviewed (a INTEGER)"));
        Transaction plain(account());
        account().execute(QStringLiteral("INSERT INTO Reviewed VALUES (1)"));
        plain.commit();
        // The scope opens outside any transaction: a transaction begun before it stays as it began.
        Transaction open(account());
        EXPECT_THROW(UnlockedWrites(account(), UnlockedWrites::Reason::NewDatabase), DbError);
    }
    expectRefused([&] { account().execute(insert, {11}); });
    expectRefused([&] { account().execute(QStringLiteral("DROP TABLE Reviewed")); });
    EXPECT_EQ(count(), 10);
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT count(*) FROM Reviewed")).toInt(), 1);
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

// The batch form looks many keys up in a few statements and names those gone in the order given,
// each once: across the size of one statement, with repeats and Nulls, integer and text keys.
TEST_P(WriteRulesTest, TheBatchFormNamesTheKeysGoneInTheirOrder)
{
    {
        Transaction tx(account(), Transaction::WriteLock);
        RowInserter rows(account(), QStringLiteral("Numbered"));
        for (int n = 3; n <= 1200; ++n)
            if (n % 100 != 0)
                rows.add({QStringLiteral("Num"), QStringLiteral("Who")}, {n, QStringLiteral("w%1").arg(n)});
        rows.flush();
        tx.commit();
    }
    QVariantList numbers;
    for (int n = 1300; n >= 1; --n)
        numbers << n << QVariant() << n;
    QVariantList gone;
    for (int n = 1300; n >= 1; --n)
        if (n > 1200 || n % 100 == 0)
            gone << n;
    {
        Transaction tx(account(), Transaction::WriteLock);
        EXPECT_EQ(missingRows(account(), QStringLiteral("Numbered"), QStringLiteral("Num"), numbers), gone);
        EXPECT_EQ(missingRows(account(), QStringLiteral("Numbered"), QStringLiteral("Who"),
                              {QStringLiteral("w5"), QStringLiteral("w500"), QStringLiteral("a"), QStringLiteral("w5")}),
                  QVariantList{QStringLiteral("w500")});
        EXPECT_TRUE(missingRows(account(), QStringLiteral("Numbered"), QStringLiteral("Num"), {}).isEmpty());
        try {
            requireRows(account(), QStringLiteral("Numbered"), QStringLiteral("Num"), {1, 700, 1250},
                        [](const QVariant& key) { return QStringLiteral("第 %1 号已不存在").arg(key.toInt()); });
            ADD_FAILURE() << "a key gone passed";
        } catch (const StaleRecord& e) {
            EXPECT_EQ(e.message(), QStringLiteral("第 700 号已不存在"));
        }
    }
    // Looked up outside the lock, nothing would hold until the write.
    expectRefused([&] { missingRows(account(), QStringLiteral("Numbered"), QStringLiteral("Num"), {1}); });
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

namespace {

enum class On { Both, Sqlite, Postgresql };
enum class Call { Execute, Query, Scalar };

struct SlipCase {
    const char* name;
    On on;
    const char* sql;
    Call call = Call::Execute;
};

// Texts that write in forms a reading of the statement's words would miss; the engine sees each
// as the write it is.
const SlipCase kSlips[] = {
    {"a comment between DELETE and FROM", On::Both, "DELETE /* all */ FROM Numbered"},
    {"a comment between INSERT and INTO", On::Both, "INSERT/**/INTO Numbered (Num) VALUES (30)"},
    {"a comment after UPDATE", On::Both, "UPDATE/*c*/Numbered SET Who = 'x'"},
    {"a line comment inside the statement", On::Both, "DELETE -- x\nFROM Numbered"},
    {"an unquoted non-ASCII table", On::Both, "INSERT INTO 数目 (Num) VALUES (1)"},
    {"a new table", On::Both, "CREATE TABLE Other (a INTEGER)"},
    {"a new column", On::Both, "ALTER TABLE Numbered ADD COLUMN Extra INTEGER"},
    {"a dropped table", On::Both, "DROP TABLE Numbered"},
    {"a new index", On::Both, "CREATE INDEX numbered_who ON Numbered (Who)"},
    {"a new temporary table", On::Both, "CREATE TEMPORARY TABLE Scratch (a INTEGER)"},
    {"a bracketed name", On::Sqlite, "DELETE FROM [Numbered]"},
    {"a backquoted name", On::Sqlite, "UPDATE `Numbered` SET Who = 'x'"},
    {"a name in single quotes", On::Sqlite, "INSERT INTO 'Numbered' (Num) VALUES (31)"},
    {"an attached database", On::Sqlite, "INSERT INTO other.t VALUES (1)"},
    {"a pragma that writes the file", On::Sqlite, "PRAGMA user_version = 7"},
    {"a data-modifying WITH", On::Postgresql, "WITH d AS (DELETE FROM Numbered RETURNING Num) SELECT count(*) FROM d",
     Call::Query},
    {"MERGE", On::Postgresql, "MERGE INTO Numbered n USING (SELECT 1 AS Num) s ON n.Num = s.Num WHEN MATCHED THEN DELETE"},
    {"TRUNCATE", On::Postgresql, "TRUNCATE Numbered"},
    {"EXPLAIN ANALYZE of a write", On::Postgresql, "EXPLAIN ANALYZE DELETE FROM Numbered", Call::Query},
    {"a function that writes", On::Postgresql, "SELECT pg_temp.qm_clear()", Call::Scalar},
};

class EngineGuardTest : public WriteRulesTest {
protected:
    void SetUp() override
    {
        WriteRulesTest::SetUp();
        locked(account()).execute(QStringLiteral("CREATE TABLE 数目 (Num INTEGER)"));
        if (engine() == Engine::Sqlite) {
            ASSERT_TRUE(m_folder.isValid());
            account().execute(QStringLiteral("ATTACH DATABASE ? AS other"), {m_folder.filePath(QStringLiteral("other.db"))});
            locked(account()).execute(QStringLiteral("CREATE TABLE other.t (a INTEGER)"));
        } else {
            locked(account()).execute(QStringLiteral(
                "CREATE FUNCTION pg_temp.qm_clear() RETURNS integer LANGUAGE sql AS 'DELETE FROM Numbered; SELECT 1'"));
        }
    }

    bool runsHere(const SlipCase& c) const { return c.on == On::Both || (c.on == On::Sqlite) == (engine() == Engine::Sqlite); }

    void run(const SlipCase& c)
    {
        const QString sql = QString::fromUtf8(c.sql);
        if (c.call == Call::Query)
            account().query(sql);
        else if (c.call == Call::Scalar)
            account().scalar(sql);
        else
            account().execute(sql);
    }

    // What any of the writes would change.
    QString state()
    {
        const RowSet rows = account().query(QStringLiteral("SELECT Num, Who FROM Numbered ORDER BY Num"));
        QStringList out;
        for (int i = 0; i < rows.recordCount(); ++i)
            out << rows.row(i).at(0).toString() + u'=' + rows.row(i).at(1).toString();
        out << account().scalar(QStringLiteral("SELECT count(*) FROM 数目")).toString();
        out << QString::number(account().tableExists(QStringLiteral("Other")))
            << QString::number(account().columnExists(QStringLiteral("Numbered"), QStringLiteral("Extra")));
        if (engine() == Engine::Sqlite)
            out << account().scalar(QStringLiteral("SELECT count(*) FROM other.t")).toString()
                << account().scalar(QStringLiteral("PRAGMA user_version")).toString();
        return out.join(u' ');
    }

private:
    QTemporaryDir m_folder;
};

} // namespace

// Outside the lock the engine refuses each form, and the connection says it was an unlocked
// write; under the lock each goes through (rolled back here, to leave the next one its rows).
TEST_P(EngineGuardTest, EveryFormOfWriteIsRefusedOutsideTheLockAndRunsUnderIt)
{
    const QString before = state();
    for (const SlipCase& c : kSlips) {
        if (!runsHere(c))
            continue;
        SCOPED_TRACE(c.name);
        expectRefused([&] { run(c); });
        EXPECT_EQ(account().transactionDepth(), 0);
        EXPECT_EQ(state(), before);
        {
            Transaction tx(account(), Transaction::WriteLock);
            EXPECT_NO_THROW(run(c));
        }
        EXPECT_EQ(state(), before);
    }
}

// A temporary table of a real table's name hides nothing: the real one, named with its schema,
// stays refused; and a temporary table that failed to be made leaves no way around the lock.
TEST_P(EngineGuardTest, ATemporaryTwinOpensNoWayToTheRealTable)
{
    const QString schema = engine() == Engine::Sqlite ? QStringLiteral("main") : QStringLiteral("public");
    EXPECT_THROW(account().execute(QStringLiteral("CREATE TEMPORARY TABLE Numbered AS SELECT * FROM NoSuchTable")), DbError);
    {
        Transaction tx(account(), Transaction::WriteLock);
        EXPECT_THROW(account().execute(QStringLiteral("CREATE TEMPORARY TABLE Numbered AS SELECT * FROM NoSuchTable")), DbError);
    }
    expectRefused([&] { account().execute(QStringLiteral("DELETE FROM Numbered")); });
    locked(account()).execute(QStringLiteral("CREATE TEMPORARY TABLE Numbered (Num INTEGER)"));
    account().execute(QStringLiteral("INSERT INTO Numbered (Num) VALUES (40)"));
    expectRefused([&] { account().execute(QStringLiteral("DELETE FROM %1.Numbered").arg(schema)); });
    expectRefused([&] { account().execute(QStringLiteral("UPDATE %1.Numbered SET Who = 'x'").arg(schema)); });
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT count(*) FROM %1.Numbered").arg(schema)).toInt(), 2);
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT count(*) FROM Numbered")).toInt(), 1);
}

// Reads stay free outside the lock: queries, a plain WITH, a snapshot, the schema's own reads.
TEST_P(EngineGuardTest, ReadsRunOutsideTheLock)
{
    EXPECT_EQ(account().scalar(QStringLiteral("WITH w AS (SELECT Num FROM Numbered) SELECT count(*) FROM w")).toInt(), 2);
    EXPECT_EQ(account().query(QStringLiteral("SELECT Num FROM Numbered WHERE Who = 'INSERT INTO x'")).recordCount(), 0);
    {
        Transaction snapshot(account(), Transaction::Snapshot);
        EXPECT_EQ(count(), 2);
        expectRefused([&] { account().execute(QStringLiteral("UPDATE Numbered SET Who = 'x'")); });
    }
    {
        Transaction plain(account());
        EXPECT_TRUE(account().tableExists(QStringLiteral("Numbered")));
        EXPECT_TRUE(account().columnExists(QStringLiteral("Numbered"), QStringLiteral("Who")));
        plain.commit();
    }
}

QM_INSTANTIATE_ENGINES(EngineGuardTest);
