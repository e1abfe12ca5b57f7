/*
 * Runs the database layer against real databases, with the same expectations for SQLite and
 * PostgreSQL unless a test branches on the engine. The TEST_P cases get their engine from the
 * instantiation near the end and start with the table Sample, while the TEST cases build the
 * settings or site they need themselves. Expected counts follow from rows the test inserted
 * itself, so changing an insert means recounting the checks below it.
 */
#include "platform/db/Connection.h"
#include "platform/testing/LockedWrites.h"
#include "platform/db/DbError.h"
#include "platform/db/ProcedureRegistry.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlFunctionRegistry.h"
#include "platform/db/Transaction.h"
#include "platform/testing/DbTest.h"

#include <optional>

using namespace qm::db;
using qm::testing::DbTest;
using qm::testing::TestSite;

namespace {

class ConnectionTest : public DbTest {
protected:
    void SetUp() override
    {
        // resolveDdl() turns {{AUTOID}} into the engine's own key column, so one CREATE TABLE text
        // serves both engines.
        DbTest::SetUp();
        qm::testing::locked(account()).execute(
            resolveDdl(engine(), QStringLiteral("CREATE TABLE Sample (ID {{AUTOID}}, Code VARCHAR(40), Name VARCHAR(200), "
                                                "Amount DOUBLE PRECISION, Flag SMALLINT, Made TIMESTAMP)")));
    }
};

} // namespace

TEST_P(ConnectionTest, TextParametersSurviveQuotesWildcardsAndChinese)
{
    // These texts carry characters that would matter if they were pasted into the SQL or scanned
    // for placeholders. In the LIKE check further down, "100!%%" is an escaped percent sign
    // followed by a wildcard, so only the second text fits.
    const QStringList texts = {QStringLiteral("O'Brien \"quoted\""), QStringLiteral("100% _off_ \\ ;--"),
                               QStringLiteral("应收账款\\华东公司"), QStringLiteral("?:name $1"), QStringLiteral("")};
    for (const QString& t : texts)
        qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Sample (Code, Name) VALUES (?, ?)"), {t, t});
    for (const QString& t : texts) {
        RowSet rs = account().query(QStringLiteral("SELECT Name FROM Sample WHERE Code = ?"), {t});
        ASSERT_EQ(rs.recordCount(), 1) << t.toStdString();
        EXPECT_EQ(rs.text(QStringLiteral("NAME")), t);
    }
    // A bound LIKE pattern with an escaped percent sign matches only the literal text.
    EXPECT_EQ(account()
                  .scalar(QStringLiteral("SELECT count(*) FROM Sample WHERE Name LIKE ? ESCAPE '!'"), {QStringLiteral("100!%%")})
                  .toInt(),
              1);
}

// A NUL character can't be kept by PostgreSQL; both engines refuse it alike with words a user can
// act on, and nothing is written.
TEST_P(ConnectionTest, TextWithANulCharacterIsRefusedAlike)
{
    const QString text = QStringLiteral("摘要") + QChar(0) + QStringLiteral("尾");
    try {
        qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Sample (Code, Name) VALUES (?, ?)"),
                                               {QStringLiteral("N"), text});
        ADD_FAILURE() << "stored";
    } catch (const DbError& e) {
        EXPECT_EQ(e.description(), QStringLiteral("文本中含有空字符（NUL），不能保存。请删除该字符后重试。"));
    }
    // The same value bound by name must be refused too. The table is empty at this point, so the
    // refusal can't come from a row being updated.
    EXPECT_THROW(qm::testing::locked(account()).execute(QStringLiteral("UPDATE Sample SET Name = :n"),
                                                        QVariantMap{{QStringLiteral("n"), text}}),
                 DbError);
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT count(*) FROM Sample")).toInt(), 0);
}

