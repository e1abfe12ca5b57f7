/*
 * Rewrites the shares of one asset: the rows stored under its number go from both share tables,
 * then each list is inserted again in the order given, so two empty lists leave the asset without
 * share rows.
 */
#include "assets/register/AssetShareRows.h"

#include "platform/db/Connection.h"

namespace qm::assets {

void AssetShareRows::replace(db::Connection& connection, const QString& number, const QVector<DepartmentShare>& departments,
                             const QVector<AccountShare>& accounts)
{
    connection.execute(QStringLiteral("DELETE FROM GDZCsybm WHERE BianHao = ?"), {number});
    connection.execute(QStringLiteral("DELETE FROM GDZChskm WHERE BianHao = ?"), {number});
    // The position is raised before it is stored, so it begins at 1, and it restarts for the
    // accounts: two departments and three accounts get 1, 2 and 1, 2, 3.
    int order = 0;
    for (const DepartmentShare& row : departments) {
        connection.execute(QStringLiteral("INSERT INTO GDZCsybm (BianHao, BuMen, BiLi, XuHao) VALUES (?, ?, ?, ?)"),
                           {number, row.id, row.share.toDouble(), ++order});
    }
    order = 0;
    for (const AccountShare& row : accounts) {
        connection.execute(
            QStringLiteral("INSERT INTO GDZChskm (BianHao, KeMuDM, HeSuanXMLB, HeSuanID, BiLi, XuHao) VALUES (?, ?, ?, ?, ?, ?)"),
            {number, row.code.trimmed(), row.kinds, row.ids, row.share.toDouble(), ++order});
    }
}

} // namespace qm::assets
