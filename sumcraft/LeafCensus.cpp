#include "sumcraft/LeafCensus.h"

#include "core/SqlCondition.h"
#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/db/RowSet.h"
#include "sumcraft/IndexLookups.h"
#include "sumcraft/TreeJoins.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace qm::sumcraft {

namespace {

constexpr int kMostLevels = ItemTree::kMostLevels;
// A level of few rows is gone below on a server many levels a statement, each level otherwise a
// round trip of its own; a statement that would bring back more is left.
constexpr qsizetype kNarrow = 256;
constexpr int kJumpLevels = 128;
constexpr qint64 kJumpRows = 4'096;
// The children of a row that goes on as a chain does, brought back beside a level counted.
constexpr qint64 kFewChildren = 4;
// A level counted by joining through more rows, or more levels, than these costs what the trees'
// own read does (and a statement joins a bounded number of tables): the groups above it are left
// uncounted.
constexpr qint64 kMostJoined = 5'000'000;
constexpr int kMostJoinedLevels = 16;
// The rows of the levels counted from which a server counts the next level from its parents'
// range rather than by looking each parent's children up.
constexpr qint64 kRangeBelowRows = 1'000;
// The rows of the levels counted from which one group's next levels are counted by their IDs'
// ranges alone.
constexpr qint64 kCountedByRange = 20'000;

// A row whose children a step counts: a group itself (no row) or a row brought back.
struct Anchor {
    int id = 0;
    int region = 0;
    int row = -1;
};

struct Row {
    int id = 0;
    int parent = -1; // its parent's row; none below a group
    int region = 0;
    int level = 0;
    bool goneBelow = false;
    bool hasChildren = false;
    qint64 below = 0;
};

// A group's own rows.
struct Region {
    qint64 rows = 0;
    qint64 leaves = 0; // its own, those of the groups among its rows apart
    int depth = 0;
    int wholeLevels = kMostLevels + 1;   // the levels brought back whole
    bool cut = false;                    // not counted to the foot
    QVector<std::pair<int, int>> groups; // the groups with rows of their own among its rows, at their levels
};

// The counts of one level below an anchor.
struct Next {
    qint64 rows = 0;
    qint64 leaves = 0;       // rows with Detail set (goods and indicators)
    qint64 withChildren = 0; // rows of the level above with children
    qint64 lowest = 0;       // the IDs of its rows lie between these
    qint64 highest = 0;
};

// Rows brought back whose next levels are counted, not brought back: each next level counted by
// joining it on the levels above it, back to these anchors.
struct Counted {
    QVector<Anchor> anchors;
    QHash<int, int> byId;                      // the anchors' places, by ID
    int level = 0;                             // the last level counted
    int levels = 0;                            // the levels counted below the anchors
    QHash<int, qint64> lastRows;               // by anchor: the rows of the last level
    QHash<int, qint64> groupsAtLast;           // by anchor: the groups with rows of their own at the last level
    QVector<std::pair<qint64, qint64>> ranges; // the IDs of the last level lie in these
    qint64 lastLeaves = 0;                     // the rows of the last level with Detail set
    qint64 joined = 0;                         // the rows of the levels counted, each looked up by a join through them
    bool byRange = false;                      // counted by its IDs' ranges alone, no more by anchor
};

// A group with rows of its own not yet met among the rows brought back, and the rows above it
// as far as looked up.
struct Unplaced {
    QVector<int> above;      // its parent, the parent's parent...
    QVector<bool> goneBelow; // of above[0], above[1]... as far as their rows were read
    bool ended = false;      // a root, or a group or leaf of goods, was met going up
};

// The ranges of IDs a level's rows lie in, each anchor's rows in one, merged into a few: the
// nearest ones first, so that a range holds as few other rows as may be.
constexpr qsizetype kMostRanges = 8;

QVector<std::pair<qint64, qint64>> fewRanges(QVector<std::pair<qint64, qint64>> ranges)
{
    std::sort(ranges.begin(), ranges.end());
    QVector<std::pair<qint64, qint64>> merged;
    for (const auto& r : std::as_const(ranges)) {
        if (!merged.isEmpty() && r.first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, r.second);
        else
            merged << r;
    }
    while (merged.size() > kMostRanges) {
        qsizetype nearest = 0;
        for (qsizetype i = 1; i + 1 < merged.size(); ++i)
            if (merged.at(i + 1).first - merged.at(i).second < merged.at(nearest + 1).first - merged.at(nearest).second)
                nearest = i;
        merged[nearest].second = merged.at(nearest + 1).second;
        merged.remove(nearest + 1);
    }
    return merged;
}

// `column` in one of the ranges.
core::SqlCondition rangesOf(const QString& column, const QVector<std::pair<qint64, qint64>>& ranges)
{
    QStringList any;
    QVariantList params;
    for (const auto& [from, to] : ranges) {
        any << QStringLiteral("%1 BETWEEN ? AND ?").arg(column);
        params << from << to;
    }
    return {u'(' + any.join(QStringLiteral(" OR ")) + u')', params};
}

QVariantList idsOf(const QVector<Anchor>& anchors)
{
    QVariantList ids;
    ids.reserve(anchors.size());
    for (const Anchor& a : anchors)
        ids << a.id;
    return ids;
}

// One count, from the groups down.
class Counting {
public:
    Counting(db::Connection& connection, ItemTree::Kind kind, const QString& table, qint64 budget, const QVector<int>& groups);
    QHash<int, LeafCensus::Group> run();

private:
    void stepFront();
    // Brings back the children of the front, and as many levels below as `levels`, in one
    // statement, unless they are more than `most`.
    bool broughtBack(const core::SqlCondition& below, int levels, qint64 most);
    void countChildren(const core::SqlCondition& below);
    // The children `below` finds, counted by parent.
    QHash<int, Next> childrenOf(const core::SqlCondition& below);
    void takeRows(const db::RowSet& rs, int levels, const QVector<Anchor>& from);
    void takeRow(int id, int parentRow, int region, int level, bool detailLeaf);
    void countInstead(const QVector<Anchor>& anchors, const QHash<int, Next>& next);
    bool advance(Counted& counted);
    // The next level of a group's level counted by its IDs' ranges: whether there are more, nothing
    // when the level is not counted so.
    std::optional<bool> advanceByRange(Counted& counted);
    QHash<int, Next> nextLevel(const Counted& counted, bool fromRange);
    void placeGroups(Counted& counted);
    void lookUp(int levels);
    QHash<int, LeafCensus::Group> totals();

