#pragma once

#include "core/PasswordHash.h"
#include "platform/testing/LockedWrites.h"
#include "platform/db/Connection.h"

#include <QStringList>
#include <QVariant>

namespace qm::brenvio::test {

// Rows of the central database as the site tool would add them, and a few it never would
// (disabled users, duplicate codes).
inline void addUser(db::Connection& c, const QString& code, const QString& name, const QString& password, int qx = 1)
{
    qm::testing::locked(c).execute(QStringLiteral("INSERT INTO ACCOUNT (AccountID, Name, Password, qx) VALUES (?, ?, ?, ?)"),
                                   {code, name, core::PasswordHash::make(password), qx});
}

inline void addRights(db::Connection& c, const QString& user, const QString& set, const QStringList& rights)
{
    for (const QString& r : rights)
        qm::testing::locked(c).execute(QStringLiteral("INSERT INTO popedom (AccountID, ZT, QX) VALUES (?, ?, ?)"),
                                       {user, set, r});
}

inline void addSet(db::Connection& c, const QString& name, const QString& database, const QVariant& supervisor)
{
    qm::testing::locked(c).execute(QStringLiteral("INSERT INTO ZT (ZTName, ZTDataBase, KJZG) VALUES (?, ?, ?)"),
                                   {name, database, supervisor});
}

} // namespace qm::brenvio::test
