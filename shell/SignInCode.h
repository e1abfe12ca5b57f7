#pragma once

#include <QString>

namespace qm::shell {

// A typed user code as the central database matched it: trailing blanks and letter case do not
// count. signInCode gives the value to bind, userMatch the condition on a column.
inline QString signInCode(const QString& typed)
{
    qsizetype end = typed.size();
    while (end > 0 && typed.at(end - 1) == u' ')
        --end;
    return typed.left(end);
}

inline QString userMatch(const QString& column)
{
    return QStringLiteral("upper(") + column + QStringLiteral(") = upper(?)");
}

} // namespace qm::shell