    // A statement that looks rows up below each of its rows (IndexLookups) when `byIndex`.
    db::RowSet query(const QString& sql, const QVariantList& params, bool byIndex = false);
    QString leaf(const QString& alias) const;
    core::SqlCondition isGroup(const QString& alias) const;
    core::SqlCondition goneBelow(const QString& alias) const;

    db::Connection& m_connection;
    db::Engine m_engine;
    bool m_detailed;
    QString m_table;
    qint64 m_budget;
    QVector<int> m_groups;
    QVariantList m_groupIds;
    QHash<int, Region> m_regions; // by group
    QSet<int> m_withRows;         // the groups with rows of their own
    std::vector<Row> m_rows;
    QVector<Anchor> m_front;     // the rows whose children are brought back next
    int m_level = 0;             // the front's
    qsizetype m_width = kNarrow; // the front's rows a step before
    int m_jumpFrom = 0;          // the level from which the front may be gone down many levels at once
    std::vector<Counted> m_counted;
    QHash<int, Unplaced> m_unplaced;
    bool m_lookingUp = false;
};

Counting::Counting(db::Connection& connection, ItemTree::Kind kind, const QString& table, qint64 budget,
                   const QVector<int>& groups)
    : m_connection(connection),
      m_engine(connection.engine()),
      m_detailed(kind == ItemTree::Kind::Detailed),
      m_table(table),
      m_budget(budget)
{
    for (const int g : groups)
        if (!m_regions.contains(g)) {
            m_groups << g;
            m_groupIds << g;
            m_regions.insert(g, {});
            m_front << Anchor{g, g, -1};
        }
}

db::RowSet Counting::query(const QString& sql, const QVariantList& params, bool byIndex)
{
    std::optional<IndexLookups> lookups;
    if (byIndex)
        lookups.emplace(m_connection);
    return m_connection.query(sql, params);
}

QString Counting::leaf(const QString& alias) const
{
    return m_detailed ? QStringLiteral("CASE WHEN coalesce(%1.Detail, 0) <> 0 THEN 1 ELSE 0 END").arg(alias)
                      : QStringLiteral("0");
}

core::SqlCondition Counting::isGroup(const QString& alias) const
{
    return core::SqlCondition::inValues(m_engine, alias + QStringLiteral(".ID"), m_groupIds);
}

core::SqlCondition Counting::goneBelow(const QString& alias) const
{
    const core::SqlCondition group = isGroup(alias);
    core::SqlCondition below{QStringLiteral("NOT (%1)").arg(group.sql), group.params};
    if (m_detailed)
        below &= {QStringLiteral("coalesce(%1.Detail, 0) = 0").arg(alias), {}};
    return below;
}

QHash<int, LeafCensus::Group> Counting::run()
{
    while (!m_front.isEmpty() || !m_counted.empty()) {
        if (!m_front.isEmpty())
            stepFront();
        for (size_t i = 0; i < m_counted.size();) {
            if (advance(m_counted[i]))
                ++i;
            else
                m_counted.erase(m_counted.begin() + qsizetype(i));
        }
    }
    return totals();
}

void Counting::stepFront()
{
    const core::SqlCondition below = core::SqlCondition::inValues(m_engine, QStringLiteral("c.PreItem"), idsOf(m_front));
    // A narrow level that stays narrow (a chain, as a rule) is brought back at once, on a server
    // many levels a statement; a wider one is counted first, so that the rows of a level too wide
    // to bring back are not brought back in vain.
    const bool narrow = m_front.size() <= kNarrow && m_front.size() <= m_width;
    m_width = m_front.size();
    const qint64 most = std::min(m_budget, kJumpRows);
    if (narrow && most > 0) {
        // Many levels at once only beyond the reach of one that brought back too many.
        if (m_engine == db::Engine::Postgresql && m_level < kMostLevels && m_level >= m_jumpFrom) {
            const int levels = std::min(kJumpLevels, kMostLevels + 1 - m_level);
            if (broughtBack(below, levels, most))
                return;
            m_jumpFrom = m_level + levels;
        }
        if (broughtBack(below, 1, most))
            return;
    }
    countChildren(below);
}

bool Counting::broughtBack(const core::SqlCondition& below, int levels, qint64 most)
{
    QString sql;
    QVariantList params;
    if (levels == 1) {
        sql = QStringLiteral("SELECT c.ID, c.PreItem, %1, 1 FROM %2 c WHERE %3 LIMIT %4")
                  .arg(leaf(QStringLiteral("c")), m_table, below.sql)
                  .arg(most + 1);
        params = below.params;
    } else {
        const core::SqlCondition group = isGroup(QStringLiteral("c"));
        const QString stop = QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(group.sql);
        sql = QStringLiteral("WITH RECURSIVE D(ID, PreItem, Leaf, Stop, Lvl) AS (SELECT c.ID, c.PreItem, %2, %3, 1 FROM %1 c "
                             "WHERE %4 UNION ALL SELECT c.ID, c.PreItem, %2, %3, b.Lvl + 1 FROM D b %5 "
                             "WHERE b.Stop = 0 AND b.Leaf = 0 AND b.Lvl < %6) SELECT ID, PreItem, Leaf, Lvl FROM D LIMIT %7")
                  .arg(m_table, leaf(QStringLiteral("c")), stop, below.sql,
                       TreeJoins::children(m_engine, m_table, QStringLiteral("b"), QStringLiteral("c")))
                  .arg(levels)
                  .arg(most + 1);
        params = group.params + below.params + group.params;
    }
    const db::RowSet rs = query(sql, params, levels > 1);
    if (rs.recordCount() > most)
        return false;
    const QVector<Anchor> front = std::exchange(m_front, {});
    takeRows(rs, levels, front);
    return true;
}

void Counting::countChildren(const core::SqlCondition& below)
{
    // Each row's children counted: brought back when they all may be, else those of the rows with
    // few (a chain goes on) as far as they may be, the others' next levels counted.
    const QHash<int, Next> next = childrenOf(below);
    const QVector<Anchor> front = std::exchange(m_front, {});
    QVector<Anchor> parents;
    for (const Anchor& a : front) {
        if (next.contains(a.id)) {
            parents << a;
            if (m_level == 0)
                m_withRows.insert(a.id);
        } else if (a.row >= 0 && !m_detailed) {
            m_regions[a.region].leaves += 1; // no children: a leaf where it stands
        }
    }
    std::stable_sort(parents.begin(), parents.end(),
                     [&](const Anchor& a, const Anchor& b) { return next.value(a.id).rows < next.value(b.id).rows; });
    qint64 all = 0;
    for (const Next& n : std::as_const(next))
        all += n.rows;
    QVector<Anchor> taken;
    QVector<Anchor> counted;
    qint64 rows = 0;
    for (const Anchor& a : std::as_const(parents)) {
        const qint64 children = next.value(a.id).rows;
        if (counted.isEmpty() && rows + children <= m_budget && (all <= m_budget || children <= kFewChildren)) {
            rows += children;
            taken << a;
        } else {
            counted << a;
        }
    }
    const int level = m_level;
    if (!counted.isEmpty())
        countInstead(counted, next);
    if (!taken.isEmpty()) {
        const core::SqlCondition some = core::SqlCondition::inValues(m_engine, QStringLiteral("c.PreItem"), idsOf(taken));
        takeRows(query(QStringLiteral("SELECT c.ID, c.PreItem, %1, 1 FROM %2 c WHERE %3")
                           .arg(leaf(QStringLiteral("c")), m_table, some.sql),
                       some.params),
                 1, taken);
    } else {
        m_level = level + 1;
    }
}

QHash<int, Next> Counting::childrenOf(const core::SqlCondition& below)
{
    const db::RowSet rs =
        query(QStringLiteral("SELECT c.PreItem, count(*), sum(%1), min(c.ID), max(c.ID) FROM %2 c WHERE %3 GROUP BY c.PreItem")
                  .arg(leaf(QStringLiteral("c")), m_table, below.sql),
              below.params);
    QHash<int, Next> next;
    for (int r = 0; r < rs.recordCount(); ++r)
        next.insert(rs.valueAt(r, 0).toInt(), {rs.valueAt(r, 1).toLongLong(), qint64(db::RowSet::toNumber(rs.valueAt(r, 2))), 0,
                                               rs.valueAt(r, 3).toLongLong(), rs.valueAt(r, 4).toLongLong()});
    return next;
}

void Counting::takeRows(const db::RowSet& rs, int levels, const QVector<Anchor>& from)
{
    QHash<int, int> fromAt;
    for (qsizetype i = 0; i < from.size(); ++i)
        fromAt.insert(from.at(i).id, int(i));
    // Level by level, each row after its parent.
    std::vector<int> order(size_t(rs.recordCount()));
    for (int r = 0; r < rs.recordCount(); ++r)
        order[size_t(r)] = r;
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return rs.valueAt(a, 3).toInt() < rs.valueAt(b, 3).toInt(); });
    // Whether a group has rows of its own is told by the first level, which holds its children.
    if (m_level == 0)
        for (const int r : order)
            if (rs.valueAt(r, 3).toInt() == 1)
                m_withRows.insert(rs.valueAt(r, 1).toInt());
    QHash<int, int> rowAt; // this statement's rows gone below, by ID
    const size_t first = m_rows.size();
    for (const int r : order) {
        const int id = rs.valueAt(r, 0).toInt();
        const int parent = rs.valueAt(r, 1).toInt();
        const int level = rs.valueAt(r, 3).toInt();
        int parentRow = -1;
        int region = 0;
        if (level == 1) {
            const Anchor& a = from.at(fromAt.value(parent));
            parentRow = a.row;
            region = a.region;
        } else if (const auto above = rowAt.constFind(parent); above != rowAt.cend()) {
            parentRow = *above;
            region = m_rows[size_t(parentRow)].region;
        } else {
            continue; // never given: a statement goes below the rows it gives alone
        }
        if (parentRow >= 0)
            m_rows[size_t(parentRow)].hasChildren = true;
        takeRow(id, parentRow, region, m_level + level, db::RowSet::toNumber(rs.valueAt(r, 2)) != 0);
        if (m_rows.back().goneBelow)
            rowAt.insert(id, int(m_rows.size() - 1));
    }
    m_budget -= qint64(m_rows.size() - first);
    // A dimension's row without children is a leaf; the last level's rows are the next front.
    for (const Anchor& a : from)
        if (a.row >= 0 && !m_detailed && !m_rows[size_t(a.row)].hasChildren)
            m_regions[a.region].leaves += 1;
    m_level += levels;
    for (size_t i = first; i < m_rows.size(); ++i) {
        const Row& row = m_rows[i];
        if (!row.goneBelow)
            continue;
        if (row.level == m_level)
            m_front << Anchor{row.id, row.region, int(i)};
        else if (!m_detailed && !row.hasChildren)
            m_regions[row.region].leaves += 1;
    }
}

