#pragma once

#include "brenvio/LinkValues.h"
#include "platform/db/RowSet.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::brenvio {

// The four calls of Brenvio's component interface, worked on the central connection FDataSource
// (empty when there is no central link) with the process's credentials.
//
// Users sign in with their code (letter case and trailing blanks do not count, as the central
// server compared them) and a password that is verified against the salted hash in ACCOUNT.
class ClsMain {
public:
    static inline const QString kCentralSetName = QStringLiteral("业务系统");

    ClsMain(const LinkValues& link, db::Connection* FDataSource);

    // One read query; fails (DbError) without a central link or for anything but one query.
    db::RowSet GetUserTable(const QString& Temp);
    // 0 changed, 1 failure, 2 wrong old password, 3 no enabled user with that code.
    qint16 ChangeMM(const QString& UserID, const QString& OldMM, const QString& NewMM);
    // The account-set names; none without a central link.
    std::optional<db::RowSet> ZhangTao();
    // "1" no central link, "2" no enabled user with that code and password, "3" no right in the
    // set, "4" no such set, otherwise the set's (or for "业务系统" the central) connection string.
    // Database failures are not caught.
    QString CheckUser(const QString& UserID, QString& Name, const QString& password, const QString& ZhangTao, QStringList& QX,
                      QString& KJZG);

private:
    // The enabled ACCOUNT rows of a user code, with their stored hashes.
    db::RowSet enabledUsers(const QString& userCode);

    const LinkValues& m_link;
    db::Connection* m_source;
};

} // namespace qm::brenvio