// Once the connection to the database is gone, every later statement says so in the user's words,
// whether it was idle or in the middle of a save (the server's own "terminating connection due to
// administrator command" is no text for a user), and the save leaves nothing.
TEST_P(ConnectionTest, ALostConnectionIsNamedAsSuch)
{
    const QString lost = QStringLiteral("与数据库的连接已断开，请检查网络和数据库服务后重新登录。");
    for (const bool duringASave : {false, true}) {
        SCOPED_TRACE(duringASave ? "during a save" : "between statements");
        // The connection to be lost is a separate one, so account() stays usable for the count at
        // the end. It is declared before the transaction and so outlives it, which the rollback in
        // ~Transaction() needs.
        auto conn = site().connect(accountName());
        std::optional<Transaction> save;
        if (duringASave) {
            save.emplace(*conn, Transaction::WriteLock);
            qm::testing::locked(*conn).execute(QStringLiteral("INSERT INTO Sample (Code) VALUES (?)"), {QStringLiteral("S")});
        }
        if (engine() == Engine::Postgresql) {
            const QVariant backend = conn->scalar(QStringLiteral("SELECT pg_backend_pid()"));
            EXPECT_TRUE(central().scalar(QStringLiteral("SELECT pg_terminate_backend(?)"), {backend}).toBool());
        } else {
            conn->database().close(); // an embedded database is lost only with its handle
        }
        // The first attempt discovers the loss, the second starts with it already known; both must
        // give the same text. During a save the insert throws before commit() is reached, so the
        // transaction stays open for reset().
        for (int attempt = 1; attempt <= 2; ++attempt) {
            SCOPED_TRACE(attempt);
            try {
                qm::testing::locked(*conn).execute(QStringLiteral("INSERT INTO Sample (Code) VALUES (?)"), {QStringLiteral("L")});
                if (save)
                    save->commit();
                ADD_FAILURE() << "written";
            } catch (const DbError& e) {
                EXPECT_EQ(e.description(), lost);
            }
        }
        // Rolls back on a dead connection. ~Transaction() logs a std::exception from that rollback
        // instead of letting it out, and the count then runs on the other connection.
        save.reset();
        EXPECT_EQ(account().scalar(QStringLiteral("SELECT count(*) FROM Sample")).toInt(), 0);
    }
}

TEST_P(ConnectionTest, DatesAmountsAndFlagsRoundTripAlike)
{
    const QDateTime made(QDate(2024, 2, 29), QTime(23, 59, 58));
    qm::testing::locked(account()).execute(
        QStringLiteral("INSERT INTO Sample (Code, Amount, Flag, Made) VALUES (:c, :a, :f, :m)"),
        QVariantMap{{QStringLiteral("c"), QStringLiteral("A")},
                    {QStringLiteral("a"), 1234567.89},
                    {QStringLiteral("f"), true},
                    {QStringLiteral("m"), made}});
    qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Sample (Code, Amount, Flag, Made) VALUES (?, ?, ?, ?)"),
                                           {QStringLiteral("B"), -0.01, false, QDate(2024, 1, 1)});
    // Row C leaves the other columns null. It also stays out of the February range at the end,
    // since a comparison with null is never true; row A falls inside and row B before it, hence
    // the count of 1.
    qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Sample (Code) VALUES (?)"), {QStringLiteral("C")});

    RowSet rs = account().query(QStringLiteral("SELECT Code, Amount, Flag, Made FROM Sample ORDER BY Code"));
    ASSERT_EQ(rs.recordCount(), 3);
    EXPECT_DOUBLE_EQ(rs.number(QStringLiteral("amount")), 1234567.89);
    EXPECT_TRUE(rs.flag(QStringLiteral("flag")));
    EXPECT_EQ(rs.integer(QStringLiteral("Flag")), 1);
    EXPECT_EQ(rs.dateTime(QStringLiteral("made")), made);
    EXPECT_EQ(rs.text(QStringLiteral("made")), QStringLiteral("2024-02-29 23:59:58"));
    rs.moveNext();
    EXPECT_DOUBLE_EQ(rs.number(QStringLiteral("amount")), -0.01);
    EXPECT_FALSE(rs.flag(QStringLiteral("flag")));
    EXPECT_EQ(rs.date(QStringLiteral("made")), QDate(2024, 1, 1));
    rs.moveNext();
    // A null amount reads as 0.0 and a null date as an invalid one, so isNull() is what tells a
    // null amount from a stored zero.
    EXPECT_TRUE(rs.isNull(QStringLiteral("amount")));
    EXPECT_EQ(rs.number(QStringLiteral("amount")), 0.0);
    EXPECT_FALSE(rs.date(QStringLiteral("made")).isValid());
    rs.moveNext();
    EXPECT_TRUE(rs.eof());

    // Month tests are date ranges over bound dates, which compare alike on both engines.
    EXPECT_EQ(account()
                  .scalar(QStringLiteral("SELECT count(*) FROM Sample WHERE Made >= ? AND Made < ?"),
                          {QDate(2024, 2, 1), QDate(2024, 3, 1)})
                  .toInt(),
              1);
}

