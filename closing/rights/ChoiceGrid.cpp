/*
 * Keeps a list of entries in a grid whose cells are the only copy of the data: entries are read
 * back from the cell texts whenever they are needed. A grid without entries still has one blank
 * row, so isEmpty() must be asked before row 1 is taken for an entry, as the methods here do.
 */
#include "closing/rights/ChoiceGrid.h"

#include "common/lists/StoredRows.h"

#include <algorithm>

namespace qm::closing {

EntryTable::Column entryColumn(int field, QString title, int widthTwips, QVariant (*kept)(const QString& text))
{
    return EntryTable::laid(
        std::move(title), widthTwips,
        [field, kept](const GrantEntry& entry) {
            const QString text = entry.value(field);
            return core::GridCell(text, kept ? kept(text) : QVariant());
        },
        Qt::AlignLeft);
}

ChoiceGrid::ChoiceGrid(const QString& name, QVector<EntryTable::Column> columns, QWidget* parent)
    : ui::FlexGrid(parent), m_table(std::move(columns))
{
    setObjectName(name);
    setSelectionUnit(SelectionUnit::ByRow);
    layOut();
}

void ChoiceGrid::layOut()
{
    m_table.lay(*this, {500, Qt::AlignCenter});
    common::keepBlankRow(*this);
    setRow(1);
    setCol(0);
}

bool ChoiceGrid::isEmpty() const
{
    // Captions plus one row make 2 rows, so a single entry with a blank code also counts as empty.
    return rows() <= 2 && textMatrix(1, 0).trimmed().isEmpty();
}

GrantEntry ChoiceGrid::entry(int row) const
{
    GrantEntry e;
    for (int c = 0; c < cols(); ++c)
        e << textMatrix(row, c);
    return e;
}

QVector<GrantEntry> ChoiceGrid::entries() const
{
    QVector<GrantEntry> out;
    if (!isEmpty())
        for (int r = 1; r < rows(); ++r)
            out << entry(r);
    return out;
}

void ChoiceGrid::append(const QVector<GrantEntry>& entries)
{
    if (entries.isEmpty())
        return;
    // Must be asked before the append, which changes the row count. The blank row is then still
    // row 1, above the new entries, and is removed there.
    const bool blank = isEmpty();
    m_table.append(*this, entries, false);
    if (blank) {
        removeItem(1);
        setRow(1);
        setRowSel(1);
    }
}

void ChoiceGrid::show(const QVector<GrantEntry>& entries)
{
    layOut();
    append(entries);
}

void ChoiceGrid::removeRows(QList<int> rows)
{
    // Going from the bottom up keeps the remaining numbers valid: for rows 2 and 4, removing 2
    // first would turn 4 into 3. The row numbers must be distinct, since their count decides
    // whether the grid is laid out afresh.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    if (rows.size() >= count()) {
        layOut();
        return;
    }
    for (const int r : rows)
        removeItem(r);
}

QList<int> ChoiceGrid::selectedRows() const
{
    QList<int> out;
    if (isEmpty() || row() < 1)
        return out;
    // Held at 1 so that the captions are never included. With the current row 5 and the other end
    // at 2, the result is 5, 4, 3, 2.
    const int far = std::max(1, rowSel());
    const int step = far >= row() ? 1 : -1;
    for (int r = row();; r += step) {
        out << r;
        if (r == far)
            break;
    }
    return out;
}

QList<int> ChoiceGrid::currentRow() const
{
    if (isEmpty() || row() < 1)
        return {};
    return {row()};
}

void ChoiceGrid::sortByCode()
{
    QVector<GrantEntry> all = entries();
    if (all.size() < 2)
        return;
    // Codes compare as text, so "10" comes before "9"; codes that differ only in case keep their
    // order.
    std::stable_sort(all.begin(), all.end(), [](const GrantEntry& a, const GrantEntry& b) {
        return a.value(0).compare(b.value(0), Qt::CaseInsensitive) < 0;
    });
    m_table.place(*this, 1, all);
}

void ChoiceGrid::setEntryCell(int row, int col, const QString& text)
{
    // The whole row is written again through the table, so that the value kept beside the text is
    // made anew as well.
    GrantEntry written = entry(row);
    written[col] = text;
    m_table.write(*this, row, written);
}

void ChoiceGrid::shrinkSelection()
{
    setRowSel(row());
}

} // namespace qm::closing
