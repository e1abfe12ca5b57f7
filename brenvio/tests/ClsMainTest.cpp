/*
 * Checks ClsMain against a real central database, once per engine: signing in, changing a
 * password, listing the account sets and running a caller's SELECT. The tests fill the tables
 * directly, call ClsMain, and then compare its results and, where something may have been written,
 * the stored rows. Most use tables of named cases whose rows share one database, so a case that
 * changes data affects those after it.
 */
#include "brenvio/ClsMain.h"
#include "platform/testing/LockedWrites.h"
#include "brenvio/tests/CentralRows.h"
#include "core/PasswordHash.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/testing/DbTest.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::brenvio;
using namespace qm::brenvio::test;

namespace {

// Holds the link values from which CheckUser builds its connection strings. A test may alter its
// own copy, as GoogleTest makes a new fixture object for each test.
class ClsMainTest : public qm::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        link.gLinkServer = QStringLiteral("srv01");
        // The blanks around user and password are deliberate: the expected strings contain
        // "uid=dbu;pwd=dbp", so they must be trimmed on the way.
        link.gDbUser = QStringLiteral(" dbu ");
        link.gDbPassword = QStringLiteral("dbp ");
        link.centralDatabase = centralName();
    }

    // Makes a new object for each call on the same connection, so nothing remembered inside a
    // ClsMain can carry over; only the database links one call to the next.
    ClsMain cls() { return ClsMain(link, &central()); }
    QString storedHash(const QString& code)
    {
        // Goes straight to the connection, because GetUserTable returns this column as null.
        return central().scalar(QStringLiteral("SELECT Password FROM ACCOUNT WHERE AccountID = ?"), {code}).toString();
    }

    LinkValues link;
};

// The outputs a call leaves untouched keep what the caller passed.
const QString kName = QStringLiteral("name as passed");
const QStringList kQX = {QStringLiteral("rights as passed")};
const QString kKJZG = QStringLiteral("supervisor as passed");