TEST_P(ConnectionTest, RowSetFieldsAreFoundIgnoringCaseAndUnknownOnesFail)
{
    qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Sample (Code) VALUES ('X')"));
    RowSet rs = account().query(QStringLiteral("SELECT Code AS CateCode FROM Sample"));
    EXPECT_EQ(rs.text(QStringLiteral("catecode")), QStringLiteral("X"));
    EXPECT_EQ(rs.text(QStringLiteral("CATECODE")), QStringLiteral("X"));
    EXPECT_THROW(rs.value(QStringLiteral("Missing")), DbError);
    // Past the last row even a known field throws, so a loop that misses eof() fails loudly
    // instead of reading stale values.
    rs.moveNext();
    EXPECT_THROW(rs.value(QStringLiteral("CateCode")), DbError);
}

TEST_P(ConnectionTest, FailuresCarryANumberAndTheDriversDescription)
{
    try {
        account().query(QStringLiteral("SELECT NoSuchColumn FROM Sample"));
        FAIL();
    } catch (const DbError& e) {
        EXPECT_NE(e.number(), 0);
        EXPECT_FALSE(e.description().isEmpty());
    }

    // SQLite by default creates a file that isn't there, so this also checks that opening an
    // unknown name doesn't quietly give an empty database.
    TestSite& s = site();
    try {
        Connection::open(s.connectionString(s.uniqueName(QStringLiteral("missing"))), s.settings());
        FAIL() << "a missing database opened";
    } catch (const DbError& e) {
        EXPECT_NE(e.number(), 0);
        EXPECT_FALSE(e.description().isEmpty());
    }
}

TEST(Connection, UnreachableServerFailsWithNumberAndDescription)
{
    SiteSettings pg;
    pg.engine = Engine::Postgresql;
    try {
        // Port 1 on the loopback address normally has no listener, so the connection fails at once
        // and the test needs no server.
        Connection::open(QStringLiteral("driver={sql server};database=x;uid=u;pwd=p;server=127.0.0.1:1"), pg);
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), DbError::kGenericFailure);
        EXPECT_FALSE(e.description().isEmpty());
    }
}

TEST(Connection, SqliteDatabaseNamesCannotLeaveTheDataFolder)
{
    SiteSettings site;
    site.dataFolder = QStringLiteral("/tmp");
    // The names try a climb out of the folder, a subfolder, a leading dot and a blank; open() must
    // throw for each instead of making a file path of it.
    for (const QString& name :
         {QStringLiteral("../etc/passwd"), QStringLiteral("a/b"), QStringLiteral(".hidden"), QStringLiteral(" ")})
        EXPECT_THROW(Connection::open(
                         QStringLiteral("driver={sql server};database=") + name + QStringLiteral(";uid=u;pwd=p;server=s"), site),
                     DbError)
            << name.toStdString();
}

TEST_P(ConnectionTest, ProceduresAreCalledByNameWithInAndOutParameters)
{
    // The handler finds parameters whatever their case and with or without the @: it asks for
    // "code" and "Code" where the caller passes "@Code". It answers in two ways, by writing the
    // out parameter in the caller's list and by returning rows.
    ProcedureRegistry::add(QStringLiteral("CountCode"), [](Connection& c, ProcParams& p) {
        param(p, QStringLiteral("@Total")).value =
            c.scalar(QStringLiteral("SELECT count(*) FROM Sample WHERE Code = ?"), {paramValue(p, QStringLiteral("code"))});
        return c.query(QStringLiteral("SELECT Code FROM Sample WHERE Code = ?"), {paramValue(p, QStringLiteral("Code"))});
    });
    qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Sample (Code) VALUES ('K'), ('K'), ('L')"));
    // The third member marks @Total as an out parameter. Two of the three rows have code K, so
    // both the row count and the total are 2.
    ProcParams params{{QStringLiteral("@Code"), QStringLiteral("K")}, {QStringLiteral("@Total"), {}, true}};
    const RowSet rs = account().call(QStringLiteral("countcode"), params);
    EXPECT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(params.at(1).value.toInt(), 2);

    ProcParams none;
    try {
        account().call(QStringLiteral("NoSuchProcedure"), none);
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), 2812);
    }
}

