/*
 * Puts Transaction through commit, rollback, nesting and the contest for the write lock. The tests
 * share the table Numbered, whose unique Num makes a write fail on demand. A scope left without a
 * commit rolls back, a Transaction inside another is only a step of it, and a depth of 0
 * afterwards shows that nothing stayed open. Where it matters what others see or hold, a second
 * connection to the same database reads the rows or keeps the lock.
 */
#include "platform/db/Connection.h"
#include "platform/testing/LockedWrites.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/Transaction.h"
#include "platform/testing/DbTest.h"

#include <QDate>
#include <QDateTime>
#include <QSet>

#include <optional>

#include <thread>

using namespace qm::db;
using qm::testing::DbTest;

namespace {

class TransactionTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        qm::testing::locked(account()).execute(
            QStringLiteral("CREATE TABLE Numbered (Num INTEGER NOT NULL UNIQUE, Who VARCHAR(20))"));
    }

    // Reads through account(), so rows this connection has not yet committed are counted too; what
    // others see must be asked through a second connection.
    int count() { return account().scalar(QStringLiteral("SELECT count(*) FROM Numbered")).toInt(); }
};

} // namespace

TEST_P(TransactionTest, AFailingMultiRowWriteLeavesNothingBehind)
{
    // The transaction lives inside the try block, so the exception of the third insert destroys
    // it, and rolls it back, before the handler runs. Rows 1 and 2 go with it.
    try {
        Transaction tx(account());
        qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Numbered (Num) VALUES (1)"));
        qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Numbered (Num) VALUES (2)"));
        qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Numbered (Num) VALUES (1)")); // duplicate
        tx.commit();
        FAIL() << "the duplicate was accepted";
    } catch (const DbError&) {
    }
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(account().transactionDepth(), 0);

    // The connection is usable again afterwards.
    Transaction tx(account());
    // Num is unique, so the number 1 can be taken again only because the first attempt left no
    // row.
    qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Numbered (Num) VALUES (1)"));
    tx.commit();
    EXPECT_EQ(count(), 1);
}

TEST_P(TransactionTest, ANestedStepRollsBackAloneInsideTheOuterWrite)
{
    Transaction outer(account());
    qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Numbered (Num) VALUES (1)"));
    try {
        Transaction inner(account());
        qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Numbered (Num) VALUES (2)"));
        // The second 2 breaks the unique rule. The step is left without its commit and loses both
        // of its inserts, while row 1 of the outer transaction stays and outer can go on.
        qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Numbered (Num) VALUES (2)"));
        inner.commit();
    } catch (const DbError&) {
    }
    qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Numbered (Num) VALUES (3)"));
    outer.commit();
    // 1 + 3 = 4; a surviving 2 would make it 6, and a lost first row 3.
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT sum(Num) FROM Numbered")).toInt(), 4);
}

