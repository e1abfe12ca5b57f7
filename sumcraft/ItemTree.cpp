#include "sumcraft/ItemTree.h"

#include "platform/db/Connection.h"
#include "platform/db/RowSet.h"
#include "platform/db/Engine.h"
#include "sumcraft/FunErrors.h"

#include <algorithm>

namespace qm::sumcraft {

namespace {

// How far up from a top the look for the nearest top above it goes: a top found further up
// counts as none, which only makes the count of leaves smaller than it is.
constexpr int kLinkLevels = 32;
// The most leaf rows the look at the first leaves reads: beyond that it would cost what the
// trees' own read does.
constexpr qint64 kMostLookedAtLeaves = 20'000;
// The most rows, and levels, a look down from some tops takes in before their trees are read: a
// level of more is counted, not read.
constexpr qint64 kMostLookedAtRows = 20'000;
constexpr int kLookedAtLevels = 8;

// What a read down from some tops asks at each level: the children c of a row b, the first
// level's rows (children of a top), and whether a row is a top itself. The server plans each
// level's children as a look-up by parent, which it would not take for a join with the rows of a
// level it cannot foresee.
struct Descent {
    Descent(db::Engine engine, const QString& table, const QVariantList& tops, const QVariantList& allTops)
        : children(engine == db::Engine::Postgresql
                       ? QStringLiteral("CROSS JOIN LATERAL (SELECT * FROM %1 WHERE PreItem = b.ID OFFSET 0) c").arg(table)
                       : QStringLiteral("INNER JOIN %1 c ON c.PreItem = b.ID").arg(table)),
          anchor(core::SqlCondition::inValues(engine, QStringLiteral("c.PreItem"), tops)),
          isTop(core::SqlCondition::inValues(engine, QStringLiteral("c.ID"), allTops)),
          top(QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(isTop.sql))
    {
    }

    QString children;
    core::SqlCondition anchor;
    core::SqlCondition isTop;
    QString top; // 1 for a top, else 0
};

} // namespace

core::SqlCondition ItemTree::belowQuery(db::Engine engine, const QVariantList& tops, const QVariantList& allTops) const
{
    // Level by level from the tops down, to one level beyond the deepest a walk goes, each row
    // once however many tops it lies below: a top met below another is not gone below again, as
    // its own rows come from its own start (so a loop ends there too), nor are goods and
    // indicators that are no groups. Every row comes with its parent and its level below the
    // nearest top.
    const bool detailed = m_kind == Kind::Detailed;
    const QString& t = m_sqlName;
    const QString name = detailed ? QStringLiteral("c.Name") : QStringLiteral("rtrim(c.Name)");
    const QString detail = detailed ? QStringLiteral("c.Detail") : QStringLiteral("0");
    const Descent down(engine, t, tops, allTops);
    const QString below = QStringLiteral("WITH RECURSIVE Below(ID, PreItem, Name, Detail, IsTop, Lvl) AS ("
                                         "SELECT c.ID, c.PreItem, %2, %3, %4, 1 FROM %1 c WHERE %5 "
                                         "UNION ALL SELECT c.ID, c.PreItem, %2, %3, %4, b.Lvl + 1 FROM Below b %6 "
                                         "WHERE b.IsTop = 0 AND b.Lvl <= %7%8) ")
                              .arg(t, name, detail, down.top, down.anchor.sql, down.children)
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
        down.isTop.params + down.anchor.params + down.isTop.params};
}

