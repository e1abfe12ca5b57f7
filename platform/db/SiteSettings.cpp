/*
 * Builds a site's settings in layers: the ini file first, then environment variables, then a
 * default for a data folder still empty. The result is loaded once and kept for the process,
 * unless setCurrent puts another in its place. The scope text is worked out from the settings file
 * and data folder, compared as resolved paths.
 */
#include "platform/db/SiteSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <optional>

namespace qm::db {

namespace {

std::optional<SiteSettings>& currentSettings()
{
    static std::optional<SiteSettings> settings;
    return settings;
}

QString programFolder()
{
    QString overridden = qEnvironmentVariable("QUILLMARK_APPDIR");
    if (!overridden.isEmpty())
        return overridden;
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

// A path as it names the file or folder, whichever way it was written.
QString samePath(const QString& path)
{
    const QFileInfo info(path);
    // The canonical path is empty for a file that does not exist, so a site without an ini file or
    // data folder yet is compared by its cleaned absolute path.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

QString SiteSettings::defaultFile()
{
    return QDir(programFolder()).filePath(QStringLiteral("site.ini"));
}

QString SiteSettings::defaultDataFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("Quillmark"));
}

QString SiteSettings::file()
{
    const QString named = qEnvironmentVariable("QUILLMARK_SITE");
    return named.isEmpty() ? defaultFile() : named;
}

SiteSettings SiteSettings::load()
{
    QSettings ini(file(), QSettings::IniFormat);
    SiteSettings s;
    s.engine = engineFromName(ini.value(QStringLiteral("database/engine"), QStringLiteral("sqlite")).toString());
    s.dataFolder = ini.value(QStringLiteral("database/datafolder")).toString();

    const QString engine = qEnvironmentVariable("QUILLMARK_ENGINE");
    if (!engine.isEmpty())
        s.engine = engineFromName(engine);
    const QString data = qEnvironmentVariable("QUILLMARK_DATA");
    if (!data.isEmpty())
        s.dataFolder = data;
    if (s.dataFolder.isEmpty())
        s.dataFolder = defaultDataFolder();
    return s;
}

void SiteSettings::save(const QString& file) const
{
    QSettings ini(file, QSettings::IniFormat);
    ini.setValue(QStringLiteral("database/engine"), engineName(engine));
    ini.setValue(QStringLiteral("database/datafolder"), dataFolder);
    ini.sync();
}

QString SiteSettings::userSettingsScope(const SiteSettings& site)
{
    const QString settingsFile = samePath(file());
    // Read from the file itself and not through load(), which would mix in QUILLMARK_DATA: a
    // folder that differs from the file's by that override must give a scope of its own.
    QString ownData = QSettings(file(), QSettings::IniFormat).value(QStringLiteral("database/datafolder")).toString();
    if (ownData.isEmpty())
        ownData = defaultDataFolder();
    const QString data = samePath(site.dataFolder.isEmpty() ? defaultDataFolder() : site.dataFolder);
    if (settingsFile == samePath(defaultFile()) && data == samePath(ownData))
        return {};
    return settingsFile + u'\n' + data;
}

const SiteSettings& SiteSettings::current()
{
    auto& s = currentSettings();
    // Once setCurrent has run, load() is not called here. The reference is to the shared object,
    // so a later setCurrent changes what its holders read.
    if (!s)
        s = load();
    return *s;
}

void SiteSettings::setCurrent(const SiteSettings& settings)
{
    currentSettings() = settings;
}

} // namespace qm::db