TEST_P(TransactionTest, TwoConnectionsAllocatingUnderTheWriteLockNeverShareANumber)
{
    constexpr int kPerWorker = 40;
    const QString connStr = site().connectionString(accountName());
    const SiteSettings settings = site().settings();
    // Both threads may count up, hence the atomic.
    std::atomic<int> failures{0};

    // One reads the largest number after taking the lock, the other with the lock (on a server in
    // its round trip): each must see what the other committed while it waited.
    auto worker = [&](const QString& who) {
        // An exception that left the thread function would end the whole program, so it is caught
        // here and recorded as a failure.
        try {
            // Each thread works on a connection of its own; account() is used again only after
            // both have been joined.
            auto conn = Connection::open(connStr, settings);
            // On the empty table max gives Null, which coalesce turns into 0, so the first number
            // is 1.
            const QString largest = QStringLiteral("SELECT coalesce(max(Num), 0) + 1 AS Next FROM Numbered WHERE Num > ?");
            for (int i = 0; i < kPerWorker; ++i) {
                int next = 0;
                // The optional lets either branch build the transaction its own way and still
                // keeps it alive for the insert and the commit below.
                std::optional<Transaction> tx;
                if (who == QLatin1String("a")) {
                    tx.emplace(*conn, Transaction::WriteLock);
                    next = conn->scalar(largest, {0}).toInt();
                } else {
                    RowSet read;
                    // The list type is spelled out because emplace forwards its arguments and
                    // cannot deduce a type from a bare {0}.
                    tx.emplace(*conn, Transaction::WriteLock, largest, QVariantList{0}, read);
                    next = read.integer(QStringLiteral("Next"));
                }
                qm::testing::locked(*conn).execute(QStringLiteral("INSERT INTO Numbered (Num, Who) VALUES (?, ?)"), {next, who});
                tx->commit();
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
    // Each number is the largest one plus 1 and none can repeat, so 80 rows with a maximum of 80
    // are the numbers 1 to 80 without a gap.
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT max(Num) FROM Numbered")).toInt(), 2 * kPerWorker);
}

// A first read's values are written into the statement as bound ones would be taken (quotes,
// a "?" inside a literal, dates, Nulls); a failing read or a mismatch of values leaves no
// transaction once the scope is left, and a lock held elsewhere refuses as a plain write would.
TEST_P(TransactionTest, AFirstReadTakesItsValuesAndItsFailuresLikeAnyRead)
{
    qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Numbered (Num, Who) VALUES (1, 'it''s'), (2, NULL)"));
    {
        RowSet read;
        // The text has five question marks but takes four values, since the one in 'x?y' is data.
        // Both rows pass the filter: one holds it's, the other Null, and January 2 lies before
        // January 3, 8:00. So n is 2 and top is 2.
        Transaction tx(
            account(), Transaction::WriteLock,
            QStringLiteral("SELECT count(*) AS n, ? AS echo, 'x?y' AS literal, max(Num) AS top FROM Numbered "
                           "WHERE (Who = ? OR Who IS NULL) AND ? < ?"),
            {QStringLiteral("a \\ 'b'"), QStringLiteral("it's"), QDate(2024, 1, 2), QDateTime(QDate(2024, 1, 3), QTime(8, 0))},
            read);
        EXPECT_EQ(read.integer(QStringLiteral("n")), 2);
        EXPECT_EQ(read.text(QStringLiteral("echo")), QStringLiteral("a \\ 'b'"));
        EXPECT_EQ(read.text(QStringLiteral("literal")), QStringLiteral("x?y"));
        EXPECT_EQ(read.integer(QStringLiteral("top")), 2);
        // A transaction opened with a read goes on as an ordinary locked one: it takes this write
        // and commits it.
        qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Numbered (Num) VALUES (3)"));
        tx.commit();
    }
    EXPECT_EQ(count(), 3);

    // The statement has one place for a value; the first list brings two and the second none, and
    // both must fail.
    for (const QVariantList& values : {QVariantList{1, 2}, QVariantList{}}) {
        RowSet read;
        EXPECT_THROW(Transaction(account(), Transaction::WriteLock, QStringLiteral("SELECT Num FROM Numbered WHERE Num = ?"),
                                 values, read),
                     DbError);
        EXPECT_EQ(account().transactionDepth(), 0);
    }
    {
        RowSet read;
        // Here the number of values is right, and it is the unknown column that makes the read
        // fail.
        EXPECT_THROW(
            Transaction(account(), Transaction::WriteLock, QStringLiteral("SELECT Nope FROM Numbered WHERE Num = ?"), {1}, read),
            DbError);
    }
    EXPECT_EQ(account().transactionDepth(), 0);

    auto other = site().connect(accountName());
    // The short timeout limits how long account() waits for the lock that the other connection
    // takes next.
    account().setCommandTimeout(1);
    // Declared after other, so it is destroyed before the connection it works on, even if the test
    // ends early.
    Transaction holding(*other, Transaction::WriteLock);
    qm::testing::locked(*other).execute(QStringLiteral("INSERT INTO Numbered (Num) VALUES (4)"));
    try {
        RowSet read;
        Transaction tx(account(), Transaction::WriteLock, QStringLiteral("SELECT count(*) FROM Numbered WHERE Num > ?"), {0},
                       read);
        ADD_FAILURE() << "read while another workstation held the write lock";
    } catch (const DbError& e) {
        EXPECT_EQ(e.description(), QStringLiteral("其他工作站正在写入数据，请稍后重试。"));
    }
    EXPECT_EQ(account().transactionDepth(), 0);
    holding.commit();
    RowSet read;
    Transaction again(account(), Transaction::WriteLock, QStringLiteral("SELECT count(*) AS n FROM Numbered WHERE Num > ?"), {0},
                      read);
    // Rows 1 to 3 and the 4 that holding has just committed: the read that comes with the lock
    // sees the newest state.
    EXPECT_EQ(read.integer(QStringLiteral("n")), 4);
}

// The last writes go with the commit: seen by another connection once it returns; a failing one
// takes the transaction's earlier writes with it; inside another transaction it only releases
// its step.
TEST_P(TransactionTest, TheLastWritesGoWithTheCommit)
{
    auto other = site().connect(accountName());
    // Counts through the second connection, so only committed rows appear.
    const auto seen = [&other] { return other->scalar(QStringLiteral("SELECT count(*) FROM Numbered")).toInt(); };
    const QString insert = QStringLiteral("INSERT INTO Numbered (Num, Who) VALUES (?, ?)");
    {
        Transaction tx(account(), Transaction::WriteLock);
        qm::testing::locked(account()).execute(insert, {1, QStringLiteral("first")});
        // The two closing inserts join the row written before them, which makes 3 rows for the
        // other connection. The quote in it's is part of a value and must come back unchanged.
        tx.commitWith({{insert, {2, QStringLiteral("it's")}}, {insert, {3, QString()}}});
    }
    EXPECT_EQ(account().transactionDepth(), 0);
    EXPECT_EQ(seen(), 3);
    EXPECT_EQ(other->scalar(QStringLiteral("SELECT Who FROM Numbered WHERE Num = 2")).toString(), QStringLiteral("it's"));

    try {
        Transaction tx(account(), Transaction::WriteLock);
        qm::testing::locked(account()).execute(insert, {4, QStringLiteral("lost")});
        // The last insert repeats Num 1. The 5 sent with it and the 4 written earlier must both
        // vanish, so the count stays at 3.
        tx.commitWith({{insert, {5, QStringLiteral("lost")}}, {insert, {1, QStringLiteral("duplicate")}}});
        ADD_FAILURE() << "a duplicate was committed";
    } catch (const DbError&) {
    }
    EXPECT_EQ(account().transactionDepth(), 0);
    EXPECT_EQ(seen(), 3);

    {
        Transaction outer(account(), Transaction::WriteLock);
        {
            Transaction step(account());
            // The step's commit brings the depth from 2 back to 1, and row 6 stays hidden from the
            // other connection until outer commits.
            step.commitWith({{insert, {6, QStringLiteral("step")}}});
        }
        EXPECT_EQ(account().transactionDepth(), 1);
        EXPECT_EQ(seen(), 3);
        // Without closing writes this is a plain commit; it makes row 6 visible, and 3 becomes 4.
        outer.commitWith({});
    }
    EXPECT_EQ(seen(), 4);
}

// Another workstation holding the write lock past the command timeout: the waiting write is
// refused in words the user can act on (SQLite said "database is locked"), leaves nothing, and
// goes through once the lock is free.
TEST_P(TransactionTest, AWriteLockHeldElsewherePastTheTimeoutAsksToTryAgain)
{
    const QString busy = QStringLiteral("其他工作站正在写入数据，请稍后重试。");
    auto other = site().connect(accountName());
    account().setCommandTimeout(1);
    {
        Transaction holding(*other, Transaction::WriteLock);
        qm::testing::locked(*other).execute(QStringLiteral("INSERT INTO Numbered (Num, Who) VALUES (1, 'other')"));
        try {
            // Start, insert and commit all stand in the try block, so the test does not depend on
            // which of them meets the lock.
            Transaction tx(account(), Transaction::WriteLock);
            qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Numbered (Num, Who) VALUES (2, 'me')"));
            tx.commit();
            ADD_FAILURE() << "written while another workstation held the write lock";
        } catch (const DbError& e) {
            EXPECT_EQ(e.description(), busy);
        }
        if (engine() == Engine::Sqlite) {
            // A single statement outside a transaction waits for the same lock.
            try {
                qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Numbered (Num, Who) VALUES (3, 'me')"));
                ADD_FAILURE() << "written while another workstation held the write lock";
            } catch (const DbError& e) {
                EXPECT_EQ(e.description(), busy);
            }
        }
        EXPECT_EQ(account().transactionDepth(), 0);
        // Ends the other write before again asks for the lock below, which would otherwise be
        // refused in the same way.
        holding.commit();
    }
    Transaction again(account(), Transaction::WriteLock);
    qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Numbered (Num, Who) VALUES (2, 'me')"));
    again.commit();
    // One row of 'me' shows that the refused attempts left nothing behind; with the other
    // connection's row the table holds 2.
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT count(*) FROM Numbered WHERE Who = 'me'")).toInt(), 1);
    EXPECT_EQ(count(), 2);
}

TEST_P(TransactionTest, EmptiedTablesComeBackWhenTheWriteIsRolledBackAndStayEmptyWhenCommitted)
{
    qm::testing::locked(account()).execute(QStringLiteral("CREATE TABLE Other (Num INTEGER)"));
    qm::testing::locked(account()).execute(QStringLiteral("CREATE TABLE Kept (Num INTEGER)"));
    // Two rows in each table make the starting counts 2, 2, 2. Kept is not on the list to empty
    // and must hold its rows throughout.
    for (const char* table : {"Numbered", "Other", "Kept"})
        qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO %1 (Num) VALUES (1), (2)").arg(QLatin1String(table)));
    const auto counts = [this] {
        return QList<int>{count(), account().scalar(QStringLiteral("SELECT count(*) FROM Other")).toInt(),
                          account().scalar(QStringLiteral("SELECT count(*) FROM Kept")).toInt()};
    };
    const QStringList emptied = {QStringLiteral("Numbered"), QStringLiteral("Other")};
    {
        Transaction tx(account(), Transaction::WriteLock);
        // emptyTables only hands back statements in the engine's own form. Running them inside tx
        // is what lets the end of the block bring the rows back.
        for (const QString& statement : emptyTables(account().engine(), emptied))
            qm::testing::locked(account()).execute(statement);
        EXPECT_EQ(counts(), (QList<int>{0, 0, 2}));
    }
    EXPECT_EQ(counts(), (QList<int>{2, 2, 2}));
    Transaction tx(account(), Transaction::WriteLock);
    for (const QString& statement : emptyTables(account().engine(), emptied))
        qm::testing::locked(account()).execute(statement);
    tx.commit();
    EXPECT_EQ(counts(), (QList<int>{0, 0, 2}));
    // No tables must give no statements at all, so a caller can loop over the result without
    // checking its list first.
    EXPECT_TRUE(emptyTables(account().engine(), {}).isEmpty());
}

// The server's advisory lock, taken once a write: a step inside a locked write keeps it, a step
// that took it and was rolled back lets it go, and taking it again holds it to the end.
TEST_P(TransactionTest, TheWriteLockIsHeldToTheEndOfTheWriteWhateverItsStepsDo)
{
    if (engine() != Engine::Postgresql)
        GTEST_SKIP() << "SQLite's write lock is the database's own";
    auto other = Connection::open(site().connectionString(accountName()), site().settings());
    // Asks from a second connection, because PostgreSQL grants an advisory lock again to the
    // session that already holds it. A lock won by the try is given back at once, or the probe
    // itself would keep account() out.
    const auto heldElsewhere = [&other] {
        const bool free = other->scalar(QStringLiteral("SELECT pg_try_advisory_lock(%1)").arg(kWriteLockKey)).toBool();
        if (free)
            other->scalar(QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(kWriteLockKey));
        return !free;
    };
    {
        Transaction outer(account(), Transaction::WriteLock);
        {
            Transaction step(account(), Transaction::WriteLock);
            step.commit();
        }
        EXPECT_TRUE(heldElsewhere());
        {
            // Rolling back a step frees only the locks taken since it began; the one held by outer
            // is older and stays.
            Transaction step(account(), Transaction::WriteLock); // rolled back
        }
        EXPECT_TRUE(heldElsewhere());
    }
    EXPECT_FALSE(heldElsewhere());
    {
        // This outer begins without the lock. The first step takes it and loses it with its
        // rollback, so the second must ask the server anew and not rely on having held it before.
        // Once that step commits, the lock belongs to outer and lasts until its commit.
        Transaction outer(account());
        {
            Transaction step(account(), Transaction::WriteLock); // rolled back
        }
        {
            Transaction step(account(), Transaction::WriteLock);
            EXPECT_TRUE(heldElsewhere());
            step.commit();
        }
        EXPECT_TRUE(heldElsewhere());
        qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Numbered (Num) VALUES (1)"));
        outer.commit();
    }
    EXPECT_FALSE(heldElsewhere());
    EXPECT_EQ(count(), 1);
}

QM_INSTANTIATE_ENGINES(TransactionTest);