TEST_P(ConnectionTest, ScriptsSplitOutsideQuotesAndFunctionBodies)
{
    // Splitting at every semicolon would break the comment, 'a;b' and the text with the doubled
    // quote. The doubled quote must not end the string, and the empty statement between the last
    // two semicolons must do no harm.
    qm::testing::locked(account()).executeScript(
        QStringLiteral("-- comment; with a semicolon\n"
                       "INSERT INTO Sample (Code, Name) VALUES ('S1', 'a;b');\n"
                       "INSERT INTO Sample (Code, Name) VALUES ('S2', 'it''s; fine');;\n"));
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT Name FROM Sample WHERE Code = 'S2'")).toString(),
              QStringLiteral("it's; fine"));
    EXPECT_TRUE(account().tableExists(QStringLiteral("sample")));
    EXPECT_TRUE(account().columnExists(QStringLiteral("Sample"), QStringLiteral("AMOUNT")));
    EXPECT_FALSE(account().columnExists(QStringLiteral("Sample"), QStringLiteral("Nope")));
}

// A statement run again answers for the values bound this time, whether the server kept it
// prepared or the oldest prepared ones were let go for others; a query left with rows unread
// does not stand in the way of the next.
TEST_P(ConnectionTest, StatementsRunAgainAnswerForTheirNewValues)
{
    // i % 4 spreads 40 rows over C0 to C3, ten each. C1 holds the amounts 1, 5, 9 up to 37, so the
    // lowest amount of a code equals its number and the highest of C1 is 37.
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Sample (Code, Amount) VALUES (?, ?)"),
                                                         {QStringLiteral("C%1").arg(i % 4), i}),
                  1);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QVariantMap code{{QStringLiteral("c"), QStringLiteral("C%1").arg(i)}};
        EXPECT_EQ(account().scalar(QStringLiteral("SELECT count(*) FROM Sample WHERE Code = ?"), {code.first()}).toInt(), 10);
        EXPECT_EQ(
            account().query(QStringLiteral("SELECT Amount FROM Sample WHERE Code = :c ORDER BY Amount"), code).recordCount(), 10);
        // scalar() takes one value although ten rows match, which leaves nine unread when the next
        // statement runs.
        EXPECT_EQ(
            account().scalar(QStringLiteral("SELECT Amount FROM Sample WHERE Code = ? ORDER BY Amount"), {code.first()}).toInt(),
            i);
        // The map yields c before f, while the SQL names :f first, so values must be bound by name
        // and not by order. The result is the number of rows changed.
        EXPECT_EQ(
            qm::testing::locked(account()).execute(QStringLiteral("UPDATE Sample SET Flag = :f WHERE Code = :c"),
                                                   QVariantMap{{QStringLiteral("c"), code.first()}, {QStringLiteral("f"), i}}),
            10);
    }
    // More statements than are kept prepared, then the first ones again.
    for (int i = 0; i < 300; ++i)
        account().scalar(QStringLiteral("SELECT count(*) + %1 FROM Sample WHERE Amount > ?").arg(i), {i});
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT count(*) FROM Sample WHERE Code = ?"), {QStringLiteral("C3")}).toInt(), 10);
    // This text equals the one of round 7 above, now with 30 bound instead of 7. Amounts 31 to 39
    // lie above it, so the answer is 9 + 7 = 16; the old value would give 32 + 7 = 39.
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT count(*) + 7 FROM Sample WHERE Amount > ?"), {30}).toInt(), 16);
    // Closed and opened again with its settings, a new session on the server, as the year-end
    // does around its copy there, the connection runs them anew.
    if (engine() == Engine::Postgresql) {
        // Closing ends the server session and with it the statements prepared there, so a handle
        // kept from before would name something the server no longer knows.
        account().database().close();
        ASSERT_TRUE(account().database().open());
        account().setCommandTimeout(account().commandTimeout());
        EXPECT_EQ(account().scalar(QStringLiteral("SELECT count(*) FROM Sample WHERE Code = ?"), {QStringLiteral("C2")}).toInt(),
                  10);
    }
    // A failed statement fails again the same way, and the connection goes on.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THROW(account().scalar(QStringLiteral("SELECT Missing FROM Sample WHERE Code = ?"), {QStringLiteral("C1")}),
                     DbError);
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT max(Amount) FROM Sample WHERE Code = ?"), {QStringLiteral("C1")}).toInt(),
              37);
}

