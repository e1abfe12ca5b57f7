#pragma once

#include <QString>

namespace qm::core {

// Installation settings beside the database ones, kept in the same site settings file
// (db::SiteSettings, "site.ini" next to the programs):
//   [scrambler]  key=...        the scrambler key every program of the site shares
//   [credential] port=1002      where the credential service listens
//   [database]   central=...    the central database's name
//   [database]   user=...       a PostgreSQL site's own database role, which qmsite makes and
//                               the credential service hands to every workstation
//   [database]   server=...     the PostgreSQL server (host[:port]) as the site's set-up and its
//                               credential service on the server machine reach it; none:
//                               localhost. Workstations reach it through Brenvio's own setting.
//   [update]     host=...       the update service's host; none: no version check at start-up
//   [reports]    folder=...     where the template books live on every workstation; none:
//                               "reports" in the site's data folder
//   [update]     signingkey=... base64 of the Ed25519 public key that signs update packages;
//                               none: Renovix unpacks a package unchecked
// A missing key reads as the installation default. A scrambler key with ";" or with blanks at its
// ends is written in double quotes. The scrambler key is a secret: never log
// or show it.
struct SiteOptions {
    static constexpr int kDefaultCredentialPort = 1002;
    static constexpr const char* kDefaultCentralDatabase = "accountSLDG";
    static constexpr const char* kDefaultSiteRole = "quillmark";
    static constexpr const char* kDefaultServer = "localhost";

    QString scramblerKey;
    int credentialPort = kDefaultCredentialPort;
    QString centralDatabase;
    QString siteRole;
    QString server;
    QString updateHost;
    QString reportFolder;

    static SiteOptions load();
    static QString file(); // the site settings file in use

    // A new site's scrambler key of its own: a fresh random key written into the settings file,
    // which is then kept from other users. A file that names a key keeps it, since texts
    // scrambled with it would no longer read. False when the file can't be written.
    static bool giveOwnScramblerKey();
    // Write the site's database role, or its server, into the settings file; false when the file
    // can't be written.
    static bool recordSiteRole(const QString& role);
    static bool recordServer(const QString& server);
};

} // namespace qm::core
