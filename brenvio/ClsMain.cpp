/*
 * Checks sign-ins and changes passwords against the ACCOUNT, popedom and ZT tables of one central
 * connection, which may be null and is tested by each public method before use. Both paths find
 * the user through the same lookup of enabled rows, then verify the password hash in code, not in
 * SQL. A successful sign-in yields a connection string built from the link values; failures come
 * back as short codes.
 */
#include "brenvio/ClsMain.h"

#include "brenvio/ReadOnlyQuery.h"
#include "core/PasswordHash.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/db/DbError.h"

namespace qm::brenvio {

namespace {

// User codes match as the central server compared them: letter case and trailing blanks ignored.
const QString kUserMatch = QStringLiteral("upper(AccountID) = upper(?)");

// Strips trailing blanks only: "ab  " becomes "ab", while leading blanks and tabs stay. Letter
// case is left to kUserMatch.
QString userCode(const QString& typed)
{
    qsizetype end = typed.size();
    while (end > 0 && typed.at(end - 1) == u' ')
        --end;
    return typed.left(end);
}

} // namespace

ClsMain::ClsMain(const LinkValues& link, db::Connection* FDataSource) : m_link(link), m_source(FDataSource)
{
}

// Can return several rows, since codes differing only in case all match. Callers must have checked
// m_source first.
db::RowSet ClsMain::enabledUsers(const QString& userId)
{
    return m_source->query(QStringLiteral("SELECT AccountID, Name, Password FROM ACCOUNT WHERE ") + kUserMatch
                               + QStringLiteral(" AND qx = 1 ORDER BY AccountID"),
                           {userCode(userId)});
}

db::RowSet ClsMain::GetUserTable(const QString& Temp)
{
    if (!m_source)
        throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("未与中心数据库连接"));
    return ReadOnlyQuery::run(*m_source, Temp);
}

// Returns 0 when the new hash is written, 2 for a wrong old password, 3 when no enabled user
// matches, and 1 for everything else, exceptions included.
qint16 ClsMain::ChangeMM(const QString& UserID, const QString& OldMM, const QString& NewMM)
{
    try {
        if (!m_source)
            return 1;
        db::Transaction tx(*m_source, db::Transaction::WriteLock);
        db::RowSet rows = enabledUsers(UserID);
        if (rows.recordCount() == 0)
            return 3;
        // With two matching codes it is unclear whose password to change, so neither is touched.
        if (rows.recordCount() > 1)
            return 1;
        const QString stored = rows.text(QStringLiteral("Password"));
        if (!core::PasswordHash::verify(stored, OldMM))
            return 2;
        // Optimistic: the row is written only while it still holds the hash that was checked.
        const int written =
            m_source->execute(QStringLiteral("UPDATE ACCOUNT SET Password = ? WHERE AccountID = ? AND Password = ? AND qx = 1"),
                              {core::PasswordHash::make(NewMM), rows.text(QStringLiteral("AccountID")), stored});
        tx.commit();
        // Zero rows written means the hash, code or enabled flag changed after the read.
        return written == 1 ? 0 : 1;
    } catch (...) {
        return 1;
    }
}

std::optional<db::RowSet> ClsMain::ZhangTao()
{
    if (!m_source)
        return std::nullopt;
    return m_source->query(QStringLiteral("SELECT ZTName FROM ZT ORDER BY ZTName"));
}

// Returns "1" without a connection, "2" for an unknown user or wrong password, "3" without rights
// in the set, "4" when the set is not listed. Name is already filled on "3" and "4".
QString ClsMain::CheckUser(const QString& UserID, QString& Name, const QString& password, const QString& ZhangTao,
                           QStringList& QX, QString& KJZG)
{
    if (!m_source)
        return QStringLiteral("1");

    db::RowSet users = enabledUsers(UserID);
    // Among codes differing only in case, the first whose password verifies is the user.
    while (!users.eof() && !core::PasswordHash::verify(users.text(QStringLiteral("Password")), password))
        users.moveNext();
    const bool known = !users.eof();
    // The central set needs no rights rows, and Name, QX and KJZG stay as the caller passed them.
    if (ZhangTao == kCentralSetName)
        return known ? m_link.centralConnectionString() : QStringLiteral("2");
    if (!known)
        return QStringLiteral("2");
    Name = users.text(QStringLiteral("Name")).trimmed();

    db::RowSet rights = m_source->query(QStringLiteral("SELECT AccountID, ZT, QX FROM popedom WHERE ") + kUserMatch
                                            + QStringLiteral(" AND ZT = ? ORDER BY QX"),
                                        {userCode(UserID), ZhangTao});
    if (rights.recordCount() == 0)
        return QStringLiteral("3");
    QX.clear();
    for (; !rights.eof(); rights.moveNext())
        QX << rights.text(QStringLiteral("QX")).trimmed();
    QX << QString(); // callers rely on an empty last entry

    db::RowSet set = m_source->query(QStringLiteral("SELECT ZTName, ZTDataBase, KJZG FROM ZT WHERE ZTName = ?"), {ZhangTao});
    if (set.recordCount() == 0)
        return QStringLiteral("4");
    QString connectionString = m_link.connectionString(set.text(QStringLiteral("ZTDataBase")).trimmed());

    const db::RowSet supervisor = m_source->query(QStringLiteral("SELECT Name, AccountID FROM ACCOUNT WHERE ") + kUserMatch
                                                      + QStringLiteral(" ORDER BY AccountID"),
                                                  {set.text(QStringLiteral("KJZG"))});
    KJZG = supervisor.recordCount() > 0 ? supervisor.text(QStringLiteral("Name")).trimmed() : QString();
    return connectionString;
}

} // namespace qm::brenvio