// A successful sign-in returns a connection string, a refused one a digit: "2" for user or
// password, "3" for no right in the set, "4" for a set that does not exist. The outputs are filled
// only as far as the check got: with "3" the name is set but the rights are not, with "4" the
// rights are set too but the supervisor is not.
TEST_P(ClsMainTest, CheckUserResults)
{
    // Name, one right and the database name are stored with surrounding blanks, which the expected
    // results lack.
    addUser(central(), QStringLiteral("wang"), QStringLiteral(" 王会计 "), QStringLiteral("pw1"));
    addUser(central(), QStringLiteral("li"), QStringLiteral("李"), QStringLiteral("pw2"), 0);
    addUser(central(), QStringLiteral("zhao"), QStringLiteral("赵主管"), QStringLiteral("pw3"));
    // Inserted in another order than expected back: rightsA follows the code points, 凭 (51ED)
    // before 科 (79D1) before 记 (8BB0).
    addRights(central(), QStringLiteral("wang"), QStringLiteral("甲公司"),
              {QStringLiteral("记账"), QStringLiteral(" 凭证录入 "), QStringLiteral("科目设置")});
    addRights(central(), QStringLiteral("wang"), QStringLiteral("丙公司"), {QStringLiteral("记账")});
    addRights(central(), QStringLiteral("wang"), QStringLiteral("丁公司"), {QStringLiteral("记账")});
    addRights(central(), QStringLiteral("wang"), QStringLiteral("戊公司"), {QStringLiteral("记账")});
    // No ZT row is added for 乙公司, which gives the case of a right in a set that does not exist.
    addRights(central(), QStringLiteral("zhao"), QStringLiteral("乙公司"), {QStringLiteral("记账")});
    addSet(central(), QStringLiteral("甲公司"), QStringLiteral(" set_a "), QStringLiteral("zhao"));
    // Null, a code without a user and an empty text are three ways to have no supervisor. All of
    // them must give an empty output, not the text the caller passed.
    addSet(central(), QStringLiteral("丙公司"), QStringLiteral("set_c"), QVariant());
    addSet(central(), QStringLiteral("丁公司"), QStringLiteral("set_d"), QStringLiteral("nobody"));
    addSet(central(), QStringLiteral("戊公司"), QStringLiteral("set_e"), QString());

    // The central set is reached with the same driver, user and server as an account set; only the
    // database differs. It needs no rights row, and the name, rights and supervisor stay as
    // passed.
    const QString centralString =
        QStringLiteral("driver={sql server};database=") + centralName() + QStringLiteral(";uid=dbu;pwd=dbp;server=srv01");
    const QString setA = QStringLiteral("driver={sql server};database=set_a;uid=dbu;pwd=dbp;server=srv01");
    // The list of rights ends with an additional empty entry, so three rights give four entries
    // and one right gives two.
    const QStringList rightsA = {QStringLiteral("凭证录入"), QStringLiteral("科目设置"), QStringLiteral("记账"), QString()};
    const QStringList oneRight = {QStringLiteral("记账"), QString()};

    struct Row {
        const char* name;
        QString user, password, set;
        QString result, outName;
        QStringList outQX;
        QString outKJZG;
    };
    // clang-format off
    const Row rows[] = {
        {"central set", "wang", "pw1", "业务系统", centralString, kName, kQX, kKJZG},
        {"central set, wrong password", "wang", "pw9", "业务系统", "2", kName, kQX, kKJZG},
        {"disabled user", "li", "pw2", "业务系统", "2", kName, kQX, kKJZG},
        {"unknown user", "nobody", "pw1", "甲公司", "2", kName, kQX, kKJZG},
        {"password letter case counts", "wang", "PW1", "甲公司", "2", kName, kQX, kKJZG},
        {"account set", "wang", "pw1", "甲公司", setA, "王会计", rightsA, "赵主管"},
        {"code case and trailing blanks ignored", "WANG  ", "pw1 ", "甲公司", setA, "王会计", rightsA, "赵主管"},
        {"no right in the set", "wang", "pw1", "庚公司", "3", "王会计", kQX, kKJZG},
        {"rights but no such set", "zhao", "pw3", "乙公司", "4", "赵主管", oneRight, kKJZG},
        {"null supervisor", "wang", "pw1", "丙公司",
         "driver={sql server};database=set_c;uid=dbu;pwd=dbp;server=srv01", "王会计", oneRight, ""},
        {"supervisor names no user", "wang", "pw1", "丁公司",
         "driver={sql server};database=set_d;uid=dbu;pwd=dbp;server=srv01", "王会计", oneRight, ""},
        {"empty supervisor", "wang", "pw1", "戊公司",
         "driver={sql server};database=set_e;uid=dbu;pwd=dbp;server=srv01", "王会计", oneRight, ""},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Set anew for every row; a value left from the row before would hide whether this call
        // touched the output.
        QString name = kName;
        QStringList qx = kQX;
        QString kjzg = kKJZG;
        EXPECT_EQ(cls().CheckUser(r.user, name, r.password, r.set, qx, kjzg), r.result);
        EXPECT_EQ(name, r.outName);
        EXPECT_EQ(qx, r.outQX);
        EXPECT_EQ(kjzg, r.outKJZG);
    }
}

// With a null connection each method reports the lack of a link in its own way: CheckUser by "1",
// ChangeMM by 1, ZhangTao by an empty optional and GetUserTable by an exception. Callers have to
// handle all four forms.
TEST_P(ClsMainTest, WithoutCentralLink)
{
    ClsMain none(link, nullptr);
    QString name = kName;
    QStringList qx = kQX;
    QString kjzg = kKJZG;
    EXPECT_EQ(none.CheckUser(QStringLiteral("wang"), name, QStringLiteral("pw1"), QStringLiteral("甲公司"), qx, kjzg),
              QStringLiteral("1"));
    EXPECT_EQ(name, kName);
    EXPECT_EQ(none.ChangeMM(QStringLiteral("wang"), QStringLiteral("a"), QStringLiteral("b")), 1);
    EXPECT_FALSE(none.ZhangTao().has_value());
    EXPECT_THROW(none.GetUserTable(QStringLiteral("SELECT AccountID FROM ACCOUNT")), db::DbError);
}

