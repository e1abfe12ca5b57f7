/*
 * Reads the whole sign-in log in one query and turns each row into six display texts in a fixed
 * column order, formatting the time through a null-aware helper.
 */
#include "brenvio/SignInLog.h"

#include "platform/db/Connection.h"

#include <QDateTime>

namespace qm::brenvio {

namespace {

QString logTime(const db::RowSet& rs)
{
    // Null is tested first so that it yields an empty cell; a stored 2024-03-15 08:30 becomes
    // "2024-03-15 08:30:00".
    return rs.isNull(QStringLiteral("LoginTime"))
               ? QString()
               : rs.dateTime(QStringLiteral("LoginTime")).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

} // namespace

QVector<QStringList> SignInLog::entries()
{
    QVector<QStringList> lines;
    // eof() is tested before the first row is read, so an empty table gives an empty list.
    for (db::RowSet rs = m_connection.query(
             QStringLiteral("SELECT ComputerName, IP, LoginUser, SelAccount, DoModules, RndNum, LoginTime FROM UserLogList "
                            "ORDER BY LoginTime"));
         !rs.eof(); rs.moveNext())
        lines.push_back({rs.text(QStringLiteral("ComputerName")), rs.text(QStringLiteral("IP")),
                         rs.text(QStringLiteral("LoginUser")), logTime(rs), rs.text(QStringLiteral("SelAccount")),
                         rs.text(QStringLiteral("DoModules"))});
    return lines;
}

} // namespace qm::brenvio
