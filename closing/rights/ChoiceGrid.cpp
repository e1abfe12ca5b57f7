#include "closing/rights/ChoiceGrid.h"

#include "platform/ui/Twips.h"

#include <algorithm>

namespace qm::closing {

ChoiceGrid::ChoiceGrid(const QString& name, QVector<GridColumn> columns, QWidget* parent)
    : ui::FlexGrid(parent), m_columns(std::move(columns))
{
    setObjectName(name);
    setSelectionUnit(SelectionUnit::ByRow);
    layOut();
}

void ChoiceGrid::layOut()
{
    setRows(2);
    setCols(static_cast<int>(m_columns.size()));
    setFixedRows(1);
    setFixedCols(0);
    clear();
    setRowHeight(0, ui::twips(500));
    for (int c = 0; c < cols(); ++c) {
        setColWidth(c, ui::twips(m_columns.at(c).widthTwips));
        setTextMatrix(0, c, m_columns.at(c).title);
        setFixedAlignment(c, Qt::AlignCenter);
        setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
    setRow(1);
    setCol(0);
}

bool ChoiceGrid::isEmpty() const
{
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
    const bool blank = isEmpty();
    for (const GrantEntry& e : entries) {
        const int row = rows();
        setRows(row + 1);
        for (int c = 0; c < cols(); ++c)
            setEntryCell(row, c, e.value(c));
    }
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
    std::stable_sort(all.begin(), all.end(), [](const GrantEntry& a, const GrantEntry& b) {
        return a.value(0).compare(b.value(0), Qt::CaseInsensitive) < 0;
    });
    for (int r = 1; r <= all.size(); ++r)
        for (int c = 0; c < cols(); ++c)
            setEntryCell(r, c, all.at(r - 1).value(c));
}

void ChoiceGrid::setEntryCell(int row, int col, const QString& text)
{
    const GridColumn& column = m_columns.at(col);
    setCell(row, col, text, column.kept ? column.kept(text) : QVariant());
}

void ChoiceGrid::shrinkSelection()
{
    setRowSel(row());
}

} // namespace qm::closing