void Counting::takeRow(int id, int parentRow, int region, int level, bool detailLeaf)
{
    Region& r = m_regions[region];
    r.rows += 1;
    r.depth = std::max(r.depth, level);
    Row row{id, parentRow, region, level};
    if (m_regions.contains(id)) {
        // Another group, read from its own start: its leaves count through it, a dimension's
        // group without rows of its own being a leaf where it stands. The group itself: a loop.
        if (m_withRows.contains(id) || id == region) {
            r.groups.push_back({id, level});
            m_unplaced.remove(id);
        } else if (!m_detailed) {
            r.leaves += 1;
        }
    } else if (m_detailed && detailLeaf) {
        r.leaves += 1;
    } else {
        row.goneBelow = level <= kMostLevels;
    }
    m_rows.push_back(row);
}

void Counting::countInstead(const QVector<Anchor>& anchors, const QHash<int, Next>& next)
{
    Counted counted;
    counted.anchors = anchors;
    counted.level = m_level + 1;
    counted.levels = 1;
    for (qsizetype i = 0; i < anchors.size(); ++i) {
        const Anchor& a = anchors.at(i);
        const Next n = next.value(a.id);
        counted.byId.insert(a.id, int(i));
        counted.lastRows.insert(a.id, n.rows);
        counted.joined += n.rows;
        counted.ranges.push_back({n.lowest, n.highest});
        counted.lastLeaves += n.leaves;
        Region& r = m_regions[a.region];
        r.rows += n.rows;
        r.depth = std::max(r.depth, counted.level);
        r.leaves += n.leaves;
        r.wholeLevels = std::min(r.wholeLevels, m_level);
        if (a.row >= 0)
            m_rows[size_t(a.row)].below += n.rows;
    }
    // Rows below the deepest level a walk goes are listed, never gone below.
    if (counted.level > kMostLevels)
        return;
    counted.ranges = fewRanges(std::move(counted.ranges));
    placeGroups(counted);
    m_counted.push_back(std::move(counted));
}

