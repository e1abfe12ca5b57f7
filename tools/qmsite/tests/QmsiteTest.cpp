#include "core/SiteOptions.h"
#include "core/clsCon.h"
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/DatabaseAdmin.h"
#include "platform/db/DbError.h"
#include "platform/db/LargeObjectWrites.h"
#include "platform/db/RolePowers.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/Transaction.h"
#include "platform/db/UnlockedWrites.h"
#include "platform/testing/DbTest.h"
#include "platform/testing/ProgramFolder.h"
#include "schema/Schema.h"
#include "tools/qmsite/SiteBuilder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

using namespace qm;

namespace {

// qmsite run as a site's administrator runs it, on the test's engine and settings file.
class QmsiteTest : public ::testing::TestWithParam<db::Engine> {
protected:
    QmsiteTest() : site(GetParam()) {}

    // A settings file naming the engine and a central database of its own (`central`); returns
    // the file's path.
    QString newSiteFile(const QString& name)
    {
        QString file = folder.filePath(name);
        central = site.uniqueName(QStringLiteral("central"));
        site.track(central);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[database]\nengine=" + db::engineName(site.engine()).toUtf8() + "\ncentral=" + central.toUtf8()
                + "\n\n[credential]\nport=21002\n");
        return file;
    }

    // Exit code of "qmsite <command> [<arguments>...]" on the settings file; its output in `output`.
    int qmsite(const QString& siteFile, const QString& command, const QStringList& more = {})
    {
        QStringList args{command, QStringLiteral("--engine"), db::engineName(site.engine())};
        if (site.engine() == db::Engine::Sqlite)
            args << QStringLiteral("--data") << site.settings().dataFolder;
        else
            args << QStringLiteral("--server") << qEnvironmentVariable("QUILLMARK_TEST_PG");
        return run(QStringLiteral("qmsite"), siteFile, args + more);
    }

    // Runs one of the programs on the settings file to its end; returns its exit code.
    int run(const QString& program, const QString& siteFile, const QStringList& args)
    {
        QProcess p;
        start(p, program, siteFile, args);
        EXPECT_TRUE(p.waitForFinished(120000)) << p.errorString().toStdString();
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        output = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        return p.exitCode();
    }

    static void start(QProcess& p, const QString& program, const QString& siteFile, const QStringList& args)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUILLMARK_SITE"), siteFile);
        p.setProcessEnvironment(env);
        p.start(QDir(qEnvironmentVariable("QUILLMARK_APPDIR")).filePath(program), args);
    }

    // The large-object functions of the database that the site's role may call, of those that write.
    std::string largeObjectWritesAllowed(const QString& database) const
    {
        QStringList allowed;
        auto conn = site.connectAsAdmin(database);
        for (const QString& function : db::LargeObjectWrites::functions()) {
            if (conn->scalar(QStringLiteral("SELECT has_function_privilege(?, ?, 'EXECUTE')"),
                             {QString::fromLatin1(qm::testing::TestSite::kSiteRole), function})
                    .toBool())
                allowed << function;
        }
        return allowed.join(u' ').toStdString();
    }

    static QString key(const QString& siteFile)
    {
        return QSettings(siteFile, QSettings::IniFormat).value(QStringLiteral("scrambler/key")).toString();
    }

    qm::testing::TestSite site;
    QTemporaryDir folder;
    QString central;
    QString output;
};