// The result is 0 for changed, 1 for a code that matches more than one enabled user, 2 for a wrong
// old password and 3 when no enabled user has the code. Unlike CheckUser, it tells an unknown or
// disabled user from a wrong password.
TEST_P(ClsMainTest, ChangeMMResults)
{
    addUser(central(), QStringLiteral("wang"), QStringLiteral("王"), QStringLiteral("old"));
    // The password is hashed from "abc" with two trailing blanks, yet typing "abc" must be
    // accepted.
    addUser(central(), QStringLiteral("blank"), QStringLiteral("空"), QStringLiteral("abc  "));
    addUser(central(), QStringLiteral("li"), QStringLiteral("李"), QStringLiteral("pw"), 0);
    // Two codes that differ only in letter case. As codes are matched without regard to case,
    // "dup" finds both, and neither may be changed.
    addUser(central(), QStringLiteral("dup"), QStringLiteral("甲"), QStringLiteral("pw"));
    addUser(central(), QStringLiteral("DUP"), QStringLiteral("乙"), QStringLiteral("pw"));

    struct Row {
        const char* name;
        QString user, oldPassword;
        qint16 result;
    };
    // Order matters: the successful change of "wang" comes last, because the rows before it rely
    // on the password still being "old".
    const Row rows[] = {
        {"wrong old password", "wang", "OLD", 2},
        {"disabled user", "li", "pw", 3},
        {"unknown user", "nobody", "pw", 3},
        {"code matches two enabled users", "dup", "pw", 1},
        {"stored trailing blanks need not be typed", "blank", "abc", 0},
        {"a leading blank the stored one lacks", "wang", " old", 2},
        {"changed", "wang", "old", 0},
    };
    // Read before the loop, so that the refused change of the ambiguous code can be shown to have
    // left the row as it was.
    const QString dupHash = storedHash(QStringLiteral("dup"));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(cls().ChangeMM(r.user, r.oldPassword, QStringLiteral("new 1")), r.result);
    }
    EXPECT_EQ(storedHash(QStringLiteral("dup")), dupHash);

    // The new password is stored as a hash and signs in; the old one no longer does.
    const QString stored = storedHash(QStringLiteral("wang"));
    EXPECT_NE(stored, QStringLiteral("new 1"));
    EXPECT_TRUE(core::PasswordHash::verify(stored, QStringLiteral("new 1")));
    QString name;
    QStringList qx;
    QString kjzg;
    EXPECT_EQ(cls().CheckUser(QStringLiteral("wang"), name, QStringLiteral("old"), ClsMain::kCentralSetName, qx, kjzg),
              QStringLiteral("2"));
    // Only the refusal is ruled out here; the exact string for the central set is covered by
    // CheckUserResults.
    EXPECT_NE(cls().CheckUser(QStringLiteral("wang"), name, QStringLiteral("new 1"), ClsMain::kCentralSetName, qx, kjzg),
              QStringLiteral("2"));
}

// Another workstation, on its own connection, changes the user's password first: the old one no
// longer changes it, and the other's stands.
TEST_P(ClsMainTest, AnOldPasswordChangedElsewhereIsWrong)
{
    addUser(central(), QStringLiteral("wang"), QStringLiteral("王"), QStringLiteral("old"));
    // A second connection to the same database plays the other workstation; central() remains this
    // one's.
    const std::unique_ptr<db::Connection> other = site().connect(centralName());
    EXPECT_EQ(ClsMain(link, other.get()).ChangeMM(QStringLiteral("wang"), QStringLiteral("old"), QStringLiteral("theirs")), 0);
    // Returns 2 only if the old password is checked against the hash as it is stored now, not
    // against one read earlier.
    EXPECT_EQ(cls().ChangeMM(QStringLiteral("wang"), QStringLiteral("old"), QStringLiteral("mine")), 2);
    EXPECT_TRUE(core::PasswordHash::verify(storedHash(QStringLiteral("wang")), QStringLiteral("theirs")));
}