bool Counting::advance(Counted& counted)
{
    if (const std::optional<bool> more = advanceByRange(counted))
        return *more;
    if (counted.joined > kMostJoined || counted.levels >= kMostJoinedLevels) {
        for (const Anchor& a : std::as_const(counted.anchors))
            m_regions[a.region].cut = true;
        return false;
    }
    // The rows below the last level have their parents among its IDs' range: counted from there
    // and joined up to the anchors (none at all, as a rule, below a level written at once), or
    // joined down through the levels counted, each row of the last level looked up. A server
    // scans a range many times faster than it looks rows up, at worst its table: it counts from
    // the range below a level of many rows. SQLite looks rows up as fast as it counts a range's:
    // it counts the rows there first, and counts from there when they are the fewer.
    bool fromRange = counted.joined >= kRangeBelowRows;
    qint64 there = 1;
    if (m_engine == db::Engine::Sqlite) {
        const qint64 most = counted.joined / counted.levels;
        const core::SqlCondition inRanges = rangesOf(QStringLiteral("PreItem"), counted.ranges);
        there = query(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM %1 WHERE %2 LIMIT %3) x")
                          .arg(m_table, inRanges.sql)
                          .arg(most + 1),
                      inRanges.params)
                    .valueAt(0, 0)
                    .toLongLong();
        fromRange = there <= most;
    }
    const QHash<int, Next> next = there == 0 ? QHash<int, Next>() : nextLevel(counted, fromRange);
    // A dimension's row of the last level without children is a leaf, the groups aside.
    qint64 rows = 0;
    QVector<std::pair<qint64, qint64>> ranges;
    counted.lastLeaves = 0;
    for (const Anchor& a : std::as_const(counted.anchors)) {
        const Next n = next.value(a.id);
        counted.lastLeaves += n.leaves;
        if (!m_detailed)
            m_regions[a.region].leaves += counted.lastRows.value(a.id) - n.withChildren - counted.groupsAtLast.value(a.id);
        counted.lastRows.insert(a.id, n.rows);
        if (n.rows == 0)
            continue;
        rows += n.rows;
        ranges.push_back({n.lowest, n.highest});
        Region& r = m_regions[a.region];
        r.rows += n.rows;
        r.depth = std::max(r.depth, counted.level + 1);
        r.leaves += n.leaves;
        if (a.row >= 0)
            m_rows[size_t(a.row)].below += n.rows;
    }
    if (rows == 0)
        return false;
    counted.level += 1;
    counted.levels += 1;
    counted.joined += rows;
    counted.ranges = fewRanges(std::move(ranges));
    if (counted.level > kMostLevels)
        return false;
    placeGroups(counted);
    return true;
}

