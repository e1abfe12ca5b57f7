/*
 * Reads the account classes from IDCateType into a plain list, with a new query on each call; an
 * empty table gives an empty list.
 */
#include "accounts/chart/AccountClasses.h"

#include "platform/db/Connection.h"

namespace qm::accounts {

QVector<AccountClass> readAccountClasses(db::Connection& connection)
{
    QVector<AccountClass> out;
    for (db::RowSet rs = connection.query(QStringLiteral("SELECT ID, Name FROM IDCateType ORDER BY ID")); !rs.eof();
         rs.moveNext())
        out.push_back({rs.integer(QStringLiteral("ID")), rs.text(QStringLiteral("Name")).trimmed()});
    return out;
}

} // namespace qm::accounts
