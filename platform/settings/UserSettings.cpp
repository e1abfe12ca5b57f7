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

// The registry kept every setting as text, truth values as "True" and "False"; readers compare
// with those.
QString storedText(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return value.toString();
}

} // namespace

QString getSetting(const QString& application, const QString& section, const QString& key, const QString& defaultValue)
{
    return store(application).value(path(section, key), defaultValue).toString();
}

void saveSetting(const QString& application, const QString& section, const QString& key, const QVariant& value)
{
    QSettings s = store(application);
    s.setValue(path(section, key), storedText(value));
    s.sync();
}

void deleteSetting(const QString& application, const QString& section, const QString& key)
{
    QSettings s = store(application);
    s.remove(key.isEmpty() ? section : path(section, key));
    s.sync();
}

} // namespace qm::settings