std::optional<bool> Counting::advanceByRange(Counted& counted)
{
    // One group's level of many rows whose IDs' ranges hold its rows alone: every row whose parent
    // lies there is a row of the next level, counted through the index by parent at once, without
    // telling the rows apart by anchor, and so the levels below. Its rows with children are told
    // apart only when the next level is the fewer: else as many as may have them count as such.
    const int region = counted.anchors.front().region;
    const bool one =
        std::all_of(counted.anchors.cbegin(), counted.anchors.cend(), [&](const Anchor& a) { return a.region == region; });
    qint64 last = 0;
    qint64 groups = 0;
    for (const qint64 rows : std::as_const(counted.lastRows))
        last += rows;
    for (const qint64 g : std::as_const(counted.groupsAtLast))
        groups += g;
    Region& r = m_regions[region];
    if (!counted.byRange && (!one || counted.joined < kCountedByRange))
        return std::nullopt;
    // Ranges as wide as the level's rows hold them alone, as they do for a level written at once.
    qint64 width = 0;
    for (const auto& [from, to] : std::as_const(counted.ranges))
        width += to - from + 1;
    const core::SqlCondition ids = rangesOf(QStringLiteral("ID"), counted.ranges);
    const bool alone = groups == 0 && counted.lastLeaves == 0
                       && (width == last
                           || query(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(m_table, ids.sql), ids.params)
                                      .valueAt(0, 0)
                                      .toLongLong()
                                  == last);
    if (!alone) {
        if (!counted.byRange)
            return std::nullopt;
        r.cut = true;
        return false;
    }
    counted.byRange = true;
    r.wholeLevels = 0; // its rows below a row no more told
    const core::SqlCondition below = rangesOf(QStringLiteral("c.PreItem"), counted.ranges);
    const db::RowSet rs = query(QStringLiteral("SELECT count(*), sum(%1), min(c.ID), max(c.ID) FROM %2 c WHERE %3")
                                    .arg(leaf(QStringLiteral("c")), m_table, below.sql),
                                below.params);
    const qint64 rows = rs.valueAt(0, 0).toLongLong();
    qint64 withChildren = std::min(last, rows);
    if (rows > 0 && rows <= last)
        withChildren =
            query(QStringLiteral("SELECT count(DISTINCT c.PreItem) FROM %1 c WHERE %2").arg(m_table, below.sql), below.params)
                .valueAt(0, 0)
                .toLongLong();
    if (!m_detailed)
        r.leaves += last - withChildren;
    if (rows == 0)
        return false;
    r.rows += rows;
    r.depth = std::max(r.depth, counted.level + 1);
    counted.lastLeaves = qint64(db::RowSet::toNumber(rs.valueAt(0, 1)));
    r.leaves += counted.lastLeaves;
    counted.level += 1;
    counted.levels += 1;
    counted.joined += rows;
    counted.lastRows.clear();
    counted.lastRows.insert(counted.anchors.front().id, rows);
    counted.ranges = {{rs.valueAt(0, 2).toLongLong(), rs.valueAt(0, 3).toLongLong()}};
    if (counted.level > kMostLevels)
        return false;
    placeGroups(counted);
    return true;
}

