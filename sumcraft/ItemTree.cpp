#include "sumcraft/ItemTree.h"

#include "core/SqlCondition.h"
#include "platform/db/Connection.h"
#include "platform/db/RowSet.h"
#include "platform/db/Engine.h"
#include "sumcraft/FunErrors.h"

#include <algorithm>

namespace qm::sumcraft {

QString ItemTree::belowQuery(db::Engine engine, const QString& anchor) const
{
    // Level by level from the tops down, to one level beyond the deepest a walk goes; a row that
    // is its top again is not gone below (a loop ends there), nor are goods and indicators that
    // are no groups. Every row of the tree comes with its parent, its level and its top. The
    // server plans each level's children as a look-up by parent, which it would not take for a
    // join with the rows of a level it cannot foresee.
    const bool detailed = m_kind == Kind::Detailed;
    const QString& t = m_sqlName;
    const QString name = detailed ? QStringLiteral("c.Name") : QStringLiteral("rtrim(c.Name)");
    const QString detail = detailed ? QStringLiteral("c.Detail") : QStringLiteral("0");
    const QString children = engine == db::Engine::Postgresql
                                 ? QStringLiteral("CROSS JOIN LATERAL (SELECT * FROM %1 WHERE PreItem = b.ID OFFSET 0) c").arg(t)
                                 : QStringLiteral("INNER JOIN %1 c ON c.PreItem = b.ID").arg(t);
    const QString below = QStringLiteral("WITH RECURSIVE Below(TopID, ID, PreItem, Name, Detail, Lvl) AS ("
                                         "SELECT c.PreItem, c.ID, c.PreItem, %2, %3, 1 FROM %1 c WHERE %4 "
                                         "UNION ALL SELECT b.TopID, c.ID, c.PreItem, %2, %3, b.Lvl + 1 FROM Below b %5 "
                                         "WHERE b.ID <> b.TopID AND b.Lvl <= %6%7) ")
                              .arg(t, name, detail, anchor, children)
                              .arg(kMostLevels)
                              .arg(detailed ? QStringLiteral(" AND coalesce(b.Detail, 0) = 0") : QString());
    // A dimension's item is found again by its trimmed name: whether another item has it too.
    const QString shared = detailed ? QStringLiteral("0")
                                    : QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM %1 o WHERE rtrim(o.Name) = b.Name AND "
                                                     "o.ID <> b.ID) THEN 1 ELSE 0 END")
                                          .arg(t);
    return below
           + QStringLiteral("SELECT b.TopID, b.ID, b.Lvl, b.PreItem, b.Name, b.Detail, %1 AS Shared FROM Below b ORDER BY b.ID")
                 .arg(shared);
}

void ItemTree::readBelow(db::Connection& connection, const QVector<int>& tops)
{
    const QVariantList values(tops.cbegin(), tops.cend());
    QSet<int> parents;
    for (const core::SqlCondition& part : core::SqlCondition::inLists(QStringLiteral("PreItem"), values)) {
        const db::RowSet rs = connection.query(belowQuery(connection.engine(), part.sql), part.params);
        for (int r = 0; r < rs.recordCount(); ++r) {
            const int top = rs.valueAt(r, 0).toInt();
            const int id = rs.valueAt(r, 1).toInt();
            const int level = rs.valueAt(r, 2).toInt();
            const int parent = rs.valueAt(r, 3).toInt();
            Item& item = m_items[id];
            item.name = db::RowSet::toText(rs.valueAt(r, 4));
            item.detail = db::RowSet::toNumber(rs.valueAt(r, 5)) != 0;
            item.shared = db::RowSet::toNumber(rs.valueAt(r, 6)) != 0;
            // Gone below: not the top again, within the levels, a group where groups end.
            if (id != top && level <= kMostLevels && (m_kind == Kind::Dimension || !item.detail))
                item.expanded = true;
            // An item has one parent: once placed, it is among its children.
            if (!m_placed.contains(id)) {
                m_placed.insert(id);
                m_items[parent].children << id;
                parents.insert(parent);
            }
        }
        for (const QVariant& top : part.params)
            m_items[top.toInt()].expanded = true;
    }
    for (const int parent : std::as_const(parents)) {
        QVector<int>& siblings = m_items[parent].children;
        std::sort(siblings.begin(), siblings.end());
    }
}

bool ItemTree::hasRead(int id) const
{
    const auto item = m_items.constFind(id);
    return item != m_items.cend() && item->expanded;
}

void ItemTree::tooDeep() const
{
    throw FunErrors::tooDeepTree(m_table, kMostLevels);
}

void ItemTree::looped() const
{
    throw FunErrors::loopedTree(m_table);
}

} // namespace qm::sumcraft