// A table that gains a column, here or (on a server) at another workstation, is read with it by
// a statement that ran before the change; after a rolled-back change, without it. (Qt's SQLite
// driver can't read a "SELECT *" whose table another connection changed since this one last
// read it, prepared or not: the program names its columns.)
TEST_P(ConnectionTest, StatementsRunBeforeASchemaChangeReadTheChangedTable)
{
    // A prepared SELECT * has its columns fixed when it is prepared, and PostgreSQL refuses to run
    // it once they change. One text is used throughout, so that a statement kept from before the
    // change would show.
    const QString all = QStringLiteral("SELECT * FROM Sample WHERE Code = ?");
    qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Sample (Code) VALUES (?)"), {QStringLiteral("A")});
    const auto columns = [&] { return account().query(all, {QStringLiteral("A")}).fieldNames().size(); };
    qsizetype expected = columns();
    qm::testing::locked(account()).execute(QStringLiteral("ALTER TABLE Sample ADD COLUMN Here INTEGER"));
    EXPECT_EQ(columns(), ++expected);
    if (engine() == Engine::Postgresql) {
        qm::testing::locked(*site().connect(accountName()))
            .execute(QStringLiteral("ALTER TABLE Sample ADD COLUMN There INTEGER"));
        EXPECT_EQ(columns(), ++expected);
    }
    {
        // No commit() follows, so the column goes away when the scope ends. The check inside adds
        // 1 without raising expected, because the count after the scope must be the old one again.
        Transaction change(account());
        qm::testing::locked(account()).execute(QStringLiteral("ALTER TABLE Sample ADD COLUMN Undone INTEGER"));
        EXPECT_EQ(columns(), expected + 1);
    }
    EXPECT_EQ(columns(), expected);
}

TEST_P(ConnectionTest, WritesSentTogetherTakeEffectAllOrNone)
{
    qm::testing::locked(account()).execute(QStringLiteral("CREATE TABLE Other (Num INTEGER NOT NULL UNIQUE)"));
    qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Sample (Code, Flag) VALUES ('A', 0), ('B', 0)"));
    const auto state = [this] {
        QStringList out;
        for (RowSet rs = account().query(QStringLiteral("SELECT Code, Flag FROM Sample ORDER BY Code")); !rs.eof(); rs.moveNext())
            out << rs.text(QStringLiteral("Code")) + u':' + QString::number(rs.integer(QStringLiteral("Flag")));
        for (RowSet rs = account().query(QStringLiteral("SELECT Num FROM Other ORDER BY Num")); !rs.eof(); rs.moveNext())
            out << QString::number(rs.integer(QStringLiteral("Num")));
        return out.join(u' ');
    };
    const auto together = [this](const Statements& statements) {
        Transaction tx(account(), Transaction::WriteLock);
        account().executeTogether(statements);
        tx.commit();
    };
    // B gets flag 1, Other gets 1 and 2, and the LIKE removes A, which leaves "B:1 1 2".
    together({{QStringLiteral("UPDATE Sample SET Flag = ? WHERE Code = ?"), {1, QStringLiteral("B")}},
              {QStringLiteral("INSERT INTO Other (Num) VALUES (?), (?)"), {1, 2}},
              {QStringLiteral("DELETE FROM Sample WHERE Code LIKE ?"), {QStringLiteral("A%")}}});
    EXPECT_EQ(state(), QStringLiteral("B:1 1 2"));
    together({{QStringLiteral("UPDATE Sample SET Flag = ?"), {7}}});
    together({});
    EXPECT_EQ(state(), QStringLiteral("B:7 1 2"));
    // The last one fails: the first ones are undone with it.
    EXPECT_THROW(together({{QStringLiteral("UPDATE Sample SET Flag = ?"), {9}},
                           {QStringLiteral("INSERT INTO Other (Num) VALUES (?)"), {2}}}),
                 DbError);
    // The 2 was already in Other, so the UNIQUE column refused the second write. Depth 0 shows
    // that the failed transaction was closed, and the flag still being 7 shows that the 9 was
    // undone.
    EXPECT_EQ(account().transactionDepth(), 0);
    EXPECT_EQ(state(), QStringLiteral("B:7 1 2"));
}

