/*
 * Reads a list's layout from its option row and writes changed show flags back. load matches each
 * flag's column name against the source's catalogue and turns the matches into ListColumns. save
 * loads the row again inside its own transaction and compares it with the ticks the dialog started
 * from and ended with. gridColumns and fields work on a loaded layout alone, without the database.
 */
#include "common/lists/ListLayout.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/db/SqlDialect.h"
#include "schema/DimensionColumns.h"

namespace qm::common {

const QString ListLayout::kNoLayout = QStringLiteral("样式表无记录！");

bool ListLayout::isFixed(const QString& field)
{
    for (const char* f : {"Code", "Name", "Detail"})
        if (field.compare(QLatin1String(f), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

std::optional<QVector<ListColumn>> ListLayout::load()
{
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT * FROM %1 LIMIT 1").arg(m_source.optionTable));
    if (rs.recordCount() == 0)
        return std::nullopt;
    schema::DimensionRegistry registry(m_connection);
    const QVector<schema::Dimension> dims = m_source.groupings ? registry.groupings() : registry.dimensions();
    QVector<ListColumn> out;
    // Triples are found by position, so the column order of the option table matters. An
    // incomplete triple at the end is left out: with 8 fields the loop reads those at 0 and 3 and
    // stops before 6.
    for (int i = 0; i + 2 < rs.fieldCount(); i += 3) {
        const QString flagColumn = rs.fieldNames().at(i);
        const std::optional<ListField> column = m_source.columns(flagColumn, dims);
        if (!column)
            continue; // a triple that names no column of the list cannot be listed
        ListColumn c;
        c.field = column->name;
        c.yesNo = column->kind == ListField::Flag;
        c.optionColumn = flagColumn;
        const QVariant flag = rs.valueAt(0, i);
        // A NULL flag counts as hidden, any number other than 0 as shown.
        c.shown = !flag.isNull() && db::RowSet::toNumber(flag) != 0;
        c.title = db::RowSet::toText(rs.valueAt(0, i + 1)).trimmed();
        c.width = static_cast<int>(db::RowSet::toNumber(rs.valueAt(0, i + 2)));
        out.push_back(c);
    }
    return out;
}

namespace {

// Walks the whole map because QMap's own lookup is case-sensitive.
bool tickedIn(const QMap<QString, bool>& shown, const QString& field)
{
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        if (it.key().compare(field, Qt::CaseInsensitive) == 0 && it.value())
            return true;
    return false;
}

// The tick a column had when the dialog loaded; none for a column it did not show.
std::optional<bool> loadedTick(const QVector<ListColumn>& read, const QString& field)
{
    for (const ListColumn& c : read)
        if (c.field.compare(field, Qt::CaseInsensitive) == 0)
            return c.shown;
    return std::nullopt;
}

} // namespace

StoreResult ListLayout::save(const QVector<ListColumn>& read, const QMap<QString, bool>& shown)
{
    // Begun before load, so reading the row and updating it belong to one transaction. The returns
    // ahead of commit have written nothing.
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    const std::optional<QVector<ListColumn>> layout = load();
    if (!layout)
        return StoreResult::refused(kNoLayout);
    QStringList sets;
    QVariantList values;
    for (const ListColumn& c : *layout) {
        // A column name cannot be bound as a parameter, so one that fails this check is kept out
        // of the SQL.
        if (!schema::DimensionColumns::isValidField(c.optionColumn))
            continue;
        const bool on = isFixed(c.field) || tickedIn(shown, c.field);
        const std::optional<bool> loaded = loadedTick(read, c.field);
        // A column loaded as shown and still ticked is skipped; once unticked it is written as 0.
        // A column the dialog never loaded is left alone, while the fixed ones are written as 1 on
        // each save.
        if (!isFixed(c.field) && (!loaded || *loaded == on))
            continue;
        sets << db::quoteIdentifier(m_connection.engine(), c.optionColumn) + QStringLiteral(" = ?");
        values << (on ? 1 : 0);
    }
    if (sets.isEmpty())
        return StoreResult::done();
    // There is no WHERE clause because the option table holds a single row.
    m_connection.execute(QStringLiteral("UPDATE %1 SET ").arg(m_source.optionTable) + sets.join(QStringLiteral(", ")), values);
    tx.commit();
    return StoreResult::done();
}

QVector<ListColumn> ListLayout::gridColumns(const QVector<ListColumn>& layout)
{
    // Starting with one blank column keeps last() valid and gives the grid a column even when
    // nothing is shown.
    QVector<ListColumn> columns(1);
    for (const ListColumn& c : layout) {
        if (!c.shown)
            continue;
        // Shown titles "Code", "" and "Name" give two columns: the untitled triple opens the
        // second, and "Name" then overwrites it.
        if (!columns.last().title.isEmpty())
            columns.push_back({});
        columns.last() = c;
    }
    return columns;
}

QStringList ListLayout::fields(const QVector<ListColumn>& grid)
{
    QStringList out;
    // The blank column of a layout that shows nothing has no field and must not reach the query.
    for (const ListColumn& c : grid)
        if (!c.field.isEmpty())
            out << c.field;
    return out;
}

} // namespace qm::common
