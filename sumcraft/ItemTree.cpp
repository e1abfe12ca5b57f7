#include "sumcraft/ItemTree.h"

#include "platform/db/Connection.h"
#include "platform/db/RowSet.h"
#include "platform/db/Engine.h"
#include "sumcraft/FunErrors.h"
#include "sumcraft/IndexLookups.h"
#include "sumcraft/TreeJoins.h"

#include <algorithm>

namespace qm::sumcraft {

core::SqlCondition ItemTree::belowQuery(db::Engine engine, const QVariantList& tops, const QVariantList& allTops,
                                        int levels) const
{
    // Level by level from the tops down, to one level beyond the deepest a walk goes (or to
    // `levels`), each row once however many tops it lies below: a top met below another is not
    // gone below again, as its own rows come from its own start (so a loop ends there too), nor
    // are goods and indicators that are no groups. Every row comes with its parent and its level
    // below the nearest top.
    const bool detailed = m_kind == Kind::Detailed;
    const QString& t = m_sqlName;
    const QString name = detailed ? QStringLiteral("c.Name") : QStringLiteral("rtrim(c.Name)");
    const QString detail = detailed ? QStringLiteral("c.Detail") : QStringLiteral("0");
    const core::SqlCondition anchor = core::SqlCondition::inValues(engine, QStringLiteral("c.PreItem"), tops);
    const core::SqlCondition isTop = core::SqlCondition::inValues(engine, QStringLiteral("c.ID"), allTops);
    const QString top = QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(isTop.sql);
    const QString below =
        QStringLiteral("WITH RECURSIVE Below(ID, PreItem, Name, Detail, IsTop, Lvl) AS ("
                       "SELECT c.ID, c.PreItem, %2, %3, %4, 1 FROM %1 c WHERE %5 "
                       "UNION ALL SELECT c.ID, c.PreItem, %2, %3, %4, b.Lvl + 1 FROM Below b %6 "
                       "WHERE b.IsTop = 0 AND b.Lvl < %7%8) ")
            .arg(t, name, detail, top, anchor.sql, TreeJoins::children(engine, t, QStringLiteral("b"), QStringLiteral("c")))
            .arg(levels)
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

qsizetype ItemTree::readBelow(db::Connection& connection, const QVector<int>& tops, const QVector<int>& others, int levels)
{
    if (tops.isEmpty())
        return 0;
    const QVariantList list(tops.cbegin(), tops.cend());
    const core::SqlCondition query =
        belowQuery(connection.engine(), list, list + QVariantList(others.cbegin(), others.cend()), levels);
    const db::RowSet rs = [&] {
        const IndexLookups byIndex(connection);
        return connection.query(query.sql, query.params);
    }();
    m_items.reserve(m_items.size() + rs.recordCount() + tops.size());
    // The rows come in ID order: only a parent whose children came in reads before needs sorting.
    QSet<int> unsorted;
    for (int r = 0; r < rs.recordCount(); ++r) {
        const int id = rs.valueAt(r, 0).toInt();
        const int level = rs.valueAt(r, 1).toInt();
        const int parent = rs.valueAt(r, 2).toInt();
        Item& item = m_items[id];
        item.detail = db::RowSet::toNumber(rs.valueAt(r, 4)) != 0;
        item.shared = db::RowSet::toNumber(rs.valueAt(r, 5)) != 0;
        // A dimension's item is named only in the failure of a name it shares: the others keep
        // none, which a tree at the bound reads and lets go a million times.
        if (m_kind == Kind::Detailed || item.shared)
            item.name = db::RowSet::toText(rs.valueAt(r, 3));
        // Gone below: no top (read from its own start), above the last level, a group where groups
        // end.
        if (db::RowSet::toNumber(rs.valueAt(r, 6)) == 0 && level < levels && (m_kind == Kind::Dimension || !item.detail))
            item.expanded = true;
        // An item has one parent: once placed, it is among its children.
        if (!item.placed) {
            item.placed = true;
            item.parent = parent;
            QVector<int>& siblings = m_items[parent].children;
            if (!siblings.isEmpty() && siblings.back() > id)
                unsorted.insert(parent);
            siblings << id;
        }
    }
    for (const int top : tops)
        m_items[top].expanded = true;
    for (const int parent : std::as_const(unsorted)) {
        QVector<int>& siblings = m_items[parent].children;
        std::sort(siblings.begin(), siblings.end());
    }
    m_counted.clear();
    return rs.recordCount();
}

bool ItemTree::hasRead(int id) const
{
    const auto item = m_items.constFind(id);
    return item != m_items.cend() && item->expanded;
}

qint64 ItemTree::leafCount(int top) const
{
    return counted(top).leaves;
}

bool ItemTree::tooDeep(int top) const
{
    return counted(top).depth > kMostLevels;
}

ItemTree::Counted ItemTree::counted(int top) const
{
    // Children before their parent, each item counted once; an item met again while its own
    // count is under way (a loop) adds nothing, nor does one whose children were not read. Every
    // child listed is a level, as a walk meets it before it looks at it.
    struct Pending {
        const QVector<int>* children;
        int id;
        qsizetype next = 0;
        Counted below;
    };
    const auto topItem = m_items.constFind(top);
    if (topItem == m_items.cend() || !topItem->expanded)
        return {};
    if (const auto known = m_counted.constFind(top); known != m_counted.cend())
        return *known;
    std::vector<Pending> pending{{&topItem->children, top, 0, {}}};
    QSet<int> underWay{top};
    while (true) {
        Pending& p = pending.back();
        if (p.next < p.children->size()) {
            const int child = p.children->at(p.next++);
            p.below.depth = std::max<qint64>(p.below.depth, 1);
            const auto c = m_items.constFind(child);
            if (c == m_items.cend())
                continue;
            // A leaf as a walk takes it, most of the rows: nothing more to look up.
            if (child != top && (m_kind == Kind::Detailed ? c->detail : c->expanded && c->children.isEmpty())) {
                p.below.leaves += 1;
                continue;
            }
            if (underWay.contains(child))
                continue;
            if (const auto known = m_counted.constFind(child); known != m_counted.cend()) {
                p.below.leaves += known->leaves;
                p.below.depth = std::max(p.below.depth, known->depth + 1);
            } else if (c->expanded) {
                underWay.insert(child);
                pending.push_back({&c->children, child, 0, {}});
            }
            continue;
        }
        const Pending done = p;
        m_counted.insert(done.id, done.below);
        underWay.remove(done.id);
        pending.pop_back();
        if (pending.empty())
            return done.below;
        Counted& into = pending.back().below;
        into.leaves += done.below.leaves;
        into.depth = std::max(into.depth, done.below.depth + 1);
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
