#pragma once

#include <QString>

namespace qm::shell {

// The outside data source of an account set as its settings describe it.
struct OutsideSource {
    bool access = true;   // "DataType" exactly "0" (or absent): a file; anything else: a server
    QString pathOrServer; // "DataPath/Server"
    QString user;         // "DataUser"
    QString password;     // "DataPassword", unscrambled
    QString database;     // "DataTable"

    // The connection text the windows of the outside source open. A server source without user
    // and password uses the account set's own credential part (gUidPwd).
    QString connectionString(const QString& setCredential) const;
};

// The per-set settings under the application title, in the section named after the set, and the
// program-wide values the account-set initialisation makes of them.
class PerSetSettings {
public:
    static inline const QString kDefaultComponent = QStringLiteral("Ferrowick.clsCostmer");

    // gWBObjString, gWBConnStr, gHpDaoQiJG, gSJHMLen and gSJQRsk for the set `set`.
    static void load(const QString& set);

    static OutsideSource outsideSource(const QString& set);
    // "1", "True" and any other non-zero number are true; "0", "False" false; anything else the default.
    static bool truthValue(const QString& text, bool defaultValue);
    // The largest size a whole-number setting takes, either sign (a 16-bit whole number).
    static constexpr double kLargestWholeNumber = 32767;
    static bool inWholeNumberRange(double value);
    // A whole number, or the default when the text is none or beyond the range.
    static int wholeNumber(const QString& text, int defaultValue);
};

} // namespace qm::shell