TEST_P(QmsiteTest, ANewSiteGetsAScramblerKeyOfItsOwn)
{
    const QString first = newSiteFile(QStringLiteral("first.ini"));
    const QString second = newSiteFile(QStringLiteral("second.ini"));
    ASSERT_EQ(qmsite(first, QStringLiteral("central")), 0);
    ASSERT_EQ(qmsite(second, QStringLiteral("central")), 0);

    const QString key1 = key(first);
    EXPECT_EQ(key1.size(), 24);
    EXPECT_NE(key1, key(second));
    EXPECT_EQ(QFile::permissions(first) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(QSettings(first, QSettings::IniFormat).value(QStringLiteral("credential/port")).toInt(), 21002);
    if (site.engine() == db::Engine::Postgresql) {
        EXPECT_EQ(largeObjectWritesAllowed(central), "");
    }
    qputenv("QUILLMARK_SITE", first.toUtf8());
    EXPECT_EQ(core::SiteOptions::load().scramblerKey, key1);
    qunsetenv("QUILLMARK_SITE");

    // A site that exists keeps its key, and one that has none gets none: what it has scrambled
    // must still read.
    ASSERT_EQ(qmsite(first, QStringLiteral("central")), 0);
    EXPECT_EQ(key(first), key1);
    QSettings(second, QSettings::IniFormat).remove(QStringLiteral("scrambler"));
    ASSERT_EQ(qmsite(second, QStringLiteral("central")), 0);
    EXPECT_FALSE(QSettings(second, QSettings::IniFormat).contains(QStringLiteral("scrambler/key")));
}

QM_INSTANTIATE_ENGINES(QmsiteTest);

// A PostgreSQL demo names the server it made its outside operations database on in the program
// folder's data/System.ini, which names none as shipped: a file naming none, or another server
// when the demo is made anew; never over a database of the site's own, nor on SQLite, which reads
// no server. The file's other sections stay as they were.
TEST(DemoOperationsServer, IsNamedWhereTheDemoMadeItsDatabase)
{
    QTemporaryDir program;
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("data")));
    const qm::testing::ProgramFolder folder(program.path());
    db::SiteSettings server;
    server.engine = db::Engine::Postgresql;
    const db::SiteSettings embedded;
    const struct {
        const char* name;
        const char* section;
        const db::SiteSettings& site;
        bool replace;
        bool named;
        const char* dataSource;
    } cases[] = {
        {"as shipped", "DBName=QM_DEMO_OPS\n", server, false, true, "db1:5433"},
        {"another server, the demo made anew", "DBName=QM_DEMO_OPS\nDataSource=old\n", server, true, true, "db1:5433"},
        {"another server, the site there already", "DBName=QM_DEMO_OPS\nDataSource=old\n", server, false, false, "old"},
        {"the same server", "DBName=QM_DEMO_OPS\nDataSource=db1:5433\n", server, false, true, "db1:5433"},
        {"a database of the site's own", "DBName=CoalOps\n", server, true, false, "unknown value"},
        {"an SQLite site", "DBName=QM_DEMO_OPS\n", embedded, true, false, "unknown value"},
    };
    const core::clsIniFile ini{core::clsCon::systemIniPath()};
    for (const auto& c : cases) {
        QFile file(ini.File);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("; the outside databases\n[WBYWDataLink]\n") + c.section + "[WBZTMYCW]\nDBName=K\nDataSource=k1\n");
        file.close();
        EXPECT_EQ(tools::SiteBuilder::nameDemoOperationsServer(c.site, QStringLiteral("db1:5433"), c.replace), c.named) << c.name;
        EXPECT_EQ(ini.GetSetting(QStringLiteral("WBYWDataLink"), QStringLiteral("DataSource")), QString::fromLatin1(c.dataSource))
            << c.name;
        EXPECT_EQ(ini.GetSetting(QStringLiteral("WBZTMYCW"), QStringLiteral("DataSource")), QStringLiteral("k1")) << c.name;
    }
}

// A PostgreSQL site's own role, which the set-up makes as the server's superuser and the
// credential service hands out.
class SiteRoleTest : public QmsiteTest {
protected:
    void SetUp() override
    {
        if (site.engine() != db::Engine::Postgresql)
            GTEST_SKIP() << "a SQLite site has no database role";
        admin = site.connectAsAdmin(QStringLiteral("postgres"));
    }

    QString ownerOf(const QString& database) const
    {
        return admin->scalar(QStringLiteral("SELECT pg_get_userbyid(datdba) FROM pg_database WHERE datname = ?"), {database})
            .toString();
    }

    // Relations and routines of the database's schema public that the site's role does not own.
    int othersObjects(const QString& database) const
    {
        return site.connectAsAdmin(database)
            ->scalar(QStringLiteral("SELECT (SELECT count(*) FROM pg_class WHERE relnamespace = 'public'::regnamespace "
                                    "AND relowner <> r.oid) + (SELECT count(*) FROM pg_proc WHERE pronamespace = "
                                    "'public'::regnamespace AND proowner <> r.oid) FROM pg_roles r WHERE r.rolname = ?"),
                     {QString::fromLatin1(qm::testing::TestSite::kSiteRole)})
            .toInt();
    }

    void onServer(const QString& sql) const
    {
        const db::UnlockedWrites catalog(*admin, db::UnlockedWrites::Reason::ServerDatabases);
        admin->execute(sql);
    }

