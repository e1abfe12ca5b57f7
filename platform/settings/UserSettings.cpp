#include "platform/settings/UserSettings.h"

#include <QSettings>

namespace qm::settings {

namespace {

QSettings store(const QString& application)
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quillmark"), application);
}

QString path(const QString& section, const QString& key)
{
    return section + u'/' + key;
}

} // namespace

QString getSetting(const QString& application, const QString& section, const QString& key, const QString& defaultValue)
{
    return store(application).value(path(section, key), defaultValue).toString();
}

void saveSetting(const QString& application, const QString& section, const QString& key, const QVariant& value)
{
    QSettings s = store(application);
    s.setValue(path(section, key), value);
    s.sync();
}

void deleteSetting(const QString& application, const QString& section, const QString& key)
{
    QSettings s = store(application);
    s.remove(key.isEmpty() ? section : path(section, key));
    s.sync();
}

} // namespace qm::settings
