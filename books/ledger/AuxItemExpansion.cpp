/*
 * Expands a dimension item into the IDs a condition on it has to match, by loading the parent
 * links of the item table once and walking them breadth first in memory. The result is sorted and
 * never empty.
 */
#include "books/ledger/AuxItemExpansion.h"

#include "platform/db/Connection.h"
#include "schema/DimensionRegistry.h"

#include <QHash>
#include <QSet>

namespace qm::books {

QVector<int> AuxItemExpansion::ExpandAuxItemIds(const QString& field, int id)
{
    if (field.compare(kCashFlowField, Qt::CaseInsensitive) == 0 || field.compare(kProjectField, Qt::CaseInsensitive) == 0)
        return {id};
    schema::DimensionRegistry registry(m_connection);
    const QString table = registry.quotedItemTable(field);
    QMultiHash<int, int> children;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT ID, PreItem FROM %1 WHERE PreItem IS NOT NULL").arg(table));
         !rs.eof(); rs.moveNext())
        children.insert(rs.integer(QStringLiteral("PreItem")), rs.integer(QStringLiteral("ID")));
    QVector<int> leaves;
    // The starting item counts as seen, so a loop back to it ends the walk. With 2 and 3 under 1
    // and 4 under 3, item 1 gives {2, 4}; if 1 and 2 are each other's parent, no leaf is found and
    // 1 gives {1}.
    QSet<int> seen{id};
    QVector<int> pending{id};
    while (!pending.isEmpty()) {
        const int item = pending.takeFirst();
        QList<int> below = children.values(item);
        std::sort(below.begin(), below.end());
        if (below.isEmpty() && item != id)
            leaves << item;
        for (int child : below)
            if (!seen.contains(child)) {
                seen.insert(child);
                pending << child;
            }
    }
    if (leaves.isEmpty())
        return {id};
    std::sort(leaves.begin(), leaves.end());
    return leaves;
}

} // namespace qm::books
