#include "core/SiteOptions.h"

#include "platform/db/SiteSettings.h"

#include <QSettings>

namespace qm::core {

namespace {
// The key every installation started with; a site sets its own in the settings file.
const QString kDefaultScramblerKey = QStringLiteral("wenTrop@Z539");
}

QString SiteOptions::file()
{
    const QString named = qEnvironmentVariable("QUILLMARK_SITE");
    return named.isEmpty() ? db::SiteSettings::defaultFile() : named;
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
    o.centralDatabase = ini.value(QStringLiteral("database/central"), QString::fromLatin1(kDefaultCentralDatabase))
                            .toString();
    o.updateHost = ini.value(QStringLiteral("update/host")).toString().trimmed();
    return o;
}

} // namespace qm::core
