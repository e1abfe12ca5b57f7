/*
 * Gives a test its own databases on one engine and drops them when the object is destroyed.
 * Settings and a temporary folder are fixed at construction; connection strings are built from
 * them for either the site's role or the superuser. The list of created names drives the clean-up,
 * so a database made or dropped elsewhere has to be reported through track() or forget().
 */
#include "platform/testing/TestSite.h"

#include "platform/db/ConnectionString.h"
#include "platform/db/DatabaseAdmin.h"
#include "platform/db/LargeObjectWrites.h"

#include <QCoreApplication>
#include <QDebug>

#include <atomic>

namespace qm::testing {

bool postgresRequested()
{
    // A variable that is set but empty counts as no server.
    return !qEnvironmentVariableIsEmpty("QUILLMARK_TEST_PG");
}

std::vector<db::Engine> testEngines()
{
    std::vector<db::Engine> engines{db::Engine::Sqlite};
    if (postgresRequested())
        engines.push_back(db::Engine::Postgresql);
    return engines;
}

TestSite::TestSite(db::Engine engine)
{
    m_settings.engine = engine;
    m_settings.dataFolder = m_folder.path();
}

TestSite::~TestSite()
{
    // This runs before the members are destroyed, so the temporary folder still exists while its
    // databases are dropped.
    const db::DatabaseAdmin admin(serverConnectionString(), m_settings);
    for (const QString& name : std::as_const(m_created)) {
        try {
            // Tolerates a database that is already gone, or a name listed twice. A failure is
            // logged and the loop goes on to the next name, since an exception must not leave a
            // destructor.
            if (admin.exists(name))
                admin.drop(name);
        } catch (const std::exception& e) {
            qWarning() << "could not drop test database" << name << e.what();
        }
    }
}

QString TestSite::serverConnectionString() const
{
    return connectionString(QStringLiteral("postgres"));
}

namespace {

QString testServer(db::Engine engine)
{
    return engine == db::Engine::Postgresql ? qEnvironmentVariable("QUILLMARK_TEST_PG") : QStringLiteral("localhost");
}

} // namespace

QString TestSite::credential()
{
    return QString::fromLatin1(kSiteRole) + QStringLiteral(";pwd=");
}

QString TestSite::connectionString(const QString& database) const
{
    return db::ConnectionString::make(database, credential(), testServer(engine())).toString();
}

QString TestSite::adminConnectionString(const QString& database) const
{
    return db::ConnectionString::make(database, QString::fromLatin1(kAdminRole) + QStringLiteral(";pwd="), testServer(engine()))
        .toString();
}

std::unique_ptr<db::Connection> TestSite::connectAsAdmin(const QString& database) const
{
    return db::Connection::open(adminConnectionString(database), m_settings);
}

QString TestSite::uniqueName(const QString& base)
{
    // One counter serves all sites of the process, and the process id separates programs running
    // at once. The third name made by process 4711 with base set is qmt_set_4711_3.
    static std::atomic<int> counter{0};
    return QStringLiteral("qmt_%1_%2_%3").arg(base).arg(QCoreApplication::applicationPid()).arg(++counter);
}

QString TestSite::createDatabase(const QString& base)
{
    QString name = uniqueName(base);
    db::DatabaseAdmin(serverConnectionString(), m_settings).create(name);
    // Noted before the next step, so the database is still dropped if withholding throws.
    m_created << name;
    // As a site's set-up leaves each of its databases.
    if (engine() == db::Engine::Postgresql)
        db::LargeObjectWrites::withhold(*connectAsAdmin(name));
    return name;
}

std::unique_ptr<db::Connection> TestSite::connect(const QString& database) const
{
    return db::Connection::open(connectionString(database), m_settings);
}

void TestSite::forget(const QString& database)
{
    m_created.removeAll(database);
}

void TestSite::track(const QString& database)
{
    m_created << database;
}

} // namespace qm::testing