QHash<int, Next> Counting::nextLevel(const Counted& counted, bool fromRange)
{
    // The rows l1 ... l<levels> of the levels counted, each gone below, and c the next level's:
    // from the rows whose parents lie in the last level's IDs' range, added up by parent and
    // joined up to the anchors; or looked up below each row of the last level, a server adding up
    // each one's as it looks them up.
    const auto alias = [](int i) { return QStringLiteral("l%1").arg(i); };
    const QString last = alias(counted.levels);
    const QString leaves = leaf(QStringLiteral("c"));
    const bool server = m_engine == db::Engine::Postgresql;
    QString from;
    QVariantList params;
    core::SqlCondition where;
    QString sums = QStringLiteral("sum(k.n), sum(k.leaves), count(*), min(k.lo), max(k.hi)");
    if (fromRange) {
        // A server joins them as its planner sees fit; SQLite looks each parent up by its key.
        const core::SqlCondition inRanges = rangesOf(QStringLiteral("c.PreItem"), counted.ranges);
        from = QStringLiteral("(SELECT c.PreItem, count(*) AS n, sum(%1) AS leaves, min(c.ID) AS lo, max(c.ID) AS hi FROM %2 c "
                              "WHERE %3 GROUP BY c.PreItem) k")
                   .arg(leaves, m_table, inRanges.sql);
        params = inRanges.params;
        const QString join =
            server ? QStringLiteral(" INNER JOIN %1 %2 ON %2.ID = %3") : QStringLiteral(" CROSS JOIN %1 %2 ON %2.ID = %3");
        from += join.arg(m_table, last, QStringLiteral("k.PreItem"));
        for (int i = counted.levels - 1; i >= 1; --i)
            from += join.arg(m_table, alias(i), alias(i + 1) + QStringLiteral(".PreItem"));
    } else {
        from = QStringLiteral("%1 l1").arg(m_table);
        for (int i = 2; i <= counted.levels; ++i)
            from += u' ' + TreeJoins::children(m_engine, m_table, alias(i - 1), alias(i));
        if (server) {
            from +=
                QStringLiteral(" CROSS JOIN LATERAL (SELECT count(*) AS n, sum(%1) AS leaves, min(c.ID) AS lo, max(c.ID) AS hi "
                               "FROM %2 c WHERE c.PreItem = %3.ID) k")
                    .arg(leaves, m_table, last);
            where &= {QStringLiteral("k.n > 0"), {}};
        } else {
            from += u' ' + TreeJoins::children(m_engine, m_table, last, QStringLiteral("c"));
            sums = QStringLiteral("count(*), sum(%1), count(DISTINCT c.PreItem), min(c.ID), max(c.ID)").arg(leaves);
        }
    }
    where &= core::SqlCondition::inValues(m_engine, QStringLiteral("l1.PreItem"), idsOf(counted.anchors));
    for (int i = 1; i <= counted.levels; ++i)
        where &= goneBelow(alias(i));
    const db::RowSet rs =
        query(QStringLiteral("SELECT l1.PreItem, %1 FROM %2 WHERE %3 GROUP BY l1.PreItem").arg(sums, from, where.sql),
              params + where.params, !fromRange);
    QHash<int, Next> next;
    for (int r = 0; r < rs.recordCount(); ++r)
        next.insert(rs.valueAt(r, 0).toInt(),
                    {qint64(db::RowSet::toNumber(rs.valueAt(r, 1))), qint64(db::RowSet::toNumber(rs.valueAt(r, 2))),
                     rs.valueAt(r, 3).toLongLong(), rs.valueAt(r, 4).toLongLong(), rs.valueAt(r, 5).toLongLong()});
    return next;
}

