#include "sumcraft/ItemResolver.h"

#include "core/CodeCondition.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"
#include "platform/log/EventLog.h"
#include "schema/DimensionColumns.h"
#include "sumcraft/FunErrors.h"

#include <algorithm>

namespace qm::sumcraft {

namespace {

const QString kCashFlowKey = QStringLiteral("CASHRUN_ID");
const QString kProjectKey = QStringLiteral("XMHS_ID");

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

// A child is found again by its name, which the lookup compares right-trimmed.
QString childName(const db::RowSet& rs)
{
    QString child = rs.text(QStringLiteral("Name"));
    while (!child.isEmpty() && child.back() == u' ')
        child.chop(1);
    return child;
}

QVariantList listOf(const QStringList& texts)
{
    return QVariantList(texts.cbegin(), texts.cend());
}

QString resolvedKey(const QString& table, const QString& name)
{
    return table.toUpper() + QChar(0x1f) + name;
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

void ItemResolver::readAhead(const QString& table, const QStringList& names)
{
    Ahead& ahead = m_ahead[table];
    QStringList asking;
    QSet<QString> asked;
    for (const QString& name : names)
        if (!m_auxIds.contains(resolvedKey(table, name)) && !ahead.matches.contains(name) && !asked.contains(name)) {
            asked.insert(name);
            asking << name;
        }
    try {
        // Level by level: the names, then the children of those that name one item, whose own
        // names are read next; a name read before is not read again, so a looping tree ends too.
        while (!asking.isEmpty()) {
            readMatches(table, asking, ahead);
            if (alwaysLeaves(table))
                return;
            QVector<int> groups;
            QSet<int> listed;
            for (const QString& name : std::as_const(asking))
                if (const QVector<int>& ids = ahead.matches[name];
                    ids.size() == 1 && !ahead.children.contains(ids.front()) && !listed.contains(ids.front())) {
                    listed.insert(ids.front());
                    groups << ids.front();
                }
            readChildren(table, groups, ahead);
            asking.clear();
            asked.clear();
            for (const int id : std::as_const(groups))
                for (const QString& child : ahead.children.value(id))
                    if (!ahead.matches.contains(child) && !asked.contains(child)) {
                        asked.insert(child);
                        asking << child;
                    }
        }
    } catch (const db::DbError&) {
        // the names' own reads meet the failure where a call needs them
    }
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

void ItemResolver::readChildren(const QString& table, const QVector<int>& ids, Ahead& ahead)
{
    const QVariantList values(ids.cbegin(), ids.cend());
    for (const core::SqlCondition& part : core::SqlCondition::inLists(QStringLiteral("PreItem"), values)) {
        db::RowSet rs = m_connection.query(QStringLiteral("SELECT ID, Name, PreItem FROM %1 WHERE %2 ORDER BY ID")
                                               .arg(db::quoteIdentifier(m_connection.engine(), table), part.sql),
                                           part.params);
        QHash<int, QStringList> found;
        for (; !rs.eof(); rs.moveNext())
            found[rs.integer(QStringLiteral("PreItem"))] << childName(rs);
        for (const QVariant& id : part.params)
            ahead.children.insert(id.toInt(), found.value(id.toInt()));
    }
}

QVariantList ItemResolver::ResolveAuxIds(const QString& table, const QString& name)
{
    const QString key = resolvedKey(table, name);
    if (const auto known = m_auxIds.constFind(key); known != m_auxIds.cend())
        return *known;
    QSet<int> seen;
    QVariantList ids = resolveIds(table, name, seen);
    m_auxIds.insert(key, ids);
    return ids;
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

QVariantList ItemResolver::resolveIds(const QString& table, const QString& name, QSet<int>& seen)
{
    const QVector<int> matches = matchesOf(table, name);
    if (matches.isEmpty())
        return {0};
    if (matches.size() > 1) {
        log::logProgramError(QStringLiteral("(核算重名)"), 0, QString());
        throw FunErrors::duplicateName(name);
    }
    const int id = matches.front();
    if (seen.contains(id))
        throw FunErrors::loopedTree(table);
    seen.insert(id);
    const QStringList children = ExpandAuxChildren(table, id);
    if (children.isEmpty())
        return {id};
    QVariantList ids;
    for (const QString& child : children)
        ids += resolveIds(table, child, seen);
    return ids;
}

QStringList ItemResolver::ExpandAuxChildren(const QString& table, int id)
{
    if (alwaysLeaves(table))
        return {};
    if (const auto ahead = m_ahead.constFind(table); ahead != m_ahead.cend())
        if (const auto known = ahead->children.constFind(id); known != ahead->children.cend())
            return *known;
    QStringList names;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT ID, Name, PreItem FROM %1 WHERE PreItem = ? ORDER BY ID")
                                                .arg(db::quoteIdentifier(m_connection.engine(), table)),
                                            {id});
         !rs.eof(); rs.moveNext())
        names << childName(rs);
    return names;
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
    QVariantList out;
    QSet<int> seen{groupId};
    collectLeaves(QStringLiteral("jxcPingZhong"), groupId, true, out, seen);
    return out;
}

QVariantList ItemResolver::CollectIndicatorLeaves(int groupId)
{
    QVariantList out;
    QSet<int> seen{groupId};
    collectLeaves(QStringLiteral("sldgZHiBiao"), groupId, false, out, seen);
    return out;
}

void ItemResolver::collectLeaves(const QString& table, int groupId, bool byName, QVariantList& out, QSet<int>& seen)
{
    // `table` is one of the two trees above.
    for (db::RowSet rs = m_connection.query(
             QStringLiteral("SELECT ID, Code, Name, Detail FROM %1 WHERE PreItem = ? ORDER BY ID").arg(table), {groupId});
         !rs.eof(); rs.moveNext()) {
        const int id = rs.integer(QStringLiteral("ID"));
        if (rs.flag(QStringLiteral("Detail"))) {
            out << (byName ? QVariant(rs.text(QStringLiteral("Name"))) : QVariant(id));
            continue;
        }
        if (seen.contains(id))
            throw FunErrors::loopedTree(table);
        seen.insert(id);
        collectLeaves(table, id, byName, out, seen);
    }
}

} // namespace qm::sumcraft
