#include "sumcraft/ItemResolver.h"

#include "core/CodeCondition.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"
#include "platform/log/EventLog.h"
#include "schema/DimensionColumns.h"
#include "sumcraft/CallBounds.h"
#include "sumcraft/FunErrors.h"

#include <QMap>

#include <algorithm>
#include <utility>

#include <malloc.h>

namespace qm::sumcraft {

namespace {

const QString kCashFlowKey = QStringLiteral("CASHRUN_ID");
// The rows of one part of a read ahead, as the count before the read tells them: read in some
// hundredths of a second, after which the server may take other messages.
constexpr qint64 kRowsAPart = 8'000;
const QString kProjectKey = QStringLiteral("XMHS_ID");
// A message that resolved more leaves leaves the heap in pieces the allocator would keep.
constexpr qint64 kTrimAfterLeaves = 100'000;

std::optional<QString> builtInColumn(const QString& name)
{
    if (name == QStringLiteral("现金流量核算"))
        return QStringLiteral("Cashrun_ID");
    if (name == QStringLiteral("项目核算"))
        return QStringLiteral("XMHS_ID");
    if (name == QStringLiteral("仓库核算"))
        return QStringLiteral("DBck_ID");
    return std::nullopt;
}

// Cash-flow names and projects always count as leaves.
bool alwaysLeaves(const QString& table)
{
    const QString key = table.toUpper();
    return key == kCashFlowKey || key == kProjectKey;
}

// An item's name right-trimmed, as names are looked up.
QString trimmedName(const QString& table)
{
    return table.toUpper() == kCashFlowKey ? QStringLiteral("rtrim(cashRunoffName)") : QStringLiteral("rtrim(Name)");
}

// The items of an item table, their IDs and trimmed names (Trimmed), where `condition` holds.
QString itemsWhere(db::Engine engine, const QString& table, const QString& condition)
{
    const bool cashFlow = table.toUpper() == kCashFlowKey;
    return QStringLiteral("SELECT %1 AS ID, %2 AS Trimmed FROM %3 WHERE %4")
        .arg(cashFlow ? QStringLiteral("cashRunoffID") : QStringLiteral("ID"), trimmedName(table),
             cashFlow ? QStringLiteral("cashrunoffName") : db::quoteIdentifier(engine, table), condition);
}

QVariantList listOf(const QStringList& texts)
{
    return QVariantList(texts.cbegin(), texts.cend());
}

QString resolvedKey(const QString& table, const QString& name)
{
    return table.toUpper() + QChar(0x1f) + name;
}

ItemTree dimensionTree(db::Engine engine, const QString& table)
{
    return ItemTree(ItemTree::Kind::Dimension, table, db::quoteIdentifier(engine, table));
}

// A group as the bound counts it: by its tree's kind, its table and its ID.
QString boundKey(ItemTree::Kind kind, const QString& table, int id)
{
    return (kind == ItemTree::Kind::Dimension ? u'D' : u'G') + resolvedKey(table, QString::number(id));
}

// The level below whose rows a group of more rows than a part is read, its first levels in one
// part and the rows below each row of that level in others: the level that makes the largest of
// those reads the smallest. None for a group that one part reads, or that no level makes smaller.
qsizetype splitLevel(const LeafCensus::Group& group)
{
    if (group.rows <= kRowsAPart)
        return 0;
    qsizetype best = 0;
    qint64 bestRows = group.rows;
    qint64 above = 0;
    for (qsizetype level = 1; level <= group.levels.size(); ++level) {
        above += group.levels.at(level - 1).size();
        qint64 largest = above;
        for (const LeafCensus::Below& b : group.levels.at(level - 1))
            largest = std::max(largest, b.rows);
        if (largest < bestRows) {
            best = level;
            bestRows = largest;
        }
    }
    return best;
}

} // namespace

std::optional<QString> ItemResolver::AuxColumnOf(const QString& name)
{
    if (const std::optional<QString> builtIn = builtInColumn(name))
        return builtIn;
    if (const auto known = m_auxColumns.constFind(name); known != m_auxColumns.cend())
        return *known;
    std::optional<QString> column;
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT Field FROM FZHS WHERE Name = ? ORDER BY ID"), {name});
    // Only a plain identifier may name a column.
    if (!rs.eof())
        if (const QString field = rs.text(QStringLiteral("Field")).trimmed(); schema::DimensionColumns::isValidField(field))
            column = field;
    m_auxColumns.insert(name, column);
    return column;
}

void ItemResolver::readColumnsAhead(const QStringList& names)
{
    QStringList asking;
    for (const QString& name : names)
        if (!name.isEmpty() && !builtInColumn(name) && !m_auxColumns.contains(name))
            asking << name;
    if (asking.isEmpty())
        return;
    try {
        // The registry holds a few rows: read whole, each name's first row counts, as its own
        // read takes it.
        const db::RowSet rs = m_connection.query(QStringLiteral("SELECT Name, Field FROM FZHS ORDER BY ID"));
        QHash<QString, QString> first;
        for (int r = 0; r < rs.recordCount(); ++r)
            if (const QString name = db::RowSet::toText(rs.valueAt(r, 0)); !first.contains(name))
                first.insert(name, db::RowSet::toText(rs.valueAt(r, 1)).trimmed());
        for (const QString& name : std::as_const(asking)) {
            const auto field = first.constFind(name);
            const bool valid = field != first.cend() && schema::DimensionColumns::isValidField(*field);
            m_auxColumns.insert(name, valid ? std::optional<QString>(*field) : std::nullopt);
        }
    } catch (const db::DbError&) {
        // the names' own reads meet the failure where a call needs them
    }
}

void ItemResolver::forgetAhead()
{
    m_auxColumns.clear();
    m_auxIds.clear();
    m_auxIdSets.clear();
    m_accountCodes.clear();
    m_ahead.clear();
    m_groupsAhead.clear();
    m_groups.clear();
    m_groupFailures.clear();
    m_counted.clear();
    // What a large message resolved goes back to the system, so that the server's memory stays
    // what one message needs however many came before.
    if (m_leaves > kTrimAfterLeaves)
        malloc_trim(0);
    m_leaves = 0;
}

void ItemResolver::countLeaves(const QString& key, qint64 leaves)
{
    qint64& known = m_counted[key];
    if (leaves <= known)
        return;
    if (leaves - known > CallBounds::kMostLeaves - m_leaves)
        throw CallBounds::TooManyLeaves();
    m_leaves += leaves - known;
    known = leaves;
}

void ItemResolver::readAhead(const QString& table, const QStringList& names)
{
    planAhead(table, names);
    while (readAheadPart()) {
    }
}

void ItemResolver::planAhead(const QString& table, const QStringList& names)
{
    if (!m_ahead.contains(table))
        m_ahead.insert(table, {{}, dimensionTree(m_connection.engine(), table), {}, {}});
    Ahead& ahead = m_ahead[table];
    QStringList asking;
    QSet<QString> asked;
    for (const QString& name : names)
        if (!m_auxIds.contains(resolvedKey(table, name)) && !ahead.matches.contains(name) && !asked.contains(name)) {
            asked.insert(name);
            asking << name;
        }
    QVector<int> groups;
    try {
        // The names, then the trees below those that name one item.
        readMatches(table, asking, ahead);
        if (alwaysLeaves(table))
            return;
        QSet<int> listed;
        for (const QString& name : std::as_const(asking))
            if (const QVector<int>& ids = ahead.matches[name]; ids.size() == 1 && !listed.contains(ids.front())) {
                listed.insert(ids.front());
                groups << ids.front();
            }
    } catch (const db::DbError&) {
        // the names' own reads meet the failure where a call needs them
        return;
    }
    plan(ahead, groups);
}

ItemResolver::Ahead& ItemResolver::groupsAhead(const QString& table)
{
    // `table` is one of the two trees (jxcPingZhong, sldgZHiBiao).
    if (!m_groupsAhead.contains(table))
        m_groupsAhead.insert(table, {{}, ItemTree(ItemTree::Kind::Detailed, table, table), {}, {}});
    return m_groupsAhead[table];
}

void ItemResolver::planGroupsAhead(const QString& table, const QStringList& names)
{
    Ahead& ahead = groupsAhead(table);
    QStringList asking;
    QSet<QString> asked;
    for (const QString& name : names)
        if (!ahead.matches.contains(name) && !asked.contains(name)) {
            asked.insert(name);
            asking << name;
        }
    QVector<int> groups;
    try {
        // A name's first item by code, as a period function takes it, is a group when its Detail
        // is false (not Null).
        for (const core::SqlCondition& part : core::SqlCondition::inLists(QStringLiteral("Name"), listOf(asking))) {
            const db::RowSet rs = m_connection.query(
                QStringLiteral("SELECT ID, Name, Detail FROM %1 WHERE %2 ORDER BY Code").arg(table, part.sql), part.params);
            for (int r = 0; r < rs.recordCount(); ++r) {
                const QString name = db::RowSet::toText(rs.valueAt(r, 1));
                if (ahead.matches.contains(name))
                    continue;
                const QVariant detail = rs.valueAt(r, 2);
                const bool group = !detail.isNull() && db::RowSet::toNumber(detail) == 0;
                ahead.matches.insert(name, group ? QVector<int>{rs.valueAt(r, 0).toInt()} : QVector<int>{});
                if (group && !groups.contains(rs.valueAt(r, 0).toInt()))
                    groups << rs.valueAt(r, 0).toInt();
            }
            for (const QVariant& name : part.params)
                if (!ahead.matches.contains(name.toString()))
                    ahead.matches.insert(name.toString(), {});
        }
    } catch (const db::DbError&) {
        // each group's own read meets the failure where a call needs it
        return;
    }
    plan(ahead, groups);
}

void ItemResolver::plan(Ahead& ahead, const QVector<int>& groups)
{
    if (groups.isEmpty())
        return;
    QHash<int, LeafCensus::Group> counted;
    try {
        counted = LeafCensus(m_connection, ahead.tree.kind(), ahead.tree.sqlName()).count(groups);
    } catch (const db::DbError&) {
        return; // the names' own reads meet the failure where a call needs them
    }
    // A message beyond the bound fails before any of its trees is read.
    for (const int id : groups)
        countLeaves(boundKey(ahead.tree.kind(), ahead.tree.table(), id), counted.value(id).leaves);
    partReads(ahead, groups, counted);
    ahead.toCount += groups;
    if (ahead.parts.isEmpty())
        countRead(ahead);
}

void ItemResolver::partReads(Ahead& ahead, const QVector<int>& groups, const QHash<int, LeafCensus::Group>& counted)
{
    // Parts of some thousand rows, as counted: the reads below whole groups and below the rows of
    // groups read by their subtrees share parts; a group's first levels, read apart, share a part
    // with other groups' first levels of as many levels. Groups without rows below need no read.
    const auto others = std::make_shared<const QVector<int>>(groups);
    constexpr int whole = ItemTree::kMostLevels + 1;
    QMap<int, std::pair<QVector<int>, qint64>> filling; // by levels: a part's tops and rows
    const auto add = [&](int top, qint64 rows, int levels) {
        auto& [tops, filled] = filling[levels];
        if (!tops.isEmpty() && filled + rows > kRowsAPart) {
            ahead.parts.push_back({tops, levels, others});
            tops.clear();
            filled = 0;
        }
        tops << top;
        filled += rows;
    };
    for (const int id : groups) {
        if (ahead.tree.hasRead(id))
            continue;
        const LeafCensus::Group group = counted.value(id);
        if (group.rows == 0) {
            ahead.tree.readNothingBelow(id);
            continue;
        }
        const qsizetype split = splitLevel(group);
        if (split == 0) {
            add(id, group.rows < 0 ? kRowsAPart + 1 : group.rows, whole);
            continue;
        }
        qint64 above = 0;
        for (qsizetype level = 0; level < split; ++level)
            above += group.levels.at(level).size();
        add(id, above, int(split));
        for (const LeafCensus::Below& b : group.levels.at(split - 1))
            if (b.goneBelow)
                add(b.id, b.rows, whole);
    }
    for (auto it = filling.cbegin(); it != filling.cend(); ++it)
        if (!it->first.isEmpty())
            ahead.parts.push_back({it->first, it.key(), others});
}

bool ItemResolver::readAheadPart()
{
    for (QHash<QString, Ahead>* all : {&m_ahead, &m_groupsAhead})
        for (Ahead& ahead : *all)
            if (!ahead.parts.isEmpty()) {
                readPart(ahead);
                return true;
            }
    return false;
}

void ItemResolver::readPart(Ahead& ahead)
{
    const Part part = ahead.parts.takeFirst();
    try {
        ahead.tree.readBelow(m_connection, part.tops, *part.others, part.levels);
    } catch (const db::DbError&) {
        // the groups' own reads meet the failure where a call needs them
        ahead.parts.clear();
        ahead.toCount.clear();
        return;
    }
    if (ahead.parts.isEmpty())
        countRead(ahead);
}

void ItemResolver::countRead(Ahead& ahead)
{
    // A message beyond the bound fails before its groups are walked; a tree too deep fails its
    // calls and counts for nothing.
    const QVector<int> read = std::exchange(ahead.toCount, {});
    for (const int id : read)
        countLeaves(boundKey(ahead.tree.kind(), ahead.tree.table(), id), ahead.tree.tooDeep(id) ? 0 : ahead.tree.leafCount(id));
}

void ItemResolver::readMatches(const QString& table, const QStringList& names, Ahead& ahead)
{
    const db::Engine engine = m_connection.engine();
    for (const core::SqlCondition& part : core::SqlCondition::inLists(trimmedName(table), listOf(names))) {
        QHash<QString, QVector<int>> found;
        for (db::RowSet rs = m_connection.query(itemsWhere(engine, table, part.sql), part.params); !rs.eof(); rs.moveNext())
            found[rs.text(QStringLiteral("Trimmed"))] << rs.integer(QStringLiteral("ID"));
        for (const QVariant& name : part.params)
            ahead.matches.insert(name.toString(), found.value(name.toString()));
    }
}

QVariantList ItemResolver::ResolveAuxIds(const QString& table, const QString& name)
{
    const QString key = resolvedKey(table, name);
    if (const auto known = m_auxIds.constFind(key); known != m_auxIds.cend())
        return *known;
    QVariantList ids = resolveIds(table, name);
    m_auxIds.insert(key, ids);
    return ids;
}

std::shared_ptr<const QSet<qint64>> ItemResolver::AuxIdSet(const QString& table, const QString& name)
{
    const QString key = resolvedKey(table, name);
    if (const auto known = m_auxIdSets.constFind(key); known != m_auxIdSets.cend())
        return *known;
    const QVariantList ids = ResolveAuxIds(table, name);
    auto set = std::make_shared<QSet<qint64>>();
    set->reserve(ids.size());
    for (const QVariant& id : ids) {
        bool ok = false;
        const qint64 n = id.toLongLong(&ok);
        if (!ok || id.isNull()) {
            set.reset();
            break;
        }
        set->insert(n);
    }
    m_auxIdSets.insert(key, set);
    return set;
}

QVector<int> ItemResolver::matchesOf(const QString& table, const QString& name)
{
    if (const auto ahead = m_ahead.constFind(table); ahead != m_ahead.cend())
        if (const auto known = ahead->matches.constFind(name); known != ahead->matches.cend())
            return *known;
    QVector<int> ids;
    for (db::RowSet rs =
             m_connection.query(itemsWhere(m_connection.engine(), table, trimmedName(table) + QStringLiteral(" = ?")), {name});
         !rs.eof(); rs.moveNext())
        ids << rs.integer(QStringLiteral("ID"));
    return ids;
}

QVariantList ItemResolver::resolveIds(const QString& table, const QString& name)
{
    const QVector<int> matches = matchesOf(table, name);
    if (matches.isEmpty())
        return {0};
    if (matches.size() > 1) {
        log::logProgramError(QStringLiteral("(核算重名)"), 0, QString());
        throw FunErrors::duplicateName(name);
    }
    return alwaysLeaves(table) ? QVariantList{matches.front()} : leafIdsBelow(table, matches.front());
}

QVariantList ItemResolver::leafIdsBelow(const QString& table, int id)
{
    QVariantList ids;
    // An item below is found again by its name, which no other item may share.
    const auto unshared = [](int, const ItemTree::Item& item) {
        if (item.shared) {
            log::logProgramError(QStringLiteral("(核算重名)"), 0, QString());
            throw FunErrors::duplicateName(item.name);
        }
    };
    const auto leaf = [&ids](int leafId, const ItemTree::Item&) { ids << leafId; };
    const auto ahead = m_ahead.constFind(table);
    if (ahead == m_ahead.cend() || !ahead->tree.walk(id, unshared, leaf)) {
        ids.clear();
        ItemTree tree = dimensionTree(m_connection.engine(), table);
        tree.readBelow(m_connection, {id});
        // A tree too deep fails in its walk, before its leaves count.
        if (!tree.tooDeep(id))
            countLeaves(boundKey(ItemTree::Kind::Dimension, table, id), tree.leafCount(id));
        tree.walk(id, unshared, leaf);
    } else {
        countLeaves(boundKey(ItemTree::Kind::Dimension, table, id), ids.size());
    }
    return ids.isEmpty() ? QVariantList{id} : ids;
}

QVariantList ItemResolver::ResolveAccountCodes(const QString& path)
{
    if (const auto known = m_accountCodes.constFind(path); known != m_accountCodes.cend())
        return *known;
    QVariantList codes = accountLeaves(path);
    m_accountCodes.insert(path, codes);
    return codes;
}

QVariantList ItemResolver::accountLeaves(const QString& path)
{
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT ID, Code FROM Category WHERE PathName = ?"), {path});
    if (rs.eof())
        return {QStringLiteral("0")};
    if (rs.recordCount() > 1) {
        log::logProgramError(QStringLiteral("(核算重名)"), 0, QString());
        throw FunErrors::duplicateName(path);
    }
    const QString code = rs.text(QStringLiteral("Code")).trimmed();
    const core::SqlCondition under = core::CodeCondition::below(QStringLiteral("Code"), code);
    QStringList codes;
    for (db::RowSet below = m_connection.query(QStringLiteral("SELECT Code FROM Category WHERE ") + under.sql, under.params);
         !below.eof(); below.moveNext())
        codes << below.text(QStringLiteral("Code")).trimmed();
    if (codes.isEmpty())
        return {code};
    // The leaves below: the sub-accounts that have none of their own.
    QVariantList leaves;
    for (const QString& c : codes) {
        const QString prefix = c + u'-';
        const bool parent = std::any_of(codes.begin(), codes.end(), [&](const QString& o) { return o.startsWith(prefix); });
        if (!parent)
            leaves << c;
    }
    return leaves;
}

QVariantList ItemResolver::CollectGoodsLeaves(int groupId)
{
    return collectLeaves(QStringLiteral("jxcPingZhong"), groupId, true);
}

QVariantList ItemResolver::CollectIndicatorLeaves(int groupId)
{
    return collectLeaves(QStringLiteral("sldgZHiBiao"), groupId, false);
}

QVariantList ItemResolver::collectLeaves(const QString& table, int groupId, bool byName)
{
    // `table` is one of the two trees above.
    ItemTree tree(ItemTree::Kind::Detailed, table, table);
    tree.readBelow(m_connection, {groupId});
    if (!tree.tooDeep(groupId))
        countLeaves(boundKey(ItemTree::Kind::Detailed, table, groupId), tree.leafCount(groupId));
    QVariantList out;
    tree.walk(
        groupId, [](int, const ItemTree::Item&) {},
        [&](int id, const ItemTree::Item& item) { out << (byName ? QVariant(item.name) : QVariant(id)); });
    return out;
}

const ItemResolver::Group& ItemResolver::GoodsGroup(int groupId)
{
    return groupOf(QStringLiteral("jxcPingZhong"), groupId);
}

const ItemResolver::Group& ItemResolver::IndicatorGroup(int groupId)
{
    return groupOf(QStringLiteral("sldgZHiBiao"), groupId);
}

const ItemResolver::Group& ItemResolver::groupOf(const QString& table, int groupId)
{
    const QString key = resolvedKey(table, QString::number(groupId));
    if (const auto known = m_groups.constFind(key); known != m_groups.cend())
        return *known;
    // A group's failure is known once for the message, as its calls name it again and again.
    if (const auto failed = m_groupFailures.constFind(key); failed != m_groupFailures.cend())
        throw *failed;
    // Only the groups with leaves of their own find a row's item: a chain of groups above them
    // adds nothing to the look-up.
    QSet<int> parents;
    qint64 leaves = 0;
    const auto through = [](int, const ItemTree::Item&) {};
    const auto leaf = [&](int, const ItemTree::Item& item) {
        parents.insert(item.parent);
        ++leaves;
    };
    // A group no read ahead read is counted before its tree is read, as a batch's are.
    Ahead& ahead = groupsAhead(table);
    if (!ahead.tree.hasRead(groupId)) {
        plan(ahead, {groupId});
        while (!ahead.parts.isEmpty())
            readPart(ahead);
    }
    try {
        if (!ahead.tree.walk(groupId, through, leaf)) {
            parents.clear();
            leaves = 0;
            // `table` is one of the two trees above.
            ItemTree tree(ItemTree::Kind::Detailed, table, table);
            tree.readBelow(m_connection, {groupId});
            tree.walk(groupId, through, leaf);
        }
    } catch (const db::DbError& e) {
        m_groupFailures.insert(key, e);
        throw;
    }
    QList<int> sorted(parents.cbegin(), parents.cend());
    std::sort(sorted.begin(), sorted.end());
    const Group group{QVariantList(sorted.cbegin(), sorted.cend()), leaves};
    // A tree too deep failed in its walk, before its leaves count.
    countLeaves(boundKey(ItemTree::Kind::Detailed, table, groupId), group.leaves);
    return *m_groups.insert(key, group);
}

} // namespace qm::sumcraft