void Counting::placeGroups(Counted& counted)
{
    // The groups with rows of their own not met among the rows brought back may lie among those
    // counted: a look up from each, a level a statement, finds the anchor they lie below.
    if (!m_lookingUp) {
        m_lookingUp = true;
        for (const int g : std::as_const(m_groups))
            if (m_withRows.contains(g))
                m_unplaced.insert(g, {});
        for (const Region& r : std::as_const(m_regions))
            for (const auto& [g, level] : r.groups)
                m_unplaced.remove(g);
    }
    lookUp(counted.levels);
    counted.groupsAtLast.clear();
    for (auto it = m_unplaced.begin(); it != m_unplaced.end();) {
        const Unplaced& u = *it;
        const qsizetype j = counted.levels;
        const bool below = u.above.size() >= j && u.goneBelow.size() >= j - 1
                           && std::all_of(u.goneBelow.cbegin(), u.goneBelow.cbegin() + (j - 1), [](bool b) { return b; });
        const auto anchor = below ? counted.byId.constFind(u.above.at(j - 1)) : counted.byId.cend();
        if (anchor == counted.byId.cend()) {
            ++it;
            continue;
        }
        const Anchor& a = counted.anchors.at(*anchor);
        m_regions[a.region].groups.push_back({it.key(), counted.level});
        counted.groupsAtLast[a.id] += 1;
        it = m_unplaced.erase(it);
    }
}

