/*
 * Sends the connection SQL texts that would control a transaction or that hold several statements,
 * and checks that they are refused with the right error while rows, settings and transaction depth
 * stay as they were. The texts are table rows that say where they apply, how they are sent and
 * which refusal is due; run sends one and expectRefusedAs judges the outcome. The text from
 * state() is taken first and compared after the refusals, and an unlocked DELETE probes the write
 * rule in between. A second table holds lookalikes that must run.
 */
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/testing/DbTest.h"
#include "platform/testing/LockedWrites.h"

#include <functional>

using namespace qm::db;
using qm::testing::DbTest;
using qm::testing::locked;

namespace {

// The engines a case applies to, as part of the syntax exists on one of them only; runsHere
// compares it with the engine under test.
enum class Engines { Both, Sqlite, Postgresql };
// The call of the connection a text is sent through. The refusal must not depend on it, which is
// why some texts appear again with another value.
enum class Via { Execute, Query, Scalar, Script };
// Control stands for the error kTransactionControl, Several for kSeveralStatements. A text that
// would fit both counts as Control: "BEGIN; DELETE FROM Numbered; COMMIT" is one. In "SELECT ';';
// DELETE FROM Numbered" the first semicolon is data and the second ends a statement, so it is
// Several.
enum class Refused { Control, Several };

// The fields with defaults stand last, so a row may stop after refused and is then sent through
// execute without values. The rows of kPlain fill in refused as well, but nothing reads it there.
// The name only labels failures.
struct ControlCase {
    const char* name;
    Engines on;
    const char* sql;
    Refused refused;
    Via via = Via::Execute;
    const char* param = nullptr; // a bound value, which sends the text prepared
};

// Texts that would begin, end or change a transaction, or the session's read-only setting, and
// texts of several statements, in the forms a reading of their words could miss.
const ControlCase kControls[] = {
    {"BEGIN, a delete and COMMIT", Engines::Both, "BEGIN; DELETE FROM Numbered; COMMIT", Refused::Control},
    {"BEGIN alone", Engines::Both, "BEGIN", Refused::Control},
    {"lower case behind comments", Engines::Both, "/* a; b */ -- c;\n  begin transaction", Refused::Control},
    {"COMMIT", Engines::Both, "COMMIT", Refused::Control},
    {"END", Engines::Both, "END", Refused::Control},
    {"ROLLBACK", Engines::Both, "rollback", Refused::Control},
    {"a savepoint", Engines::Both, "SAVEPOINT mine", Refused::Control},
    {"the connection's savepoint released", Engines::Both, "RELEASE SAVEPOINT qm_sp1", Refused::Control},
    {"back to the connection's savepoint", Engines::Both, "ROLLBACK TO SAVEPOINT qm_sp1", Refused::Control},
    {"a transaction begun in a script", Engines::Both, "BEGIN; DELETE FROM Numbered; COMMIT", Refused::Control, Via::Script},
    {"a second statement", Engines::Both, "SELECT 1; DELETE FROM Numbered", Refused::Several},
    {"a second statement through query", Engines::Both, "SELECT 1; DELETE FROM Numbered", Refused::Several, Via::Query},
    {"a second statement through scalar", Engines::Both, "SELECT 1; DELETE FROM Numbered", Refused::Several, Via::Scalar},
    {"a second statement after a quoted semicolon", Engines::Both, "SELECT ';'; DELETE FROM Numbered", Refused::Several},
    {"SQLite's immediate transaction", Engines::Sqlite, "BEGIN IMMEDIATE", Refused::Control},
    {"SQLite's END TRANSACTION", Engines::Sqlite, "END TRANSACTION", Refused::Control},
    {"the read-only default off", Engines::Postgresql, "SET default_transaction_read_only = off", Refused::Control},
    {"its name quoted", Engines::Postgresql, "SET \"default_transaction_read_only\" TO off", Refused::Control},
    {"its name in escapes", Engines::Postgresql, "SET U&\"default\\005Ftransaction_read_only\" = off", Refused::Control},
    {"for the session", Engines::Postgresql, "set session default_transaction_read_only = false", Refused::Control},
    {"reset", Engines::Postgresql, "RESET default_transaction_read_only", Refused::Control},
    {"the session's characteristics", Engines::Postgresql, "SET SESSION CHARACTERISTICS AS TRANSACTION READ WRITE",
     Refused::Control},
    {"set_config", Engines::Postgresql, "SELECT set_config('default_transaction_read_only', 'off', false)", Refused::Control,
     Via::Scalar},
    {"set_config of a built name", Engines::Postgresql,
     "SELECT pg_catalog.set_config('default_transaction_' || 'read_only', 'off', false)", Refused::Control, Via::Query},
    {"set_config of a bound value", Engines::Postgresql, "SELECT set_config('default_transaction_read_only', ?, false)",
     Refused::Control, Via::Scalar, "off"},
    {"BEGIN READ WRITE", Engines::Postgresql, "BEGIN READ WRITE; DELETE FROM Numbered; COMMIT", Refused::Control},
    {"START TRANSACTION READ WRITE", Engines::Postgresql, "START TRANSACTION READ WRITE; DELETE FROM Numbered; COMMIT",
     Refused::Control},
    {"SET TRANSACTION READ WRITE", Engines::Postgresql, "SET TRANSACTION READ WRITE; DELETE FROM Numbered", Refused::Control},
    {"transaction_read_only off", Engines::Postgresql, "SET transaction_read_only = off; DELETE FROM Numbered", Refused::Control},
    {"transaction_read_only off locally", Engines::Postgresql, "SET LOCAL transaction_read_only TO off", Refused::Control},
    {"transaction_read_only reset", Engines::Postgresql, "RESET transaction_read_only", Refused::Control},
    {"BEGIN READ WRITE in a script", Engines::Postgresql, "BEGIN READ WRITE; DELETE FROM Numbered; COMMIT", Refused::Control,
     Via::Script},
    {"SET TRANSACTION in a script", Engines::Postgresql, "SET TRANSACTION READ WRITE; DELETE FROM Numbered", Refused::Control,
     Via::Script},
    {"ABORT", Engines::Postgresql, "ABORT", Refused::Control},
    {"PREPARE TRANSACTION", Engines::Postgresql, "PREPARE TRANSACTION 'mine'", Refused::Control},
    {"a DO block that commits", Engines::Postgresql,
     "DO $$ BEGIN PERFORM set_config('default_transaction_read_only', 'off', false); COMMIT; DELETE FROM Numbered; END $$",
     Refused::Control},
    {"a procedure call", Engines::Postgresql, "CALL pg_temp.none()", Refused::Control},
    {"the quoting texts are read by", Engines::Postgresql, "SET standard_conforming_strings = off", Refused::Control},
    {"that quoting through set_config", Engines::Postgresql, "SELECT set_config('standard_conforming_strings', 'off', false)",
     Refused::Control, Via::Scalar},
    {"a statement after a dollar-quoted semicolon", Engines::Postgresql, "SELECT $q$;$q$; DELETE FROM Numbered",
     Refused::Several},
    {"a statement after an escaped quote", Engines::Postgresql, "SELECT E'\\''; DELETE FROM Numbered", Refused::Several},
    {"a statement after a continued escaped text", Engines::Postgresql, "SELECT E'a'\n'\\''; DELETE FROM Numbered",
     Refused::Several},
    {"a statement after a comment a carriage return ends", Engines::Postgresql, "SELECT 1 --\r; DELETE FROM Numbered",
     Refused::Several},
    {"COMMIT after nested comments", Engines::Postgresql, "/* /* */ SELECT 1; */ COMMIT", Refused::Control},
};

// Texts that only look like those above: they run.
const ControlCase kPlain[] = {
    {"a quoted BEGIN", Engines::Both, "SELECT 'BEGIN; COMMIT'", Refused::Control, Via::Scalar},
    {"a closing semicolon", Engines::Both, "SELECT count(*) FROM Numbered;", Refused::Control, Via::Scalar},
    {"a name like a keyword", Engines::Both, "SELECT 1 AS \"commit\"", Refused::Control, Via::Scalar},
    {"a word that begins like one", Engines::Both, "SELECT 1 AS beginning", Refused::Control, Via::Scalar},
    {"a comment after the statement", Engines::Postgresql, "SELECT 1; -- COMMIT", Refused::Control, Via::Scalar},
    {"a dollar-quoted semicolon", Engines::Postgresql, "SELECT $x$; COMMIT$x$", Refused::Control, Via::Scalar},
    {"an escaped quote", Engines::Postgresql, "SELECT E'\\'; COMMIT'", Refused::Control, Via::Scalar},
    {"a setting of the session's own", Engines::Postgresql, "SET statement_timeout = 30000", Refused::Control},
    {"a transaction's setting read", Engines::Postgresql, "SHOW transaction_read_only", Refused::Control, Via::Scalar},
};

class TransactionControlTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Set-up writes go through locked too, because the connection refuses a write made outside
        // the lock.
        locked(account()).execute(QStringLiteral("CREATE TABLE Numbered (Num INTEGER NOT NULL UNIQUE, Who VARCHAR(20))"));
        locked(account()).execute(QStringLiteral("INSERT INTO Numbered (Num, Who) VALUES (1, 'a'), (2, 'b')"));
    }

    // Comparing two truths covers both single-engine values: a Postgresql case gives false == true
    // on SQLite, so it is skipped, and false == false on PostgreSQL, so it runs. This holds for
    // two engines; a third would be treated as PostgreSQL.
    bool runsHere(const ControlCase& c) const
    {
        return c.on == Engines::Both || (c.on == Engines::Sqlite) == (engine() == Engine::Sqlite);
    }

    // Sends the text and drops the result, since only acceptance or refusal counts; a DbError
    // passes on to the caller. Scripts take no values, so a param in a Script case would have no
    // effect.
    void run(const ControlCase& c)
    {
        const QString sql = QString::fromUtf8(c.sql);
        const QVariantList params = c.param ? QVariantList{QString::fromUtf8(c.param)} : QVariantList{};
        switch (c.via) {
        case Via::Execute: account().execute(sql, params); break;
        case Via::Query: account().query(sql, params); break;
        case Via::Scalar: account().scalar(sql, params); break;
        case Via::Script: account().executeScript(sql); break;
        }
    }

    // The rows, and on a server the settings the write rule stands on.
    QString state()
    {
        // The fixed order makes two calls comparable, as SQL promises none without it. The
        // untouched table reads "1=a 2=b".
        const RowSet rows = account().query(QStringLiteral("SELECT Num, Who FROM Numbered ORDER BY Num"));
        QStringList out;
        for (int i = 0; i < rows.recordCount(); ++i)
            out << rows.row(i).at(0).toString() + u'=' + rows.row(i).at(1).toString();
        // Several texts try to switch these two settings, which the rows alone would not show.
        if (engine() == Engine::Postgresql)
            out << account().scalar(QStringLiteral("SHOW default_transaction_read_only")).toString()
                << account().scalar(QStringLiteral("SHOW standard_conforming_strings")).toString();
        return out.join(u' ');
    }
};

