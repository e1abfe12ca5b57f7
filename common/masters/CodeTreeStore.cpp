/*
 * Reads a catalogue table whose hierarchy lies in its codes, with m_table describing the table,
 * its optional classes and its conditions. Tree reads all pass through nodes(), which fixes the
 * columns and the CodeXH order, while list() and listOne() return raw row sets with the columns
 * the caller asks for. Values travel as parameters; table names and conditions are set into the
 * SQL text.
 */
#include "common/masters/CodeTreeStore.h"

#include "core/CodeCondition.h"
#include "core/SqlCondition.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"

namespace qm::common {

QVector<CodeTreeClass> CodeTreeStore::classes()
{
    QVector<CodeTreeClass> out;
    if (m_table.classTable.isEmpty())
        return out;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT ID, Name FROM %1 ORDER BY ID").arg(m_table.classTable));
         !rs.eof(); rs.moveNext())
        out.push_back({rs.integer(QStringLiteral("ID")), rs.text(QStringLiteral("Name")).trimmed()});
    return out;
}

// `where` enters the statement as written, so it must be SQL made by the program, with its values
// in `params` in the order of the question marks.
QVector<CodeTreeNode> CodeTreeStore::nodes(const QString& where, const QVariantList& params)
{
    QVector<CodeTreeNode> out;
    // A catalogue without classes still yields a column called Type, so the loop reads both sorts
    // alike and such nodes get class 0.
    const QString classColumn = m_table.classTable.isEmpty() ? QStringLiteral("0 AS Type") : QStringLiteral("Type");
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT Code, Name, Detail, %3 FROM %1 WHERE %2 ORDER BY CodeXH")
                                                .arg(m_table.table, where, classColumn),
                                            params);
         !rs.eof(); rs.moveNext())
        out.push_back({rs.text(QStringLiteral("Code")).trimmed(), rs.text(QStringLiteral("Name")).trimmed(),
                       rs.flag(QStringLiteral("Detail")), rs.integer(QStringLiteral("Type"))});
    return out;
}

QVector<CodeTreeNode> CodeTreeStore::firstLevel(int classId)
{
    // The level is told by the length of the code without its padding: with a firstLevelLength of
    // 3, "101" belongs and "10101" does not. Without a class table, classId is ignored.
    if (m_table.classTable.isEmpty())
        return nodes(QStringLiteral("length(rtrim(Code)) = %1").arg(m_table.firstLevelLength), {});
    return nodes(QStringLiteral("length(rtrim(Code)) = %1 AND Type = ?").arg(m_table.firstLevelLength), {classId});
}

QVector<CodeTreeNode> CodeTreeStore::below(const QString& code)
{
    const core::SqlCondition where =
        core::CodeCondition::below(QStringLiteral("Code"), code) && core::SqlCondition{m_table.shown, {}};
    return nodes(where.sql, where.params);
}

std::optional<CodeTreeNode> CodeTreeStore::find(const QString& code)
{
    const QVector<CodeTreeNode> rows = nodes(QStringLiteral("Code = ?"), {code});
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

// Looks at the codes alone, without m_table.shown, so a row that below() leaves out still counts
// as a child.
bool CodeTreeStore::hasChildren(const QString& code)
{
    return core::anyRow(m_connection, m_table.table, core::CodeCondition::below(QStringLiteral("Code"), code));
}

// Only columns of the catalogue reach the statement, quoted.
QString CodeTreeStore::columnList(const QStringList& fields)
{
    schema::DimensionRegistry registry(m_connection);
    const QVector<schema::Dimension> dims = m_table.groupingColumns ? registry.groupings() : registry.dimensions();
    QStringList columns;
    // Each field yields exactly one column, in the order given, so the caller can read by
    // position. An unknown field either throws or holds its place as NULL, as unknownFieldFails
    // says.
    for (const QString& f : fields) {
        const std::optional<ListField> c = m_table.columns(f, dims);
        if (!c && m_table.unknownFieldFails)
            throw db::DbError(207, QStringLiteral("列名 '%1' 无效。").arg(f));
        columns << (c ? db::quoteIdentifier(m_connection.engine(), c->name) : QStringLiteral("NULL"));
    }
    return columns.join(QStringLiteral(", "));
}

db::RowSet CodeTreeStore::list(const CodeTreeSelection& selection, const QStringList& fields)
{
    // Any level other than Class or Code keeps this condition, so the list covers the whole
    // catalogue, narrowed only by m_table.shown. For a code, listHoldsCode decides whether its own
    // row is listed with those below it.
    core::SqlCondition where = core::SqlCondition::always();
    if (selection.level == CodeTreeSelection::Class)
        where = {QStringLiteral("Type = ?"), {selection.classId}};
    else if (selection.level == CodeTreeSelection::Code)
        where = m_table.listHoldsCode ? core::CodeCondition::codeAndBelow(QStringLiteral("Code"), selection.code)
                                      : core::CodeCondition::below(QStringLiteral("Code"), selection.code);
    where &= core::SqlCondition{m_table.shown, {}};
    return m_connection.query(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY CodeXH").arg(columnList(fields), m_table.table, where.sql),
        where.params);
}

// Takes the row by its code alone, without m_table.shown; an unknown code gives an empty row set.
db::RowSet CodeTreeStore::listOne(const QString& code, const QStringList& fields)
{
    return m_connection.query(QStringLiteral("SELECT %1 FROM %2 WHERE Code = ?").arg(columnList(fields), m_table.table), {code});
}

} // namespace qm::common