// The user deleted there and added again under its code with another password: the old password
// changes nothing, and the new user's password stands.
TEST_P(ClsMainTest, AUserAddedAgainElsewhereUnderItsCodeKeepsItsOwnPassword)
{
    addUser(central(), QStringLiteral("wang"), QStringLiteral("王"), QStringLiteral("old"));
    const std::unique_ptr<db::Connection> other = site().connect(centralName());
    qm::testing::locked(*other).execute(QStringLiteral("DELETE FROM ACCOUNT WHERE AccountID = 'wang'"));
    addUser(*other, QStringLiteral("wang"), QStringLiteral("王"), QStringLiteral("again"));
    // The code exists again, so the answer is 2 for a wrong password and not 3 for an unknown
    // user.
    EXPECT_EQ(cls().ChangeMM(QStringLiteral("wang"), QStringLiteral("old"), QStringLiteral("mine")), 2);
    EXPECT_TRUE(core::PasswordHash::verify(storedHash(QStringLiteral("wang")), QStringLiteral("again")));
    // A refused change must give up its write lock too; a lock left behind would hold up the next
    // writer.
    EXPECT_FALSE(central().writeLocked());
}

TEST_P(ClsMainTest, ZhangTaoListsTheSets)
{
    addSet(central(), QStringLiteral("乙"), QStringLiteral("b"), QVariant());
    addSet(central(), QStringLiteral("甲"), QStringLiteral("a"), QVariant());
    auto sets = cls().ZhangTao();
    // ASSERT rather than EXPECT, because the lines below dereference the optional.
    ASSERT_TRUE(sets.has_value());
    ASSERT_EQ(sets->recordCount(), 2);
    EXPECT_TRUE(sets->hasField(QStringLiteral("ZTName")));
}

// Reading queries pass, including one with a final semicolon; whatever writes, holds a second
// statement or is empty must end in a DbError and leave the table as it was.
TEST_P(ClsMainTest, GetUserTableReadsAndNeverWrites)
{
    // A semicolon and a comment sign inside a stored name: in the query below they stand within
    // quotes and must not be taken for the end of the statement.
    addUser(central(), QStringLiteral("wang"), QStringLiteral("a;b--c"), QStringLiteral("pw"));
    addUser(central(), QStringLiteral("li"), QStringLiteral("李"), QStringLiteral("pw"), 0);

    db::RowSet users = cls().GetUserTable(QStringLiteral("SELECT AccountID, Name, qx FROM ACCOUNT ORDER BY AccountID;"));
    ASSERT_EQ(users.recordCount(), 2);
    EXPECT_EQ(users.text(QStringLiteral("AccountID")), QStringLiteral("li"));
    EXPECT_EQ(cls().GetUserTable(QStringLiteral("select Name from ACCOUNT where Name = 'a;b--c'")).recordCount(), 1);

    // Several entries place a second statement where simple scanning for quotes or comments loses
    // its place: "--" inside a block comment, a backslash before a quote, a semicolon between
    // dollar signs. The WITH entry writes within a single statement. Some of the syntax belongs to
    // one engine only, but each entry must fail on both.
    const char* refused[] = {
        "DELETE FROM ACCOUNT",
        "SELECT 1; DELETE FROM ACCOUNT",
        "SELECT 1 /* -- */; DELETE FROM ACCOUNT",
        "SELECT E'\\''; DELETE FROM ACCOUNT; SELECT ''",
        "SELECT $$;$$; DELETE FROM ACCOUNT",
        "WITH gone AS (DELETE FROM ACCOUNT RETURNING AccountID) SELECT * FROM gone",
        "ATTACH DATABASE 'x.db' AS x",
        "",
    };
    for (const char* sql : refused) {
        SCOPED_TRACE(sql);
        EXPECT_THROW(cls().GetUserTable(QString::fromUtf8(sql)), db::DbError);
    }
    // Counted on the connection itself, so a deletion that went through before an exception was
    // thrown would show.
    EXPECT_EQ(central().scalar(QStringLiteral("SELECT count(*) FROM ACCOUNT")).toInt(), 2);

    // The connection writes again afterwards.
    EXPECT_EQ(cls().ChangeMM(QStringLiteral("wang"), QStringLiteral("pw"), QStringLiteral("pw2")), 0);
}

