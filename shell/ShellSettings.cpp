#include "shell/ShellSettings.h"

#include "platform/settings/UserSettings.h"

namespace qm::shell {

ProgramVersion ProgramVersion::current()
{
    return {QM_VERSION_MAJOR, QM_VERSION_MINOR, QM_VERSION_PATCH};
}

QString ProgramVersion::text() const
{
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(revision);
}

QString appSetting(const QString& section, const QString& key, const QString& defaultValue)
{
    return settings::getSetting(kApplicationTitle, section, key, defaultValue);
}

void saveAppSetting(const QString& section, const QString& key, const QString& value)
{
    settings::saveSetting(kApplicationTitle, section, key, value);
}

} // namespace qm::shell
