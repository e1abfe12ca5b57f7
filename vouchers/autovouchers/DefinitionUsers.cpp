/*
 * Splits the users text into entries and lets a user in at the first one matching name or code; an
 * empty text admits nobody.
 */
#include "vouchers/autovouchers/DefinitionUsers.h"

#include <QRegularExpression>

namespace qm::vouchers {

QStringList DefinitionUsers::entries(const QString& users)
{
    // A run of separators counts once: "a,; b" gives a and b.
    static const QRegularExpression separators(QStringLiteral("[,，、;；\\s]+"));
    return users.split(separators, Qt::SkipEmptyParts);
}

bool DefinitionUsers::admits(const QString& users, const QString& userName, const QString& userCode)
{
    for (const QString& entry : entries(users)) {
        if (!userName.isEmpty() && entry == userName.trimmed())
            return true;
        if (!userCode.isEmpty() && entry.compare(userCode.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace qm::vouchers