    std::unique_ptr<db::Connection> admin;
};

TEST_P(SiteRoleTest, ASiteSetUpAsTheSuperuserIsBroughtOverAndWorks)
{
    const QString file = newSiteFile(QStringLiteral("old.ini"));
    const QString role = QString::fromLatin1(qm::testing::TestSite::kSiteRole);
    const QString set = site.uniqueName(QStringLiteral("oldset"));
    site.track(set);
    // The set-up of before: everything made on the superuser's own connection.
    tools::SiteBuilder old(site.settings(), site.adminConnectionString(QStringLiteral("postgres")), central);
    old.createCentral();
    old.createAccountSet(set);
    old.registerSet(QStringLiteral("旧帐套"), set, {});
    ASSERT_EQ(ownerOf(set), u"postgres");
    ASSERT_GT(othersObjects(set), 0);

    ASSERT_EQ(qmsite(file, QStringLiteral("central")), 0) << output.toStdString();
    EXPECT_TRUE(
        output.contains(QStringLiteral("Brought the site over to its own database role %1: %2, %3").arg(role, central, set)))
        << output.toStdString();
    for (const QString& database : {central, set}) {
        EXPECT_EQ(ownerOf(database), role) << database.toStdString();
        EXPECT_EQ(othersObjects(database), 0) << database.toStdString();
        EXPECT_EQ(largeObjectWritesAllowed(database), "") << database.toStdString();
    }

    // The system works on it as the role: it writes, changes the schema, and copies the set as
    // the year-end closing does.
    {
        auto conn = site.connect(set);
        db::Transaction tx(*conn, db::Transaction::WriteLock);
        conn->execute(QStringLiteral("ALTER TABLE CerGather SET (fillfactor = 90)"));
        conn->execute(QStringLiteral("UPDATE DWXX SET Name = ?"), {QStringLiteral("旧公司")});
        tx.commit();
        schema::Schema::apply(*conn, schema::DatabaseKind::AccountSet);
    }
    const QString copy = site.uniqueName(QStringLiteral("copy"));
    db::DatabaseAdmin(site.serverConnectionString(), site.settings()).copy(set, copy);
    site.track(copy);
    EXPECT_EQ(ownerOf(copy), role);

    // Once over, a later run has nothing to bring.
    ASSERT_EQ(qmsite(file, QStringLiteral("central")), 0) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("Brought"))) << output.toStdString();
}

