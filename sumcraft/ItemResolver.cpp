#include "sumcraft/ItemResolver.h"

#include "core/CodeCondition.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"
#include "platform/log/EventLog.h"
#include "schema/DimensionColumns.h"
#include "sumcraft/CallBounds.h"
#include "sumcraft/FunErrors.h"

#include <algorithm>

#include <malloc.h>

namespace qm::sumcraft {

namespace {

const QString kCashFlowKey = QStringLiteral("CASHRUN_ID");
// The rows below the groups of one part of a read ahead, as their first levels count them: read
// in some tenths of a second, after which the server may take other messages.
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
    // What a large message resolved goes back to the system, so that the server's memory stays
    // what one message needs however many came before.
    if (m_leaves > kTrimAfterLeaves)
        malloc_trim(0);
    m_leaves = 0;
}

void ItemResolver::countLeaves(qint64 leaves)
{
    if (leaves > CallBounds::kMostLeaves - m_leaves)
        throw CallBounds::TooManyLeaves();
    m_leaves += leaves;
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
        m_ahead.insert(table, {{}, dimensionTree(m_connection.engine(), table), {}, {}, 0});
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

void ItemResolver::planGroupsAhead(const QString& table, const QStringList& names)
{
    // `table` is one of the two trees (jxcPingZhong, sldgZHiBiao).
    if (!m_groupsAhead.contains(table))
        m_groupsAhead.insert(table, {{}, ItemTree(ItemTree::Kind::Detailed, table, table), {}, {}, 0});
    Ahead& ahead = m_groupsAhead[table];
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
    ahead.planned = groups;
    ahead.limit = CallBounds::kMostLeaves - m_leaves;
    QVector<int> unread;
    for (const int id : groups)
        if (!ahead.tree.hasRead(id))
            unread << id;
    bool beyond = false;
    try {
        // Groups side by side, or one of many leaves, are told beyond the bound by a count of
        // their rows; groups over a shared subtree by a look at its first leaves.
        const ItemTree::Look look = ahead.tree.lookDown(m_connection, unread, ahead.limit);
        beyond = look.leastLeaves > ahead.limit || ahead.tree.surelyMoreLeavesThan(m_connection, groups, ahead.limit);
        // A part's rows read in a while that lets others in between: groups without rows below
        // need no read at all.
        qint64 rows = 0;
        for (const int id : std::as_const(unread)) {
            const qint64 below = look.firstLevel.value(id);
            if (below == 0) {
                ahead.tree.readNothingBelow(id);
                continue;
            }
            if (ahead.parts.isEmpty() || rows + below > kRowsAPart) {
                ahead.parts.push_back({});
                rows = 0;
            }
            ahead.parts.back() << id;
            rows += below;
        }
    } catch (const db::DbError&) {
        // the names' own reads meet the failure where a call needs them
        ahead.parts.clear();
        return;
    }
    if (beyond) {
        ahead.parts.clear();
        throw CallBounds::TooManyLeaves();
    }
    if (ahead.parts.isEmpty())
        readPart(ahead);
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
    if (!ahead.parts.isEmpty()) {
        const QVector<int> part = ahead.parts.takeFirst();
        try {
            ahead.tree.readBelow(m_connection, part, ahead.planned);
        } catch (const db::DbError&) {
            // the groups' own reads meet the failure where a call needs them
            ahead.parts.clear();
            return;
        }
        if (!ahead.parts.isEmpty())
            return;
    }
    // A message beyond the bound fails before its groups are walked; a tree too deep fails its
    // calls and counts for nothing.
    qint64 leaves = 0;
    for (const int id : std::as_const(ahead.planned))
        if (!ahead.tree.tooDeep(id))
            leaves += ahead.tree.leafCount(id);
    if (leaves > ahead.limit)
        throw CallBounds::TooManyLeaves();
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
            countLeaves(tree.leafCount(id));
        tree.walk(id, unshared, leaf);
    } else {
        countLeaves(ids.size());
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
        countLeaves(tree.leafCount(groupId));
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
    try {
        const auto ahead = m_groupsAhead.constFind(table);
        if (ahead == m_groupsAhead.cend() || !ahead->tree.walk(groupId, through, leaf)) {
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
    countLeaves(group.leaves);
    return *m_groups.insert(key, group);
}

} // namespace qm::sumcraft
