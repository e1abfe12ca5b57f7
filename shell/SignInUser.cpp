#include "shell/SignInUser.h"

#include "core/PasswordHash.h"
#include "platform/db/Connection.h"
#include "shell/SignInCode.h"

namespace qm::shell {

QString SignInUser::storedCode(db::Connection& central, const QString& typed, const QString& password)
{
    for (db::RowSet users =
             central.query(QStringLiteral("SELECT AccountID, Password FROM ACCOUNT WHERE ")
                               + userMatch(QStringLiteral("AccountID")) + QStringLiteral(" AND qx = 1 ORDER BY AccountID"),
                           {signInCode(typed)});
         !users.eof(); users.moveNext())
        if (core::PasswordHash::verify(users.text(QStringLiteral("Password")), password))
            return users.text(QStringLiteral("AccountID"));
    return typed;
}

} // namespace qm::shell