TEST_P(SiteRoleTest, TheSiteRoleSignsInAndCreatesDatabasesAndDoesNothingMore)
{
    const QString file = newSiteFile(QStringLiteral("role.ini"));
    const QString named = site.uniqueName(QStringLiteral("role"));
    const QString superuser = site.uniqueName(QStringLiteral("super"));
    const QString between = site.uniqueName(QStringLiteral("between"));
    onServer(QStringLiteral("CREATE ROLE %1 NOLOGIN CREATEROLE REPLICATION BYPASSRLS").arg(db::quoteRoleName(named)));
    onServer(QStringLiteral("CREATE ROLE %1 SUPERUSER").arg(db::quoteRoleName(superuser)));
    // Server programs and every database's data granted to it directly, server files and the
    // monitoring roles through a role between.
    onServer(QStringLiteral("CREATE ROLE %1 NOLOGIN").arg(db::quoteRoleName(between)));
    onServer(
        QStringLiteral("GRANT pg_write_server_files, pg_read_server_files, pg_monitor TO %1").arg(db::quoteRoleName(between)));
    onServer(QStringLiteral("GRANT pg_execute_server_program, pg_read_all_data, pg_signal_backend, pg_write_all_data, %1 TO %2")
                 .arg(db::quoteRoleName(between), db::quoteRoleName(named)));

    // A role there already gets a site role's attributes and its password, quotes and all, and is
    // recorded as the site's; a password longer than the credential service carries is refused.
    qputenv("QUILLMARK_DB_PASSWORD", "it's \"pw\"; --x");
    ASSERT_EQ(qmsite(file, QStringLiteral("role"), {QStringLiteral("--role"), named}), 0) << output.toStdString();
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value(QStringLiteral("database/user")).toString(), named);
    EXPECT_TRUE(output.contains(QStringLiteral("Took CREATEROLE, REPLICATION, BYPASSRLS from the database role %1.").arg(named)))
        << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("Revoked the database role %1's membership of pg_execute_server_program, "
                                               "pg_read_all_data, pg_signal_backend, pg_write_all_data, %2: a "
                                               "site's role is a member of no other role.")
                                    .arg(named, between)))
        << output.toStdString();
    EXPECT_TRUE(db::RolePowers(*admin).held(named).isEmpty());
    EXPECT_TRUE(
        admin->scalar(QStringLiteral("SELECT rolpassword LIKE 'SCRAM-SHA-256$%' FROM pg_authid WHERE rolname = ?"), {named})
            .toBool());
    qputenv("QUILLMARK_DB_PASSWORD", QByteArray(21, 'x'));
    EXPECT_EQ(qmsite(file, QStringLiteral("role"), {QStringLiteral("--role"), named}), 1);
    EXPECT_TRUE(output.contains(QStringLiteral("at most 20 characters"))) << output.toStdString();
    qunsetenv("QUILLMARK_DB_PASSWORD");
    // So has the suite's own, which the same command made anew.
    for (const QString& role : {named, QString::fromLatin1(qm::testing::TestSite::kSiteRole)})
        EXPECT_EQ(admin
                      ->scalar(QStringLiteral("SELECT concat_ws(' ', rolcanlogin, rolcreatedb, rolsuper, rolcreaterole, "
                                              "rolreplication, rolbypassrls) FROM pg_roles WHERE rolname = ?"),
                               {role})
                      .toString(),
                  u"t t f f f f")
            << role.toStdString();

    // A superuser, the administrator's own role among them, is never made the site's.
    for (const QString& refused : {QStringLiteral("postgres"), superuser}) {
        EXPECT_EQ(qmsite(file, QStringLiteral("role"), {QStringLiteral("--role"), refused}), 1) << refused.toStdString();
        EXPECT_TRUE(output.contains(refused)) << output.toStdString();
    }
    EXPECT_TRUE(admin->scalar(QStringLiteral("SELECT rolsuper FROM pg_roles WHERE rolname = ?"), {superuser}).toBool());
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value(QStringLiteral("database/user")).toString(), named);

    for (const QString& made : {named, superuser, between})
        onServer(QStringLiteral("DROP ROLE %1").arg(db::quoteRoleName(made)));
}

// A site's role is a member of no other role: "qmsite role" revokes every membership of a role
// there already, names each, and the credential service then hands it out, and refused it before.
TEST_P(SiteRoleTest, TheSiteRolesMembershipsOfOtherRolesAreRevokedAndNamed)
{
    const QString file = newSiteFile(QStringLiteral("members.ini"));
    const QString otherSite = QString::fromLatin1(qm::testing::TestSite::kSiteRole);
    const QString group = site.uniqueName(QStringLiteral("group"));
    const QString middle = site.uniqueName(QStringLiteral("chain"));
    onServer(QStringLiteral("CREATE ROLE %1 NOLOGIN").arg(db::quoteRoleName(group)));
    onServer(QStringLiteral("CREATE ROLE %1 NOLOGIN IN ROLE %2").arg(db::quoteRoleName(middle), otherSite));
    const QStringList service{QStringLiteral("--port"),    QStringLiteral("0"),        QStringLiteral("--listen"),
                              QStringLiteral("127.0.0.1"), QStringLiteral("--server"), qEnvironmentVariable("QUILLMARK_TEST_PG"),
                              QStringLiteral("--uid")};
    struct Case {
        const char* name;
        QStringList granted;
        QStringList reached;
    };
    const Case cases[] = {
        {"a member of another site's role", {otherSite}, {otherSite}},
        {"a member of a plain group role", {group}, {group}},
        {"a member of another site's role through a chain", {middle}, {middle, otherSite}},
        {"a member of several", {middle, group}, {middle, group, otherSite}},
    };
    for (const Case& c : cases) {
        const QString role = site.uniqueName(QStringLiteral("member"));
        onServer(QStringLiteral("CREATE ROLE %1 LOGIN").arg(db::quoteRoleName(role)));
        for (const QString& granted : c.granted)
            onServer(QStringLiteral("GRANT %1 TO %2").arg(db::quoteRoleName(granted), db::quoteRoleName(role)));
        EXPECT_EQ(db::RolePowers(*admin).held(role).roles, c.reached) << c.name;
        EXPECT_EQ(run(QStringLiteral("qmcred"), file, service + QStringList{role}), 1) << c.name;
        EXPECT_TRUE(output.contains(QStringLiteral("the database role %1 is a member of %2 and is handed to no workstation")
                                        .arg(role, c.reached.join(QStringLiteral(", ")))))
            << c.name << ": " << output.toStdString();

        ASSERT_EQ(qmsite(file, QStringLiteral("role"), {QStringLiteral("--role"), role}), 0) << c.name << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("Revoked the database role %1's membership of %2: a site's role is a member "
                                                   "of no other role.")
                                        .arg(role, c.granted.join(QStringLiteral(", ")))))
            << c.name << ": " << output.toStdString();
        EXPECT_TRUE(db::RolePowers(*admin).held(role).isEmpty()) << c.name;
        QProcess listening;
        start(listening, QStringLiteral("qmcred"), file, service + QStringList{role});
        EXPECT_TRUE(listening.waitForReadyRead(60000)) << c.name;
        EXPECT_TRUE(listening.readLine().startsWith("qmcred: listening on port ")) << c.name;
        listening.kill();
        listening.waitForFinished();
        onServer(QStringLiteral("DROP ROLE %1").arg(db::quoteRoleName(role)));
    }
    // The roles between keep their own memberships: only the site's role is the set-up's to change.
    EXPECT_EQ(db::RolePowers(*admin).held(middle).roles, QStringList{otherSite});
    for (const QString& made : {group, middle})
        onServer(QStringLiteral("DROP ROLE %1").arg(db::quoteRoleName(made)));
}

