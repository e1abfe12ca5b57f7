#include "sumcraft/ItemTree.h"

#include "platform/db/Connection.h"
#include "platform/db/RowSet.h"
#include "platform/db/Engine.h"
#include "sumcraft/FunErrors.h"

#include <algorithm>

namespace qm::sumcraft {

core::SqlCondition ItemTree::belowQuery(db::Engine engine, const QVariantList& tops) const
{
    // Level by level from the tops down, to one level beyond the deepest a walk goes, each row
    // once however many tops it lies below: a top met below another is not gone below again, as
    // its own rows come from its own start (so a loop ends there too), nor are goods and
    // indicators that are no groups. Every row comes with its parent and its level below the
    // nearest top. The server plans each level's children as a look-up by parent, which it would
    // not take for a join with the rows of a level it cannot foresee.
    const bool detailed = m_kind == Kind::Detailed;
    const QString& t = m_sqlName;
    const QString name = detailed ? QStringLiteral("c.Name") : QStringLiteral("rtrim(c.Name)");
    const QString detail = detailed ? QStringLiteral("c.Detail") : QStringLiteral("0");
    const QString children = engine == db::Engine::Postgresql
                                 ? QStringLiteral("CROSS JOIN LATERAL (SELECT * FROM %1 WHERE PreItem = b.ID OFFSET 0) c").arg(t)
                                 : QStringLiteral("INNER JOIN %1 c ON c.PreItem = b.ID").arg(t);
    const core::SqlCondition anchor = core::SqlCondition::inValues(engine, QStringLiteral("c.PreItem"), tops);
    const core::SqlCondition isTop = core::SqlCondition::inValues(engine, QStringLiteral("c.ID"), tops);
    const QString top = QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(isTop.sql);
    const QString below = QStringLiteral("WITH RECURSIVE Below(ID, PreItem, Name, Detail, IsTop, Lvl) AS ("
                                         "SELECT c.ID, c.PreItem, %2, %3, %4, 1 FROM %1 c WHERE %5 "
                                         "UNION ALL SELECT c.ID, c.PreItem, %2, %3, %4, b.Lvl + 1 FROM Below b %6 "
                                         "WHERE b.IsTop = 0 AND b.Lvl <= %7%8) ")
                              .arg(t, name, detail, top, anchor.sql, children)
                              .arg(kMostLevels)
                              .arg(detailed ? QStringLiteral(" AND coalesce(b.Detail, 0) = 0") : QString());
    // A dimension's item is found again by its trimmed name: whether another item has it too.
    const QString shared = detailed ? QStringLiteral("0")
                                    : QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM %1 o WHERE rtrim(o.Name) = b.Name AND "
                                                     "o.ID <> b.ID) THEN 1 ELSE 0 END")
                                          .arg(t);
    return {
        below
            + QStringLiteral("SELECT b.ID, b.Lvl, b.PreItem, b.Name, b.Detail, %1 AS Shared, b.IsTop FROM Below b ORDER BY b.ID")
                  .arg(shared),
        isTop.params + anchor.params + isTop.params};
}

qsizetype ItemTree::readBelow(db::Connection& connection, const QVector<int>& tops)
{
    if (tops.isEmpty())
        return 0;
    const core::SqlCondition query = belowQuery(connection.engine(), QVariantList(tops.cbegin(), tops.cend()));
    const db::RowSet rs = connection.query(query.sql, query.params);
    QSet<int> parents;
    for (int r = 0; r < rs.recordCount(); ++r) {
        const int id = rs.valueAt(r, 0).toInt();
        const int level = rs.valueAt(r, 1).toInt();
        const int parent = rs.valueAt(r, 2).toInt();
        Item& item = m_items[id];
        item.name = db::RowSet::toText(rs.valueAt(r, 3));
        item.detail = db::RowSet::toNumber(rs.valueAt(r, 4)) != 0;
        item.shared = db::RowSet::toNumber(rs.valueAt(r, 5)) != 0;
        // Gone below: no top (read from its own start), within the levels, a group where groups
        // end.
        if (db::RowSet::toNumber(rs.valueAt(r, 6)) == 0 && level <= kMostLevels && (m_kind == Kind::Dimension || !item.detail))
            item.expanded = true;
        // An item has one parent: once placed, it is among its children.
        if (!m_placed.contains(id)) {
            m_placed.insert(id);
            m_items[parent].children << id;
            parents.insert(parent);
        }
    }
    for (const int top : tops)
        m_items[top].expanded = true;
    for (const int parent : std::as_const(parents)) {
        QVector<int>& siblings = m_items[parent].children;
        std::sort(siblings.begin(), siblings.end());
    }
    m_leafCounts.clear();
    return rs.recordCount();
}

bool ItemTree::hasRead(int id) const
{
    const auto item = m_items.constFind(id);
    return item != m_items.cend() && item->expanded;
}

qint64 ItemTree::leafCount(int top) const
{
    // Children before their parent, each item counted once; an item met again while its own
    // count is under way (a loop) adds nothing, nor does one whose children were not read.
    struct Pending {
        const QVector<int>* children;
        int id;
        qsizetype next = 0;
        qint64 leaves = 0;
    };
    const auto topItem = m_items.constFind(top);
    if (topItem == m_items.cend() || !topItem->expanded)
        return 0;
    std::vector<Pending> pending{{&topItem->children, top}};
    QSet<int> underWay{top};
    while (true) {
        Pending& p = pending.back();
        if (p.next < p.children->size()) {
            const int child = p.children->at(p.next++);
            const auto c = m_items.constFind(child);
            if (c == m_items.cend() || underWay.contains(child))
                continue;
            if (const auto known = m_leafCounts.constFind(child); known != m_leafCounts.cend())
                p.leaves += *known;
            else if (m_kind == Kind::Detailed ? c->detail : c->expanded && c->children.isEmpty())
                p.leaves += 1;
            else if (c->expanded) {
                underWay.insert(child);
                pending.push_back({&c->children, child});
            }
            continue;
        }
        const Pending done = p;
        m_leafCounts.insert(done.id, done.leaves);
        underWay.remove(done.id);
        pending.pop_back();
        if (pending.empty())
            return done.leaves;
        pending.back().leaves += done.leaves;
    }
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