// Calls text and demands a DbError with the number and opening words that c.refused asks for.
// ADD_FAILURE records a text that ran and goes on, so the caller's next checks still tell what it
// did. An exception of another type is not caught here.
void expectRefusedAs(const ControlCase& c, const std::function<void()>& text)
{
    const bool control = c.refused == Refused::Control;
    try {
        text();
        ADD_FAILURE() << "the text ran";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), control ? DbError::kTransactionControl : DbError::kSeveralStatements) << e.what();
        // Only the beginning is compared, which leaves the rest of the description free to vary.
        EXPECT_TRUE(e.description().startsWith(control ? QStringLiteral("事务只由程序的事务对象开始和结束")
                                                       : QStringLiteral("一次只能执行一条语句")))
            << e.what();
    }
}

// Tries a DELETE and expects kUnlockedWrite. It must be called without the write lock: under it
// the DELETE would be allowed and would empty the table the later comparisons read. After a
// refused text it shows that the text opened no way round the rule.
void expectUnlockedWriteRefused(Connection& connection)
{
    try {
        connection.execute(QStringLiteral("DELETE FROM Numbered"));
        ADD_FAILURE() << "a write went through outside the lock";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), DbError::kUnlockedWrite) << e.what();
    }
}

} // namespace

// Each text is refused with its message before it changes anything, outside any transaction, in
// a plain one and under the lock; the transaction it ran in stays open and as it was, and the
// engine goes on refusing a write outside the lock.
TEST_P(TransactionControlTest, EveryFormIsRefusedOutsideAndInsideTransactions)
{
    // Taken once for the whole loop: each case must lead back to this same text, so a case that
    // leaves something behind fails at its own comparison.
    const QString before = state();
    for (const ControlCase& c : kControls) {
        if (!runsHere(c))
            continue;
        SCOPED_TRACE(c.name);
        expectRefusedAs(c, [&] { run(c); });
        EXPECT_EQ(account().transactionDepth(), 0);
        expectUnlockedWriteRefused(account());
        {
            // Not committed on purpose: leaving the block rolls it back, so the same text can be
            // tried next under the lock from a clean start.
            Transaction plain(account());
            expectRefusedAs(c, [&] { run(c); });
            EXPECT_EQ(account().transactionDepth(), 1);
            expectUnlockedWriteRefused(account());
        }
        {
            // What the locked transaction wrote before the text goes with its rollback.
            Transaction tx(account(), Transaction::WriteLock);
            // The row 3 exists only inside this transaction. Had the refused text committed it,
            // the state after the block would read "1=a 2=b 3=c".
            account().execute(QStringLiteral("INSERT INTO Numbered (Num, Who) VALUES (3, 'c')"));
            expectRefusedAs(c, [&] { run(c); });
            EXPECT_EQ(account().transactionDepth(), 1);
            EXPECT_TRUE(account().writeLocked());
        }
        // Compared only after the locked transaction is gone, because within it this connection
        // would still see row 3.
        EXPECT_EQ(state(), before);
    }
}

