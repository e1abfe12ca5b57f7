#pragma once

#include "platform/db/Engine.h"

#include <QString>

namespace qm::db {

// Where a site keeps its databases. Read from the installation's settings file "site.ini" next
// to the programs:
//   [database]
//   engine=sqlite            ; or postgresql
//   datafolder=              ; SQLite files; empty = the user's data folder
// QUILLMARK_SITE names another file; QUILLMARK_ENGINE and QUILLMARK_DATA override single keys.
struct SiteSettings {
    Engine engine = Engine::Sqlite;
    QString dataFolder;

    static SiteSettings load();
    static QString file();              // the file in use: QUILLMARK_SITE, else defaultFile()
    static QString defaultFile();       // <program folder>/site.ini
    static QString defaultDataFolder(); // <user data>/Quillmark
    void save(const QString& file) const;

    // The site a program's per-user settings belong to when it works on `site`: empty for the
    // installation's own (its settings file beside the programs, with the data folder that file
    // names), else a text naming the settings file in use and the data folder, the same for every
    // program of that site. Two sites on one machine share their set names, not their settings.
    static QString userSettingsScope(const SiteSettings& site);

    // The settings every Connection::open uses unless given others; loaded on first use.
    static const SiteSettings& current();
    static void setCurrent(const SiteSettings& settings);
};

} // namespace qm::db
