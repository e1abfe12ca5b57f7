/*
 * Offers the dimensions in which a user can be restricted, lists the items of one dimension and
 * stores the items chosen for it. What is offered depends on a right test passed in by the caller,
 * and candidates() builds on offered(), so the same test applies there. Items are read in full
 * first and only then given codes, because a code depends on the whole set.
 */
#include "closing/rights/DimensionRightsStore.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "schema/DimensionRegistry.h"

#include <QSet>

#include <algorithm>

namespace qm::closing {

const QString DimensionRightsStore::kWarehouses = QStringLiteral("DBck_ID");
const QString DimensionRightsStore::kProjects = QStringLiteral("XMHS_ID");

// The right test is kept and called at each offered(), so it must be callable and whatever it
// refers to must outlive this store. An empty function would throw there.
DimensionRightsStore::DimensionRightsStore(db::Connection& connection, RightTest holdsRight)
    : RightsStore(connection, GrantKind{QStringLiteral("FzhsQX"),
                                        QStringLiteral("hslx"),
                                        {QStringLiteral("hsName")},
                                        {QStringLiteral("hsName"), QStringLiteral("iswl"), QStringLiteral("hsxmlist")},
                                        {},
                                        1}),
      m_holdsRight(std::move(holdsRight))
{
}

QVector<GrantEntry> DimensionRightsStore::offered() const
{
    QVector<GrantEntry> out;
    const QString zero = QStringLiteral("0");
    if (m_holdsRight(QStringLiteral("仓库管理")))
        out << GrantEntry{kWarehouses, QStringLiteral("仓库管理"), zero};
    if (m_holdsRight(QStringLiteral("项目核算")))
        out << GrantEntry{kProjects, QStringLiteral("项目核算"), zero};
    // The right is looked up by the dimension's name, not by its field, so renaming a dimension in
    // FZHS changes which right is asked for.
    for (const GrantEntry& e : entries(QStringLiteral("SELECT Field, Name FROM FZHS ORDER BY Name, ID")))
        if (m_holdsRight(e.value(1)))
            out << GrantEntry{e.value(0), e.value(1), zero};
    return out;
}

QVector<GrantEntry> DimensionRightsStore::candidates(const QString& user) const
{
    // Held codes are filtered out in memory, as the offer is not a single query; the order of
    // offered() is kept.
    QSet<QString> held;
    for (const GrantEntry& e : table().held(user))
        held.insert(e.value(0));
    QVector<GrantEntry> out;
    for (const GrantEntry& e : offered())
        if (!held.contains(e.value(0)))
            out << e;
    return out;
}

QVector<ItemEntry> DimensionRightsStore::items(const QString& dimension) const
{
    const bool projects = dimension.trimmed() == kProjects;
    // A table name cannot be bound as a value, so it goes into the SQL text. It is either the
    // projects constant or the quoted name from the registry, not the passed code itself.
    const QString itemTable = projects ? kProjects : schema::DimensionRegistry(connection()).quotedItemTable(dimension.trimmed());
    // Projects have no parent column here; the NULL stands in for it, so the loop below can read
    // both kinds alike and finds no parents among projects.
    db::RowSet rs =
        connection().query(projects ? QStringLiteral("SELECT Name, ID, NULL AS PreItem FROM %1 ORDER BY ID").arg(itemTable)
                                    : QStringLiteral("SELECT Name, ID, PreItem FROM %1 ORDER BY PreItem, ID").arg(itemTable));
    QVector<DimensionItem> items;
    QSet<int> parents;
    int largest = 0;
    for (; !rs.eof(); rs.moveNext()) {
        DimensionItem item{rs.integer(QStringLiteral("ID")), std::nullopt, rs.text(QStringLiteral("Name")).trimmed(), false};
        if (!rs.isNull(QStringLiteral("PreItem")))
            parents.insert(*(item.parent = rs.integer(QStringLiteral("PreItem"))));
        largest = std::max(largest, item.id);
        items << item;
    }
    // Needs the largest id, and hasChildren needs every parent, so neither is known until all rows
    // are read. With item 1 at the top and item 2 under it, parents holds 1 and largest is 2; only
    // item 1 is then marked as having children.
    const ItemCodes codes(largest);
    QVector<ItemEntry> out;
    for (DimensionItem& item : items) {
        item.hasChildren = parents.contains(item.id);
        out.push_back({item.id, codes.code(item, projects), codes.entry(item, projects)});
    }
    std::sort(out.begin(), out.end(), [](const ItemEntry& a, const ItemEntry& b) { return a.text < b.text; });
    return out;
}

common::StoreResult DimensionRightsStore::saveItems(const QString& user, const ShownList& dimension, const QString& list) const
{
    // The single dimension is passed as a list of one, so it goes through the same comparison with
    // the shown state as the maker lists do.
    return table().setLists(user, QStringLiteral("hsxmlist"), {dimension}, list);
}

} // namespace qm::closing