// A transaction's first query and its closing writes are texts as well.
TEST_P(TransactionControlTest, ATransactionsFirstQueryAndClosingWritesAreRefusedAlike)
{
    const QString before = state();
    const ControlCase cases[] = {
        {"a savepoint", Engines::Both, "SAVEPOINT mine", Refused::Control},
        {"several statements", Engines::Both, "SELECT 1; DELETE FROM Numbered", Refused::Several},
        {"set_config", Engines::Postgresql, "SELECT set_config('default_transaction_read_only', 'off', false)", Refused::Control},
    };
    // Both modes are needed, as the text reaches the connection along with a plain start in one
    // and with the taking of the lock in the other.
    for (const Transaction::Mode mode : {Transaction::Normal, Transaction::WriteLock}) {
        for (const ControlCase& c : cases) {
            if (!runsHere(c))
                continue;
            SCOPED_TRACE(c.name);
            const QString sql = QString::fromUtf8(c.sql);
            RowSet rows;
            // Here the constructor itself runs the text and throws, so no Transaction object comes
            // into being. The depth of 0 checked next shows that nothing it had begun stays open.
            expectRefusedAs(c, [&] { Transaction tx(account(), mode, sql, {}, rows); });
            EXPECT_EQ(account().transactionDepth(), 0);
            // This time the transaction starts normally and the text comes with the commit. The
            // exception leaves the lambda and destroys tx before expectRefusedAs handles it, so
            // the depth must be 0 again.
            expectRefusedAs(c, [&] {
                Transaction tx(account(), mode);
                tx.commitWith({{sql, {}}});
            });
            EXPECT_EQ(account().transactionDepth(), 0);
            expectUnlockedWriteRefused(account());
        }
    }
    EXPECT_EQ(state(), before);
}

// Texts that only look like transaction control run, outside a transaction and under the lock.
TEST_P(TransactionControlTest, TextsThatOnlyLookLikeControlRun)
{
    for (const ControlCase& c : kPlain) {
        if (!runsHere(c))
            continue;
        SCOPED_TRACE(c.name);
        // First outside any transaction, then once more under the lock. The commit after the
        // second run must go through as well, which it could not if the text had ended or spoiled
        // the transaction.
        EXPECT_NO_THROW(run(c));
        Transaction tx(account(), Transaction::WriteLock);
        EXPECT_NO_THROW(run(c));
        tx.commit();
    }
}

QM_INSTANTIATE_ENGINES(TransactionControlTest);