// The server the first command names is the site's: every later command of the administrator and
// the credential service reach it without naming it (the default port of this machine's server was
// tried, and failed). What fails is said in words, without the engine's number, on a line of its
// own; and the server's notices of a schema brought up to date stay off the terminal.
TEST_P(SiteRoleTest, TheServerNamedOnceServesTheSitesLaterCommands)
{
    const QString file = newSiteFile(QStringLiteral("server.ini"));
    const QString server = qEnvironmentVariable("QUILLMARK_TEST_PG");
    ASSERT_EQ(qmsite(file, QStringLiteral("central")), 0) << output.toStdString();
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value(QStringLiteral("database/server")).toString(), server);

    ASSERT_EQ(run(QStringLiteral("qmsite"), file, {QStringLiteral("role")}), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("owns its databases"))) << output.toStdString();
    const QString set = site.uniqueName(QStringLiteral("set"));
    site.track(set);
    ASSERT_EQ(run(QStringLiteral("qmsite"), file, {QStringLiteral("set"), set}), 0) << output.toStdString();
    EXPECT_EQ(output, QStringLiteral("Created account set %1.\n").arg(set)) << "nothing of the server's notices";
    QProcess service;
    start(service, QStringLiteral("qmcred"), file,
          {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--listen"), QStringLiteral("127.0.0.1")});
    ASSERT_TRUE(service.waitForReadyRead(60000)) << service.readAllStandardError().toStdString();
    EXPECT_TRUE(service.readLine().startsWith("qmcred: listening on port "));
    service.kill();
    service.waitForFinished();

    const QStringList nowhere{QStringLiteral("--server"), QStringLiteral("127.0.0.1:1")};
    EXPECT_EQ(run(QStringLiteral("qmsite"), file, QStringList{QStringLiteral("role")} + nowhere), 1);
    EXPECT_TRUE(output.startsWith(QStringLiteral("qmsite: connection to server at \"127.0.0.1\", port 1 failed")))
        << output.toStdString();
    const QString qmsiteSaid = output;
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value(QStringLiteral("database/server")).toString(), server)
        << "a server that answered stays the site's";
    EXPECT_EQ(run(QStringLiteral("qmcred"), file, QStringList{QStringLiteral("--port"), QStringLiteral("0")} + nowhere), 1);
    EXPECT_TRUE(output.startsWith(QStringLiteral("qmcred: the database role quillmark can't sign in on the server "
                                                 "127.0.0.1:1 (connection to server at \"127.0.0.1\", port 1 failed")))
        << output.toStdString();
    for (const QString& said : {qmsiteSaid, output}) {
        EXPECT_FALSE(said.contains(QString::number(db::DbError::kGenericFailure))) << said.toStdString();
        EXPECT_TRUE(said.endsWith(u'\n')) << said.toStdString();
    }
}

