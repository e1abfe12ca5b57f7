#pragma once

// Connection strings of the databases outside the current account set, from the sections of
// data/System.ini in the program folder, and the central string kept at sign-in. The argument of
// each is the credential part of the account set's string (gUidPwd), so every outside database
// is reached as the same database user.

#include "core/clsIniFile.h"

#include <QString>

namespace qm::core {

class clsCon {
public:
    clsCon(); // <program folder>/data/System.ini
    explicit clsCon(const QString& iniFile);

    // The central connection string of the sign-in; the argument is not used.
    QString Conection(const QString& g_sqlSTR = {}) const;
    QString WBYWConection(const QString& g_sqlSTR) const;      // the outside operations database
    QString WBZTMYCWConection(const QString& g_sqlSTR) const;  // Kelvane's account set
    QString WBZTDVLCWConection(const QString& g_sqlSTR) const; // Dorvale's account set

    static QString systemIniPath();

private:
    // A missing key leaves "unknown value" in the string; opening it then fails with the
    // caller's own message.
    QString sectionConnection(const QString& section, const QString& credential) const;

    clsIniFile m_ini;
};

} // namespace qm::core
