/*
 * Gathers the records a write is about to name and works out which of them are gone. Naming one
 * feeds two structures: m_named keeps each mention in order with its wording, and m_tables groups
 * the keys by table and column for the queries. The check counts the held keys of all groups in
 * one statement, then matches the missing keys back to m_named through the text
 * "table.column=key". All naming therefore has to come before presence(), and the row it yields
 * belongs to that set of names.
 */
#include "common/lists/ReferencedRecords.h"

#include "platform/db/Connection.h"
#include "platform/db/RecordWrite.h"

#include <QSet>

#include <algorithm>

namespace qm::common {

namespace {

// The item tables whose items the user knows by a word of their own rather than by the name of
// the dimension they serve.
const QString kWarehouses = QStringLiteral("DBck_ID");
const QString kDepartments = QStringLiteral("BMHS_ID");
const QString kProjects = QStringLiteral("XMHS_ID");

// A key named by the caller and the same key coming back from the database may differ in type or
// padding. As trimmed text the number 12 and "12 " both give "12", so they meet in gone().
QString keyText(const QVariant& key)
{
    return key.toString().trimmed();
}

} // namespace

ReferencedRecords::ReferencedRecords(db::Connection& connection) : m_connection(connection), m_registry(connection)
{
}

QString ReferencedRecords::refusal(const QString& kind, const QString& shown)
{
    return QStringLiteral("%1 [%2] 已被其他用户删除，不能保存。").arg(kind, shown);
}

// The mention is kept even when its key was named before; only the group's keys are thinned out
// later, in tables(). Clearing m_distinct is what makes that happen, also for keys added after an
// earlier check.
void ReferencedRecords::add(const QString& table, const QString& column, const QVariant& key, const QString& kind,
                            const QString& shown)
{
    // The refusal is worded only for a record found gone.
    m_named.push_back({int(m_named.size()), table, column, key, {}, kind, shown});
    auto t = std::ranges::find_if(m_tables, [&](const Table& seen) { return seen.table == table && seen.column == column; });
    if (t == m_tables.end())
        t = m_tables.insert(m_tables.end(), {table, column, {}});
    t->keys << key;
    m_distinct = false;
}

void ReferencedRecords::addNumbered(const QString& table, const QString& column, const QString& kind, int id,
                                    const QString& shown)
{
    if (id >= 0)
        add(table, column, id, kind, shown.trimmed());
}

void ReferencedRecords::account(const QString& code)
{
    if (!code.trimmed().isEmpty())
        add(QStringLiteral("Category"), QStringLiteral("Code"), code.trimmed(), QStringLiteral("科目"), code.trimmed());
}

void ReferencedRecords::cashFlowName(int id, const QString& shown)
{
    addNumbered(QStringLiteral("cashrunoffName"), QStringLiteral("cashRunoffID"), QStringLiteral("现金流量项目"), id, shown);
}

void ReferencedRecords::project(int id, const QString& shown)
{
    addNumbered(kProjects, QStringLiteral("ID"), QStringLiteral("项目"), id, shown);
}

void ReferencedRecords::warehouse(int id, const QString& shown)
{
    addNumbered(kWarehouses, QStringLiteral("ID"), QStringLiteral("仓库"), id, shown);
}

void ReferencedRecords::department(int id, const QString& shown)
{
    addNumbered(kDepartments, QStringLiteral("ID"), QStringLiteral("部门"), id, shown);
}

void ReferencedRecords::dimensionItem(const QString& field, int id, const QString& shown)
{
    // Tested before the registry is asked, so a line without an item never fails over its field.
    if (id < 0)
        return;
    // Found once a field: a voucher names the same few on each of its lines.
    auto known = m_itemTables.constFind(field);
    if (known == m_itemTables.cend()) {
        // The cache is keyed by the field as passed, so "xmhs_id" and "XMHS_ID " take an entry
        // each, yet both resolve to kProjects and their keys fall into one group.
        const QString wanted = field.trimmed();
        std::pair<QString, QString> tableAndKind;
        if (wanted.compare(kWarehouses, Qt::CaseInsensitive) == 0) {
            tableAndKind = {kWarehouses, QStringLiteral("仓库")};
        } else if (wanted.compare(kDepartments, Qt::CaseInsensitive) == 0) {
            tableAndKind = {kDepartments, QStringLiteral("部门")};
        } else if (wanted.compare(kProjects, Qt::CaseInsensitive) == 0) {
            tableAndKind = {kProjects, QStringLiteral("项目")};
        } else {
            // The table only as the registry quotes it; the kind is the dimension's own name.
            QString kind = wanted;
            // Without a matching dimension the field's own text stays as the kind. A dimension
            // named "区域" is refused as "区域项目 [...]".
            for (const schema::Dimension& d : m_registry.dimensions())
                if (d.field.compare(wanted, Qt::CaseInsensitive) == 0)
                    kind = d.name;
            tableAndKind = {m_registry.quotedItemTable(wanted), kind + QStringLiteral("项目")};
        }
        known = m_itemTables.insert(field, tableAndKind);
    }
    addNumbered(known->first, QStringLiteral("ID"), known->second, id, shown);
}

void ReferencedRecords::draft(int serial, const QString& number)
{
    addNumbered(QStringLiteral("HuiPiao"), QStringLiteral("XH"), QStringLiteral("汇票"), serial, number);
}

void ReferencedRecords::partner(int id, const QString& shown)
{
    addNumbered(QStringLiteral("IDWldw"), QStringLiteral("ID"), QStringLiteral("往来单位"), id, shown);
}

// Removes repeats only when something was added since the last call. The reference is to the
// member itself, so an add() while it is in use may invalidate it.
const QVector<ReferencedRecords::Table>& ReferencedRecords::tables()
{
    if (!m_distinct) {
        for (Table& t : m_tables)
            t.keys = db::distinctKeys(t.keys);
        m_distinct = true;
    }
    return m_tables;
}

std::optional<db::Statement> ReferencedRecords::presence()
{
    const QVector<Table>& named = tables();
    if (named.isEmpty())
        return std::nullopt;
    QStringList counts;
    QVariantList params;
    // heldColumn(i) ties each count to its group by position: Held0 for the first table named,
    // Held1 for the second. gone() reads them back by the same index, and params is filled in the
    // same order as the counts.
    for (qsizetype i = 0; i < named.size(); ++i)
        counts << db::heldKeys(m_connection.engine(), named[i].table, named[i].column, named[i].keys, params)
                      + QStringLiteral(" AS ") + heldColumn(i);
    return db::Statement{QStringLiteral("SELECT ") + counts.join(QStringLiteral(", ")), params};
}

// Lines naming accounts 1001, 1002 and 1002 make a group of two keys. If only 1001 is held, Held0
// is 1 rather than 2, missingRows is asked, and "Category.Code=1002" marks both later mentions as
// gone.
QVector<ReferencedRecord> ReferencedRecords::gone(const db::RowSet& presence)
{
    // Only a table that holds fewer of its keys than were named is asked which it lacks.
    QSet<QString> missing;
    const QVector<Table>& named = tables();
    for (qsizetype i = 0; i < named.size(); ++i) {
        const Table& t = named[i];
        // The comparison holds only because the keys are distinct: a repeated key would make the
        // group larger than the number of rows that can be found.
        if (presence.integer(heldColumn(i)) == t.keys.size())
            continue;
        for (const QVariant& key : db::missingRows(m_connection, t.table, t.column, t.keys))
            missing.insert(t.table + u'.' + t.column + u'=' + keyText(key));
    }
    QVector<ReferencedRecord> out;
    if (missing.isEmpty())
        return out;
    for (const ReferencedRecord& r : std::as_const(m_named))
        if (missing.contains(r.table + u'.' + r.column + u'=' + keyText(r.key))) {
            out.push_back(r);
            // With no name to show, the record with key 12 is called "编号 12" inside the brackets.
            out.back().refusal = refusal(r.kind, r.shown.isEmpty() ? QStringLiteral("编号 %1").arg(keyText(r.key)) : r.shown);
        }
    return out;
}

QVector<ReferencedRecord> ReferencedRecords::gone()
{
    // Asked first, so a caller without the lock is caught even when it named nothing.
    db::requireLock(m_connection);
    const std::optional<db::Statement> counts = presence();
    if (!counts)
        return {};
    return gone(m_connection.query(counts->first, counts->second));
}

// gone() keeps the order of naming, so the first entry is the earliest mention in the write.
StoreResult ReferencedRecords::firstRefusal(const QVector<ReferencedRecord>& gone)
{
    return gone.isEmpty() ? StoreResult::done() : StoreResult::refused(gone.first().refusal);
}

StoreResult ReferencedRecords::check(const db::RowSet& presence)
{
    return firstRefusal(gone(presence));
}

// Throws where check() returns a result, for use inside a write wrapped by refusedWhenMoved, which
// turns the exception into a refused StoreResult.
void ReferencedRecords::require()
{
    if (const QVector<ReferencedRecord> missing = gone(); !missing.isEmpty())
        throw db::StaleRecord(missing.first().refusal);
}

StoreResult ReferencedRecords::check()
{
    return firstRefusal(gone());
}

} // namespace qm::common