// Every cell of every row, null as "NULL": cells joined by ",", rows by "/".
QString cells(const db::RowSet& rows)
{
    QStringList lines;
    for (int r = 0; r < rows.recordCount(); ++r) {
        QStringList line;
        for (int c = 0; c < rows.fieldCount(); ++c) {
            const QVariant v = rows.valueAt(r, c);
            // Spelling null out keeps it apart from an empty text, which would otherwise look the
            // same in the joined line.
            line << (v.isNull() ? QStringLiteral("NULL") : db::RowSet::toText(v));
        }
        lines << line.join(u',');
    }
    return lines.join(u'/');
}

// The password columns of both user tables must read as null through GetUserTable, however the
// query reaches them, while the stored hashes remain usable for signing in and changing passwords.
TEST_P(ClsMainTest, GetUserTableReadsNoSecretColumn)
{
    addUser(central(), QStringLiteral("wang"), QStringLiteral("王"), QStringLiteral("pw"));
    addUser(central(), QStringLiteral("li"), QStringLiteral("李"), QStringLiteral("pw2"), 0);
    qm::testing::locked(central()).execute(QStringLiteral("INSERT INTO S_Acc_User (Code, PassWord) VALUES (?, ?)"),
                                           {QStringLiteral("u1"), core::PasswordHash::make(QStringLiteral("pw3"))});

    struct Row {
        const char* name;
        const char* sql;
        const char* expected;
        bool postgresqlOnly;
    };
    // The condition and expression rows show that the value is null while the query runs, not
    // merely blanked in its result: the count of non-null passwords is 0, and coalesce falls back
    // to "none". In the star row the column keeps its place, so a caller still gets four cells per
    // user.
    const Row rows[] = {
        {"named", "SELECT AccountID, Password FROM ACCOUNT ORDER BY AccountID", "li,NULL/wang,NULL", false},
        {"another letter case", "select password from account order by accountid", "NULL/NULL", false},
        {"star", "SELECT * FROM ACCOUNT ORDER BY AccountID", "li,李,NULL,0/wang,王,NULL,1", false},
        {"in a condition", "SELECT count(*) FROM ACCOUNT WHERE Password IS NOT NULL", "0", false},
        {"in an expression", "SELECT AccountID || ':' || coalesce(substr(Password, 2), 'none') FROM ACCOUNT a ORDER BY 1",
         "li:none/wang:none", false},
        {"through a sub-query", "SELECT p FROM (SELECT upper(Password) AS p FROM ACCOUNT) t", "NULL/NULL", false},
        {"menu-rights users", "SELECT Code, PassWord FROM S_Acc_User", "u1,NULL", false},
        {"whole row", "SELECT row_to_json(a)::text FROM ACCOUNT a WHERE AccountID = 'li'",
         R"({"accountid":"li","name":"李","password":null,"qx":0})", true},
        {"query run by a function",
         "SELECT (xpath('//n/text()', query_to_xml('SELECT count(Password) AS n FROM ACCOUNT', false, false, '')))[1]::text", "0",
         true},
    };
    for (const Row& r : rows) {
        // These rows use PostgreSQL functions and its "::" cast, which the other engine cannot
        // parse.
        if (r.postgresqlOnly && engine() != db::Engine::Postgresql)
            continue;
        SCOPED_TRACE(r.name);
        EXPECT_EQ(cells(cls().GetUserTable(QString::fromUtf8(r.sql))), QString::fromUtf8(r.expected));
    }

    // The hashes stay stored: the user still signs in and changes the password.
    EXPECT_TRUE(core::PasswordHash::verify(storedHash(QStringLiteral("wang")), QStringLiteral("pw")));
    // Runs on the same connection after the hidden reads, so it would fail if the hiding outlasted
    // them.
    EXPECT_EQ(cls().ChangeMM(QStringLiteral("wang"), QStringLiteral("pw"), QStringLiteral("pw4")), 0);
}

// Parameterised tests run only for the parameters instantiated here; a new engine is added in the
// macro, not in the tests.
QM_INSTANTIATE_ENGINES(ClsMainTest);

} // namespace
