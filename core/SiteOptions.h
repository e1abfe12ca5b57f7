#pragma once

#include <QString>

namespace qm::core {

// Installation settings beside the database ones, kept in the same site settings file
// (db::SiteSettings, "site.ini" next to the programs):
//   [scrambler]  key=...        the scrambler key every program of the site shares
//   [credential] port=1002      where the credential service listens
//   [database]   central=...    the central database's name
//   [update]     host=...       the update service's host; none: no version check at start-up
// A missing key reads as the installation default. A scrambler key with ";" or with blanks at its
// ends is written in double quotes. The scrambler key is a secret: never log
// or show it.
struct SiteOptions {
    static constexpr int kDefaultCredentialPort = 1002;
    static constexpr const char* kDefaultCentralDatabase = "accountSLDG";

    QString scramblerKey;
    int credentialPort = kDefaultCredentialPort;
    QString centralDatabase;
    QString updateHost;

    static SiteOptions load();
    static QString file();   // the site settings file in use
};

} // namespace qm::core