qsizetype ItemTree::readBelow(db::Connection& connection, const QVector<int>& tops, const QVector<int>& others)
{
    if (tops.isEmpty())
        return 0;
    const QVariantList list(tops.cbegin(), tops.cend());
    const core::SqlCondition query = belowQuery(connection.engine(), list, list + QVariantList(others.cbegin(), others.cend()));
    const db::RowSet rs = connection.query(query.sql, query.params);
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
        // Gone below: no top (read from its own start), within the levels, a group where groups
        // end.
        if (db::RowSet::toNumber(rs.valueAt(r, 6)) == 0 && level <= kMostLevels && (m_kind == Kind::Dimension || !item.detail))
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

QHash<int, qint64> ItemTree::topsAbove(db::Connection& connection, const QVariantList& tops) const
{
    const db::Engine engine = connection.engine();
    const QString& t = m_sqlName;
    const QString parent = engine == db::Engine::Postgresql
                               ? QStringLiteral("CROSS JOIN LATERAL (SELECT PreItem FROM %1 WHERE ID = u.ID OFFSET 0) p").arg(t)
                               : QStringLiteral("INNER JOIN %1 p ON p.ID = u.ID").arg(t);
    const core::SqlCondition start = core::SqlCondition::inValues(engine, QStringLiteral("c.ID"), tops);
    const core::SqlCondition passing = core::SqlCondition::inValues(engine, QStringLiteral("u.ID"), tops);
    const core::SqlCondition reached = core::SqlCondition::inValues(engine, QStringLiteral("ID"), tops);
    // A top without children holds no leaves, whatever lies above it.
    const QString sql = QStringLiteral("WITH RECURSIVE Up(Top, ID, Lvl) AS (SELECT c.ID, c.PreItem, 1 FROM %1 c WHERE %2 AND "
                                       "EXISTS (SELECT 1 FROM %1 k WHERE k.PreItem = c.ID) "
                                       "UNION ALL SELECT u.Top, p.PreItem, u.Lvl + 1 FROM Up u %3 WHERE NOT (%4) AND u.Lvl < %5) "
                                       "SELECT Top, ID FROM Up WHERE %6")
                            .arg(t, start.sql, parent, passing.sql)
                            .arg(kLinkLevels)
                            .arg(reached.sql);
    QHash<int, int> nearest;
    const db::RowSet rs = connection.query(sql, start.params + passing.params + reached.params);
    for (int r = 0; r < rs.recordCount(); ++r)
        nearest.insert(rs.valueAt(r, 0).toInt(), rs.valueAt(r, 1).toInt());
    QHash<int, qint64> above;
    for (const QVariant& top : tops) {
        std::vector<int> chain{top.toInt()};
        QSet<int> onChain{chain.back()};
        qint64 base = 0;
        for (int at = chain.back(); nearest.contains(at); at = chain.back()) {
            const int up = nearest.value(at);
            if (above.contains(up)) {
                base = above.value(up);
                break;
            }
            if (onChain.contains(up))
                return {};
            onChain.insert(up);
            chain.push_back(up);
        }
        for (auto id = chain.crbegin(); id != chain.crend(); ++id)
            above.insert(*id, ++base);
    }
    return above;
}

bool ItemTree::surelyMoreLeavesThan(db::Connection& connection, const QVector<int>& tops, qint64 limit) const
{
    // Only many groups over shared items hold many times their rows' leaves: a leaf lies below
    // no more of them than there are, so that fewer could not be told from the rows looked at.
    if (m_kind != Kind::Dimension || tops.size() < 2 || limit / tops.size() + 1 > kMostLookedAtLeaves)
        return false;
    const QVariantList list(tops.cbegin(), tops.cend());
    const QHash<int, qint64> above = topsAbove(connection, list);
    if (above.isEmpty())
        return false;
    qint64 most = 1;
    for (const qint64 count : above)
        most = std::max(most, count);
    const qint64 rows = limit / most + 1;
    if (rows > kMostLookedAtLeaves)
        return false;
    // The leaves as the trees' read gives them, each with the top it is read from; a top met below
    // another one is left out, its own leaves counting through it.
    const db::Engine engine = connection.engine();
    const QString& t = m_sqlName;
    const Descent down(engine, t, list, list);
    const QString sql = QStringLiteral("WITH RECURSIVE Below(ID, Top, IsTop, Lvl) AS ("
                                       "SELECT c.ID, c.PreItem, %2, 1 FROM %1 c WHERE %3 "
                                       "UNION ALL SELECT c.ID, b.Top, %2, b.Lvl + 1 FROM Below b %4 "
                                       "WHERE b.IsTop = 0 AND b.Lvl < %5) "
                                       "SELECT b.Top FROM Below b WHERE b.IsTop = 0 AND NOT EXISTS "
                                       "(SELECT 1 FROM %1 k WHERE k.PreItem = b.ID) LIMIT %6")
                            .arg(t, down.top, down.anchor.sql, down.children)
                            .arg(kMostLevels)
                            .arg(rows);
    const db::RowSet rs = connection.query(sql, down.isTop.params + down.anchor.params + down.isTop.params);
    qint64 leaves = 0;
    for (int r = 0; r < rs.recordCount(); ++r)
        if ((leaves += above.value(rs.valueAt(r, 0).toInt(), 1)) > limit)
            return true;
    return false;
}

QString ItemTree::leafFlag() const
{
    return m_kind == Kind::Detailed ? QStringLiteral("CASE WHEN coalesce(Detail, 0) <> 0 THEN 1 ELSE 0 END")
                                    : QStringLiteral("1");
}

ItemTree::LookedLevel ItemTree::levelBelow(db::Connection& connection, const QVector<int>& parents, qint64 most,
                                           const QSet<int>& tops) const
{
    const core::SqlCondition below = core::SqlCondition::inValues(connection.engine(), QStringLiteral("PreItem"),
                                                                  QVariantList(parents.cbegin(), parents.cend()));
    LookedLevel level;
    const db::RowSet rs = connection.query(
        QStringLiteral("SELECT ID, PreItem, %1 FROM %2 WHERE %3 LIMIT %4").arg(leafFlag(), m_sqlName, below.sql).arg(most + 1),
        below.params);
    if (rs.recordCount() > most) {
        // Too many to take in: counted through the index.
        const db::RowSet count =
            connection.query(QStringLiteral("SELECT count(*), sum(%1), count(DISTINCT PreItem) FROM %2 WHERE %3")
                                 .arg(leafFlag(), m_sqlName, below.sql),
                             below.params);
        level.rows = count.valueAt(0, 0).toLongLong();
        level.leaves = count.valueAt(0, 1).toLongLong();
        level.withRows = count.valueAt(0, 2).toLongLong();
        return level;
    }
    level.taken = true;
    level.rows = rs.recordCount();
    QSet<int> withRows;
    for (int r = 0; r < rs.recordCount(); ++r) {
        const int id = rs.valueAt(r, 0).toInt();
        const bool leaf = rs.valueAt(r, 2).toInt() != 0;
        level.leaves += leaf ? 1 : 0;
        withRows.insert(rs.valueAt(r, 1).toInt());
        // A top's rows count from its own start; goods and indicators end in their leaves.
        if (!tops.contains(id) && !(m_kind == Kind::Detailed && leaf))
            level.groups << id;
    }
    level.withRows = withRows.size();
    return level;
}

ItemTree::Look ItemTree::lookDown(db::Connection& connection, const QVector<int>& tops, qint64 limit) const
{
    Look look;
    if (tops.isEmpty())
        return look;
    const bool detailed = m_kind == Kind::Detailed;
    const QSet<int> isTop(tops.cbegin(), tops.cend());
    // The first level, counted for each top through the index by parent.
    LookedLevel level;
    const core::SqlCondition first =
        core::SqlCondition::inValues(connection.engine(), QStringLiteral("PreItem"), QVariantList(tops.cbegin(), tops.cend()));
    const db::RowSet counts =
        connection.query(QStringLiteral("SELECT PreItem, count(*), sum(%1) FROM %2 WHERE %3 GROUP BY PreItem")
                             .arg(leafFlag(), m_sqlName, first.sql),
                         first.params);
    for (int r = 0; r < counts.recordCount(); ++r) {
        look.firstLevel.insert(counts.valueAt(r, 0).toInt(), counts.valueAt(r, 1).toLongLong());
        level.rows += counts.valueAt(r, 1).toLongLong();
        level.leaves += counts.valueAt(r, 2).toLongLong();
    }
    // Level by level: a dimension's row holds a leaf at least, apart from the others of its level,
    // and a row of the level before with no rows below is one; goods and indicators count their
    // rows with Detail set.
    qint64 settled = 0; // leaves surely at the levels before
    qint64 before = 0;  // the rows of the level before
    qint64 budget = kMostLookedAtRows;
    for (int depth = 0; depth < kLookedAtLevels; ++depth) {
        if (depth > 0 || level.rows <= budget)
            level = levelBelow(connection, depth == 0 ? tops : level.groups, budget, isTop);
        if (!detailed && depth > 0)
            settled += before - level.withRows;
        look.leastLeaves = std::max(look.leastLeaves, settled + (detailed ? level.leaves : level.rows));
        if (!level.taken || look.leastLeaves > limit || level.groups.isEmpty())
            break;
        if (detailed)
            settled += level.leaves;
        before = level.rows;
        budget -= level.rows;
    }
    return look;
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
