/*
 * Keeps each application's settings in an INI file of its own through QSettings, with section and
 * key joined into one path. Each call opens the store anew, and store chooses the file from the
 * process-wide scope, so a change by useSiteScope takes effect with the next call.
 */
#include "platform/settings/UserSettings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace qm::settings {

namespace {

QString& scopeInUse()
{
    static QString scope;
    return scope;
}

// QSettings can't be copied or moved, so each return must build the object in place.
QSettings store(const QString& application)
{
    const QString& scope = scopeInUse();
    if (scope.isEmpty())
        return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quillmark"), application);
    // The first 16 hex digits give a folder name of fixed length without separators. Another
    // digest or length would leave existing settings unfound.
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(scope.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    return QSettings(folder.filePath(QStringLiteral("Quillmark/sites/%1/%2.ini").arg(digest, application)), QSettings::IniFormat);
}

QString path(const QString& section, const QString& key)
{
    return section + u'/' + key;
}

// The registry kept every setting as text, truth values as "True" and "False"; readers compare
// with those.
QString storedText(const QVariant& value)
{
    // QVariant's own text for a truth value is lower case, "true", so it is handled before the
    // general conversion.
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

void useSiteScope(const QString& scope)
{
    scopeInUse() = scope;
}

QString siteScope()
{
    return scopeInUse();
}

void deleteSetting(const QString& application, const QString& section, const QString& key)
{
    QSettings s = store(application);
    // Removing the bare section takes all keys below it. If the section is empty too, QSettings
    // clears the whole store.
    s.remove(key.isEmpty() ? section : path(section, key));
    s.sync();
}

} // namespace qm::settings
