#include "sumcraft/ItemResolver.h"

#include "core/CodeCondition.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlDialect.h"
#include "platform/log/EventLog.h"
#include "schema/DimensionColumns.h"
#include "sumcraft/FunErrors.h"

#include <algorithm>

namespace qm::sumcraft {

namespace {

const QString kCashFlowKey = QStringLiteral("CASHRUN_ID");
const QString kProjectKey = QStringLiteral("XMHS_ID");

} // namespace

std::optional<QString> ItemResolver::AuxColumnOf(const QString& name)
{
    if (name == QStringLiteral("现金流量核算"))
        return QStringLiteral("Cashrun_ID");
    if (name == QStringLiteral("项目核算"))
        return QStringLiteral("XMHS_ID");
    if (name == QStringLiteral("仓库核算"))
        return QStringLiteral("DBck_ID");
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

QVariantList ItemResolver::ResolveAuxIds(const QString& table, const QString& name)
{
    const QString key = table.toUpper() + QChar(0x1f) + name;
    if (const auto known = m_auxIds.constFind(key); known != m_auxIds.cend())
        return *known;
    QSet<int> seen;
    QVariantList ids = resolveIds(table, name, seen);
    m_auxIds.insert(key, ids);
    return ids;
}

QVariantList ItemResolver::resolveIds(const QString& table, const QString& name, QSet<int>& seen)
{
    const QString key = table.toUpper();
    const QString sql =
        key == kCashFlowKey
            ? QStringLiteral("SELECT cashRunoffID AS ID FROM cashrunoffName WHERE rtrim(cashRunoffName) = ?")
            : QStringLiteral("SELECT ID FROM %1 WHERE rtrim(Name) = ?").arg(db::quoteIdentifier(m_connection.engine(), table));
    const db::RowSet rs = m_connection.query(sql, {name});
    if (rs.eof())
        return {0};
    if (rs.recordCount() > 1) {
        log::logProgramError(QStringLiteral("(核算重名)"), 0, QString());
        throw FunErrors::duplicateName(name);
    }
    const int id = rs.integer(QStringLiteral("ID"));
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
    // Cash-flow names and projects always count as leaves.
    const QString key = table.toUpper();
    if (key == kCashFlowKey || key == kProjectKey)
        return {};
    QStringList names;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT ID, Name, PreItem FROM %1 WHERE PreItem = ? ORDER BY ID")
                                                .arg(db::quoteIdentifier(m_connection.engine(), table)),
                                            {id});
         !rs.eof(); rs.moveNext()) {
        // The child is found again by its name, which the lookup compares right-trimmed.
        QString child = rs.text(QStringLiteral("Name"));
        while (!child.isEmpty() && child.back() == u' ')
            child.chop(1);
        names << child;
    }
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
