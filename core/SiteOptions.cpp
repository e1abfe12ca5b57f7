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

bool SiteOptions::recordSiteRole(const QString& role)
{
    settings::IniFile ini(file());
    return ini.value(QStringLiteral("database"), QStringLiteral("user")) == role
           || ini.setValue(QStringLiteral("database"), QStringLiteral("user"), role);
}

} // namespace qm::core