// The server keeps the role's password as a verifier, and sees nothing else of it: not in the
// statements it logs, nor in their parameters. The role signs in with it, and with it alone.
TEST_P(SiteRoleTest, TheRolesPasswordNeverReachesTheServer)
{
    // The test cluster asks this role, and no other, for its password (scripts/pg-cluster.sh),
    // and logs beside its data.
    const QString role = QStringLiteral("qmt_password_role");
    const QByteArray password = "it's \"pw\"; --x";
    const QString file = newSiteFile(QStringLiteral("password.ini"));
    onServer(QStringLiteral("DROP ROLE IF EXISTS %1").arg(role));
    QFile log(QDir(admin->scalar(QStringLiteral("SELECT current_setting('data_directory')")).toString())
                  .filePath(QStringLiteral("../server.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << log.fileName().toStdString();
    log.seek(log.size());

    onServer(QStringLiteral("ALTER ROLE postgres IN DATABASE postgres SET log_statement = 'all'"));
    qputenv("QUILLMARK_DB_PASSWORD", password);
    for (int made = 0; made < 2; ++made)
        EXPECT_EQ(qmsite(file, QStringLiteral("role"), {QStringLiteral("--role"), role}), 0) << output.toStdString();
    onServer(QStringLiteral("ALTER ROLE postgres IN DATABASE postgres RESET log_statement"));
    const QByteArray logged = log.readAll();
    EXPECT_TRUE(logged.contains(role.toLatin1()) && logged.contains(" LOGIN CREATEDB NOSUPERUSER"))
        << "the server logged no statement of qmsite";
    EXPECT_TRUE(logged.contains("PASSWORD 'SCRAM-SHA-256$4096:"));
    EXPECT_FALSE(logged.contains("\"pw\"; --x")) << logged.toStdString();

    const auto signIn = [&](const QString& pwd) {
        return db::Connection::open(db::ConnectionString::make(QStringLiteral("postgres"), role + QStringLiteral(";pwd=") + pwd,
                                                               qEnvironmentVariable("QUILLMARK_TEST_PG"))
                                        .toString(),
                                    site.settings());
    };
    EXPECT_NO_THROW(signIn(QString::fromLatin1(password)));
    EXPECT_THROW(signIn(QStringLiteral("it's \"pw\"; --y")), db::DbError) << "the cluster lets the role in with any password";

    // A password the credential message can't carry is refused before the role changes.
    qputenv("QUILLMARK_DB_PASSWORD", "pässwort");
    EXPECT_EQ(qmsite(file, QStringLiteral("role"), {QStringLiteral("--role"), role}), 1);
    EXPECT_TRUE(output.contains(QStringLiteral("printable ASCII characters only"))) << output.toStdString();
    qunsetenv("QUILLMARK_DB_PASSWORD");
    EXPECT_NO_THROW(signIn(QString::fromLatin1(password)));
    onServer(QStringLiteral("DROP ROLE %1").arg(role));
}

TEST_P(SiteRoleTest, TheCredentialServiceHandsOutNoSuperuser)
{
    const QString file = newSiteFile(QStringLiteral("service.ini"));
    const QStringList args{QStringLiteral("--port"),    QStringLiteral("0"),        QStringLiteral("--listen"),
                           QStringLiteral("127.0.0.1"), QStringLiteral("--server"), qEnvironmentVariable("QUILLMARK_TEST_PG"),
                           QStringLiteral("--uid")};

    EXPECT_EQ(run(QStringLiteral("qmcred"), file, args + QStringList{QStringLiteral("postgres")}), 1);
    EXPECT_TRUE(output.contains(QStringLiteral("the database role postgres is a superuser"))) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("\"qmsite role\""))) << output.toStdString();

    const QString nobody = site.uniqueName(QStringLiteral("nobody"));
    EXPECT_EQ(run(QStringLiteral("qmcred"), file, args + QStringList{nobody}), 1);
    EXPECT_TRUE(output.contains(QStringLiteral("the database role %1 can't sign in").arg(nobody))) << output.toStdString();

    // Nor a role that could make itself one, reach the server's programs and files, or take
    // another role's rights: another site's, whose databases it would write, or any other.
    const QString between = site.uniqueName(QStringLiteral("between"));
    const QString group = site.uniqueName(QStringLiteral("group"));
    const QString toOtherSite = site.uniqueName(QStringLiteral("chain"));
    const QString otherSite = QString::fromLatin1(qm::testing::TestSite::kSiteRole);
    onServer(QStringLiteral("CREATE ROLE %1 NOLOGIN IN ROLE pg_write_server_files").arg(db::quoteRoleName(between)));
    onServer(QStringLiteral("CREATE ROLE %1 NOLOGIN").arg(db::quoteRoleName(group)));
    onServer(QStringLiteral("CREATE ROLE %1 NOLOGIN IN ROLE %2").arg(db::quoteRoleName(toOtherSite), otherSite));
    struct Case {
        const char* name;
        QString options;
        QString held;
    };
    const auto member = [](const QStringList& roles) {
        return QStringLiteral("is a member of ") + roles.join(QStringLiteral(", "));
    };
    const Case cases[] = {
        {"may make roles", QStringLiteral("CREATEROLE"), QStringLiteral("has power over the server (CREATEROLE)")},
        {"may replicate", QStringLiteral("REPLICATION"), QStringLiteral("has power over the server (REPLICATION)")},
        {"passes row security", QStringLiteral("BYPASSRLS"), QStringLiteral("has power over the server (BYPASSRLS)")},
        {"runs server programs", QStringLiteral("IN ROLE pg_execute_server_program"), member({"pg_execute_server_program"})},
        {"reads server files", QStringLiteral("IN ROLE pg_read_server_files"), member({"pg_read_server_files"})},
        {"writes server files through another role", QStringLiteral("IN ROLE ") + db::quoteRoleName(between),
         member({QStringLiteral("pg_write_server_files"), between})},
        {"may become a superuser", QStringLiteral("IN ROLE postgres"), member({"postgres"})},
        {"writes every database", QStringLiteral("IN ROLE pg_write_all_data"), member({"pg_write_all_data"})},
        {"reads every database", QStringLiteral("IN ROLE pg_read_all_data"), member({"pg_read_all_data"})},
        {"signals other sessions", QStringLiteral("IN ROLE pg_signal_backend"), member({"pg_signal_backend"})},
        {"watches the server, and through it its settings", QStringLiteral("IN ROLE pg_monitor"),
         member({"pg_monitor", "pg_read_all_settings", "pg_read_all_stats", "pg_stat_scan_tables"})},
        {"writes another site's databases", QStringLiteral("IN ROLE ") + otherSite, member({otherSite})},
        {"takes a plain group role's rights", QStringLiteral("IN ROLE ") + db::quoteRoleName(group), member({group})},
        {"reaches another site's role through a chain", QStringLiteral("IN ROLE ") + db::quoteRoleName(toOtherSite),
         member({toOtherSite, otherSite})},
        {"has a power and a membership", QStringLiteral("CREATEROLE IN ROLE ") + db::quoteRoleName(group),
         QStringLiteral("has power over the server (CREATEROLE), ") + member({group})},
    };
    for (const Case& c : cases) {
        const QString role = site.uniqueName(QStringLiteral("powerful"));
        onServer(QStringLiteral("CREATE ROLE %1 LOGIN %2").arg(db::quoteRoleName(role), c.options));
        EXPECT_EQ(run(QStringLiteral("qmcred"), file, args + QStringList{role}), 1) << c.name;
        EXPECT_TRUE(output.contains(QStringLiteral("the database role %1 %2 and is handed to no workstation").arg(role, c.held)))
            << c.name << ": " << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("\"qmsite role\""))) << c.name;
        EXPECT_TRUE(output.endsWith(u'\n')) << c.name;
        onServer(QStringLiteral("DROP ROLE %1").arg(db::quoteRoleName(role)));
    }
    for (const QString& made : {between, group, toOtherSite})
        onServer(QStringLiteral("DROP ROLE %1").arg(db::quoteRoleName(made)));

    // The site's own role is handed out.
    QProcess service;
    start(service, QStringLiteral("qmcred"), file, args + QStringList{QString::fromLatin1(qm::testing::TestSite::kSiteRole)});
    ASSERT_TRUE(service.waitForReadyRead(60000)) << service.readAllStandardError().toStdString();
    EXPECT_TRUE(service.readLine().startsWith("qmcred: listening on port "));
    service.kill();
    service.waitForFinished();
}

QM_INSTANTIATE_ENGINES(SiteRoleTest);

} // namespace