void Counting::lookUp(int levels)
{
    while (true) {
        QVariantList tips;
        for (auto it = m_unplaced.cbegin(); it != m_unplaced.cend(); ++it)
            if (!it->ended && it->above.size() < levels)
                tips << (it->above.isEmpty() ? it.key() : it->above.back());
        if (tips.isEmpty())
            return;
        const core::SqlCondition at = core::SqlCondition::inValues(m_engine, QStringLiteral("c.ID"), tips);
        const core::SqlCondition below = goneBelow(QStringLiteral("c"));
        const db::RowSet rs = query(QStringLiteral("SELECT c.ID, c.PreItem, CASE WHEN %1 THEN 1 ELSE 0 END FROM %2 c WHERE %3")
                                        .arg(below.sql, m_table, at.sql),
                                    below.params + at.params);
        QHash<int, std::pair<int, bool>> rows;
        for (int r = 0; r < rs.recordCount(); ++r)
            rows.insert(rs.valueAt(r, 0).toInt(), {rs.valueAt(r, 1).toInt(), rs.valueAt(r, 2).toInt() != 0});
        for (auto it = m_unplaced.begin(); it != m_unplaced.end(); ++it) {
            Unplaced& u = *it;
            if (u.ended || u.above.size() >= levels)
                continue;
            const auto row = rows.constFind(u.above.isEmpty() ? it.key() : u.above.back());
            if (!u.above.isEmpty())
                u.goneBelow << (row != rows.cend() && row->second);
            // Beyond a root, a group or a leaf of goods no anchor lies above it.
            if (row == rows.cend() || row->first == 0 || (!u.goneBelow.isEmpty() && !u.goneBelow.back())) {
                u.ended = true;
                continue;
            }
            u.above << row->first;
        }
    }
}

QHash<int, LeafCensus::Group> Counting::totals()
{
    for (size_t i = m_rows.size(); i-- > 0;)
        if (const Row& row = m_rows[i]; row.parent >= 0)
            m_rows[size_t(row.parent)].below += 1 + row.below;
    // Each group's leaves and depth through the groups among its rows, a group met again while its
    // own count is under way being a loop.
    struct Total {
        qint64 leaves = 0;
        int depth = 0;
        bool known = true;
    };
    struct Pending {
        int group;
        qsizetype next = 0;
    };
    QHash<int, Total> totals;
    QHash<int, int> open; // by group, its place on the stack
    QSet<int> looped;
    for (const int top : std::as_const(m_groups)) {
        if (totals.contains(top))
            continue;
        std::vector<Pending> stack{{top}};
        open.insert(top, 0);
        while (!stack.empty()) {
            Pending& p = stack.back();
            const Region& r = m_regions[p.group];
            if (p.next < r.groups.size()) {
                const int g = r.groups.at(p.next++).first;
                if (const auto on = open.constFind(g); on != open.cend()) {
                    for (size_t s = size_t(*on); s < stack.size(); ++s)
                        looped.insert(stack[s].group);
                } else if (!totals.contains(g)) {
                    open.insert(g, int(stack.size()));
                    stack.push_back({g});
                }
                continue;
            }
            Total t{r.leaves, r.depth, !r.cut && !looped.contains(p.group)};
            for (const auto& [g, level] : r.groups) {
                const auto below = totals.constFind(g);
                if (below == totals.cend()) {
                    t.known = false;
                    continue;
                }
                t.leaves += below->leaves;
                t.depth = std::max(t.depth, level + below->depth);
                t.known = t.known && below->known;
            }
            open.remove(p.group);
            totals.insert(p.group, t);
            stack.pop_back();
        }
    }
    QHash<int, LeafCensus::Group> out;
    for (const int g : std::as_const(m_groups)) {
        const Total t = totals.value(g);
        const Region& r = m_regions[g];
        out.insert(g, {t.known && t.depth <= kMostLevels ? t.leaves : 0, r.cut ? -1 : r.rows, {}});
    }
    for (const Row& row : m_rows) {
        const Region& r = m_regions[row.region];
        if (r.cut || row.level > r.wholeLevels)
            continue;
        QVector<QVector<LeafCensus::Below>>& levels = out[row.region].levels;
        if (levels.size() < row.level)
            levels.resize(row.level);
        levels[row.level - 1].push_back({row.id, row.below, row.goneBelow});
    }
    return out;
}

} // namespace

LeafCensus::LeafCensus(db::Connection& connection, ItemTree::Kind kind, QString sqlName, qint64 mostBroughtBack)
    : m_connection(connection), m_kind(kind), m_sqlName(std::move(sqlName)), m_mostBroughtBack(mostBroughtBack)
{
}

QHash<int, LeafCensus::Group> LeafCensus::count(const QVector<int>& groups) const
{
    return Counting(m_connection, m_kind, m_sqlName, m_mostBroughtBack, groups).run();
}

} // namespace qm::sumcraft
