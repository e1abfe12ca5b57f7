#include "core/SiteOptions.h"

#include "platform/db/SiteSettings.h"
#include "platform/settings/IniFile.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSettings>

namespace qm::core {

namespace {
// The key every installation started with; a site sets its own in the settings file.
const QString kDefaultScramblerKey = QStringLiteral("wenTrop@Z539");

// 24 letters and digits: about 143 bits, and nothing the settings file would quote or split.
QString freshScramblerKey()
{
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString key;
    for (int i = 0; i < 24; ++i)
        key += alphabet.at(static_cast<qsizetype>(QRandomGenerator::system()->bounded(alphabet.size())));
    return key;
}

} // namespace

QString SiteOptions::file()
{
    return db::SiteSettings::file();
}

SiteOptions SiteOptions::load()
{
    const QSettings ini(file(), QSettings::IniFormat);
    SiteOptions o;
    // An unquoted value with commas reads as a list; the key is one text.
    o.scramblerKey = ini.value(QStringLiteral("scrambler/key"), kDefaultScramblerKey).toStringList().join(u',');
    bool ok = false;
    const int port = ini.value(QStringLiteral("credential/port")).toInt(&ok);
    o.credentialPort = ok && port >= 0 && port <= 65535 ? port : kDefaultCredentialPort;
    o.centralDatabase = ini.value(QStringLiteral("database/central"), QString::fromLatin1(kDefaultCentralDatabase)).toString();
    o.siteRole = ini.value(QStringLiteral("database/user")).toString().trimmed();
    if (o.siteRole.isEmpty())
        o.siteRole = QString::fromLatin1(kDefaultSiteRole);
    o.server = ini.value(QStringLiteral("database/server")).toString().trimmed();
    if (o.server.isEmpty())
        o.server = QString::fromLatin1(kDefaultServer);
    o.updateHost = ini.value(QStringLiteral("update/host")).toString().trimmed();
    o.reportFolder = ini.value(QStringLiteral("reports/folder")).toString().trimmed();
    if (o.reportFolder.isEmpty())
        o.reportFolder = db::SiteSettings::current().dataFolder + QStringLiteral("/reports");
    return o;
}

bool SiteOptions::giveOwnScramblerKey()
{
    settings::IniFile ini(file());
    if (ini.contains(QStringLiteral("scrambler"), QStringLiteral("key")))
        return true;
    return ini.setValue(QStringLiteral("scrambler"), QStringLiteral("key"), freshScramblerKey())
           && QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

namespace {

bool record(const QString& key, const QString& value)
{
    settings::IniFile ini(SiteOptions::file());
    return ini.value(QStringLiteral("database"), key) == value || ini.setValue(QStringLiteral("database"), key, value);
}

} // namespace

bool SiteOptions::recordSiteRole(const QString& role)
{
    return record(QStringLiteral("user"), role);
}

bool SiteOptions::recordServer(const QString& server)
{
    return record(QStringLiteral("server"), server);
}

} // namespace qm::core
