/*
 * Reads and writes the bill type grants in PJlxQX, offering only detail types from jxcPiaojuLX.
 * One class serves both kinds of grant; the kind fixes which columns are read and which rows
 * table() addresses. An audit grant carries a maker list, and the makers to choose from come from
 * the make grants of the same type.
 */
#include "closing/rights/BillTypeRightsStore.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qm::closing {

namespace {

// The order here fixes the cell numbers the tabs use: after the code in cell 0 come the name in 1,
// iswl in 2 and, for audit only, RYIDlist in 3.
QStringList billTypeReadColumns(BillTypeRightsStore::Kind kind)
{
    if (kind == BillTypeRightsStore::Make)
        return {QStringLiteral("PJlxName"), QStringLiteral("iswl")};
    return {QStringLiteral("PJlxName"), QStringLiteral("iswl"), QStringLiteral("RYIDlist")};
}

} // namespace

BillTypeRightsStore::BillTypeRightsStore(db::Connection& connection, Kind kind)
    : RightsStore(connection, GrantKind{QStringLiteral("PJlxQX"),
                                        QStringLiteral("PJlx"),
                                        {QStringLiteral("PJlxName")},
                                        billTypeReadColumns(kind),
                                        {},
                                        static_cast<int>(kind)})
{
}

QVector<GrantEntry> BillTypeRightsStore::offered() const
{
    return entries(QStringLiteral("SELECT Code, Name FROM jxcPiaojuLX WHERE Detail = 1 ORDER BY CodeXH"));
}

QVector<GrantEntry> BillTypeRightsStore::candidates(const QString& user) const
{
    return entries(QStringLiteral("SELECT Code, Name FROM jxcPiaojuLX WHERE Detail = 1 "
                                  "AND Code NOT IN (SELECT PJlx FROM PJlxQX WHERE %1) ORDER BY Code")
                       .arg(table().userFilter()),
                   table().userValues(user));
}

void BillTypeRightsStore::setPreferred(const QString& user, const QString& type, bool preferred) const
{
    db::Transaction tx(connection(), db::Transaction::WriteLock);
    // The values are bound in the order of the placeholders: the flag, then those of the user
    // filter inserted at %1, then the type. Only this type's row is updated; marks on other types
    // stay.
    connection().execute(QStringLiteral("UPDATE PJlxQX SET iswl = ? WHERE %1 AND PJlx = ?").arg(table().userFilter()),
                         QVariantList{preferred ? 1 : 0} + table().userValues(user) + QVariantList{type.trimmed()});
    tx.commit();
}

common::StoreResult BillTypeRightsStore::saveMakers(const QString& user, const QVector<ShownList>& types,
                                                    const QString& makers) const
{
    return table().setLists(user, QStringLiteral("RYIDlist"), types, makers);
}

QStringList BillTypeRightsStore::makersOf(const QString& type) const
{
    QStringList makers;
    // LX is fixed to 0, the make kind, and not taken from this store's own kind, so that a store
    // opened for audit still finds the makers.
    for (const GrantEntry& e :
         entries(QStringLiteral("SELECT AccountID FROM PJlxQX WHERE LX = 0 AND PJlx = ? ORDER BY AccountID"), {type.trimmed()}))
        makers << e.value(0);
    return makers;
}

} // namespace qm::closing
