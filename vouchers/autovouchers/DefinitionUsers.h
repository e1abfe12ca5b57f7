#pragma once

#include <QString>
#include <QStringList>

namespace qm::vouchers {

// Who may run an automatic-voucher definition: its users text lists entries separated by commas
// (also "，"), "、", semicolons (also "；") or blanks. An entry admits the user whose display name
// it equals exactly, or whose sign-in code it equals ignoring case; display names are not
// unique, codes are. A part of a longer name admits nobody.
class DefinitionUsers {
public:
    static QStringList entries(const QString& users);
    static bool admits(const QString& users, const QString& userName, const QString& userCode);
};

} // namespace qm::vouchers