// A server session ended for a while (nobody may be connected while the server copies a
// database) comes back with the connection's settings and runs its statements anew; a failure
// while it was closed reaches the caller with the connection open again.
TEST_P(ConnectionTest, ASessionEndedForAWhileComesBackWithItsSettings)
{
    const bool server = engine() == Engine::Postgresql;
    const auto setting = [this](const char* name) {
        return account().scalar(QStringLiteral("SHOW %1").arg(QLatin1String(name))).toString();
    };
    if (server) { // what a new session starts with, without a statement of its own
        EXPECT_EQ(setting("statement_timeout"), QStringLiteral("30s"));
        EXPECT_EQ(setting("plan_cache_mode"), QStringLiteral("force_custom_plan"));
        EXPECT_EQ(setting("jit"), QStringLiteral("off"));
    } else { // a page cache that holds a year's lines
        // A negative cache_size is in KiB, so this is 64 MiB and not a number of pages.
        EXPECT_EQ(account().scalar(QStringLiteral("PRAGMA cache_size")).toInt(), -65536);
    }
    qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Sample (Code) VALUES (?)"), {QStringLiteral("A")});
    const auto countOfA = [this] {
        return account().scalar(QStringLiteral("SELECT count(*) FROM Sample WHERE Code = ?"), {QStringLiteral("A")}).toInt();
    };
    EXPECT_EQ(countOfA(), 1);
    // The 7 seconds differ from the 30s a new session starts with, so the check after the break
    // can tell a setting applied again from a default.
    account().setCommandTimeout(7);
    account().setWorkMemory(48);
    if (server) {
        EXPECT_EQ(setting("work_mem"), QStringLiteral("48MB"));
    }
    bool ran = false;
    account().withoutSession([&] {
        ran = true;
        // A server connection is closed while the callback runs; the SQLite one stays open.
        EXPECT_EQ(account().database().isOpen(), !server);
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(countOfA(), 1);
    if (server) {
        EXPECT_EQ(setting("statement_timeout"), QStringLiteral("7s"));
        EXPECT_EQ(setting("work_mem"), QStringLiteral("48MB"));
        EXPECT_EQ(setting("plan_cache_mode"), QStringLiteral("force_custom_plan"));
        EXPECT_EQ(setting("jit"), QStringLiteral("off"));
    }
    // The callback's exception must reach the caller, and the count after it shows that the
    // session was opened again on this path too.
    EXPECT_THROW(account().withoutSession([] { throw DbError(DbError::kGenericFailure, QStringLiteral("copy failed")); }),
                 DbError);
    EXPECT_EQ(countOfA(), 1);
    {
        Transaction tx(account());
        qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Sample (Code) VALUES (?)"), {QStringLiteral("A")});
        // Ending the session would lose the open transaction, so the call is refused before the
        // callback runs: ran keeps its true from earlier. The insert survives the refusal and is
        // committed, which makes two rows with code A.
        EXPECT_THROW(account().withoutSession([&] { ran = false; }), DbError);
        EXPECT_TRUE(ran);
        tx.commit();
    }
    EXPECT_EQ(countOfA(), 2);
}

// A TEST_P case runs only through an instantiation; without this line the parameterised tests
// above would not run.
QM_INSTANTIATE_ENGINES(ConnectionTest);

TEST(SqlFunctions, RegisteredFunctionsRunInsideSqliteQueries)
{
    // The function is registered before the connection opens and takes one argument. It joins the
    // text with itself, so a non-ASCII character shows that values pass intact both into the
    // function and back.
    SqlFunctionRegistry::add(QStringLiteral("qm_twice"), 1,
                             [](const QVariantList& a) { return QVariant(a.at(0).toString() + a.at(0).toString()); });
    TestSite s(Engine::Sqlite);
    const QString name = s.createDatabase(QStringLiteral("fn"));
    auto conn = s.connect(name);
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT qm_twice(?)"), {QStringLiteral("借")}).toString(), QStringLiteral("借借"));
}
