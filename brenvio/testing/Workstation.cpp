/*
 * Sets up and takes down a complete workstation for tests that start real programs. The
 * constructor creates the central database, writes the site's settings file, points the
 * environment at it, starts the credential service and saves the server setting, in that order,
 * since each step uses what the earlier ones produced. The environment variables and the settings
 * scope belong to the whole process, so with several workstations activate() has to be called
 * before switching to another one.
 */
#include "brenvio/testing/Workstation.h"

#include "core/BrenvioBus.h"
#include "platform/db/SiteSettings.h"
#include "platform/settings/UserSettings.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>

namespace qm::brenvio::test {

QString program(const QString& name)
{
    return QDir(qEnvironmentVariable("QUILLMARK_APPDIR")).filePath(name);
}

namespace {

// Brenvio, started with this workstation's site settings file, reads its server in that site's
// own settings.
void saveBrenvioServer(const QString& server)
{
    // The scope is process-wide, so the earlier one is put back; otherwise later settings calls of
    // the test would land in this site's settings.
    const QString before = settings::siteScope();
    settings::useSiteScope(db::SiteSettings::userSettingsScope(db::SiteSettings::load()));
    settings::saveSetting(QStringLiteral("Orvamesh"), QStringLiteral("LinkSetting"), QStringLiteral("Server"), server);
    settings::useSiteScope(before);
}

} // namespace

bool brenvioOnBus()
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(core::BrenvioBus::serviceName()).value();
}

Workstation::Workstation(db::Engine engine) : site(engine)
{
    static std::atomic<int> counter{0};
    // Process id and counter keep names apart between test processes and within one: the first
    // workstation of process 4711 gets "Brenvio.clsMain.t4711_1".
    service = QStringLiteral("Brenvio.clsMain.t%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
    qputenv("QUILLMARK_BRENVIO_SERVICE", service.toUtf8());

    // Has to be set before builder() is called, which passes it on to the site tool.
    central = site.uniqueName(QStringLiteral("central"));
    builder().createCentral();
    site.track(central);

    siteFile = dir.filePath(QStringLiteral("site.ini"));
    {
        // The inner block ends the QSettings object, which writes the file out before the
        // environment names it and the credential service is started.
        QSettings ini(siteFile, QSettings::IniFormat);
        ini.setValue(QStringLiteral("database/engine"), db::engineName(engine));
        ini.setValue(QStringLiteral("database/datafolder"), site.settings().dataFolder);
        ini.setValue(QStringLiteral("database/central"), central);
        ini.setValue(QStringLiteral("scrambler/key"), QStringLiteral("key-of-this-site"));
    }
    qputenv("QUILLMARK_SITE", siteFile.toUtf8());
    startCredentialService();
    server = engine == db::Engine::Postgresql ? qEnvironmentVariable("QUILLMARK_TEST_PG") : QStringLiteral("127.0.0.1");
    saveBrenvioServer(server);
}

void Workstation::activate() const
{
    qputenv("QUILLMARK_BRENVIO_SERVICE", service.toUtf8());
    qputenv("QUILLMARK_SITE", siteFile.toUtf8());
    saveBrenvioServer(server);
}

Workstation::~Workstation()
{
    // Another workstation may have been activated since; the wait below has to ask for this one's
    // name.
    activate();
    // Brenvio holds the central database open; it must be gone before the site is dropped.
    if (!QTest::qWaitFor([] { return !brenvioOnBus(); }, kWaitMs))
        ADD_FAILURE() << "Brenvio did not end";
    // kill() only requests the end; waiting keeps the QProcess member from being destroyed while
    // its program still runs.
    credential.kill();
    credential.waitForFinished();
    qunsetenv("QUILLMARK_SITE");
    qunsetenv("QUILLMARK_BRENVIO_SERVICE");
}

tools::SiteBuilder Workstation::builder() const
{
    return tools::SiteBuilder(site.settings(), site.serverConnectionString(), central);
}

// Returns the unique name made from base, not base itself; callers need it to open the database.
QString Workstation::createSet(const QString& base)
{
    QString name = site.uniqueName(base);
    builder().createAccountSet(name);
    site.track(name);
    return name;
}

void Workstation::startCredentialService()
{
    // Port 0 lets the system pick a free port, so parallel runs do not collide; the service's
    // first output line tells which one.
    QStringList args{QStringLiteral("--port"),    QStringLiteral("0"),     QStringLiteral("--listen"),
                     QStringLiteral("127.0.0.1"), QStringLiteral("--uid"), QString::fromLatin1(qm::testing::TestSite::kSiteRole)};
    if (site.engine() == db::Engine::Postgresql)
        args << QStringLiteral("--server") << qEnvironmentVariable("QUILLMARK_TEST_PG");
    credential.start(program(QStringLiteral("qmcred")), args);
    // A failed ASSERT leaves only this method; the constructor carries on and the test is marked
    // as failed.
    ASSERT_TRUE(credential.waitForReadyRead(kWaitMs));
    const QByteArray line = credential.readLine().trimmed();
    // Takes what follows the last blank, so a line ending in " 40123" gives 40123. Text that is no
    // number gives 0, which the next check refuses.
    const int port = line.mid(line.lastIndexOf(' ') + 1).toInt();
    ASSERT_GT(port, 0) << line.constData();
    // The port is known only now, so it is added to the file that the constructor wrote earlier;
    // the other keys stay.
    QSettings ini(siteFile, QSettings::IniFormat);
    ini.setValue(QStringLiteral("credential/port"), port);
}

} // namespace qm::brenvio::test
