#pragma once

#include "closing/rights/GrantTable.h"
#include "common/lists/RecordTable.h"
#include "platform/ui/FlexGrid.h"

#include <QList>

namespace qm::closing {

using EntryTable = common::RecordTable<GrantEntry>;

// A column of a choice grid: the entry's cell `field` as its text, left-aligned, and beside it the
// value `kept` makes of the text (none when null).
EntryTable::Column entryColumn(int field, QString title, int widthTwips, QVariant (*kept)(const QString& text) = nullptr);

// A grid of the data-rights window: a caption row, then one entry a row. Without entries it shows
// one blank row under the captions; the blank row goes as soon as an entry comes and returns when
// the last entry leaves. Entries are selected by whole rows.
class ChoiceGrid : public ui::FlexGrid {
    Q_OBJECT
public:
    ChoiceGrid(const QString& name, QVector<EntryTable::Column> columns, QWidget* parent = nullptr);

    // Empties the grid: captions and the blank row.
    void layOut();
    bool isEmpty() const;
    int count() const { return isEmpty() ? 0 : rows() - 1; }
    GrantEntry entry(int row) const;
    QVector<GrantEntry> entries() const;
    // Appends entries; when the blank row was shown it goes and the first entry becomes current.
    void append(const QVector<GrantEntry>& entries);
    void show(const QVector<GrantEntry>& entries);
    // Removes entries by row; the blank row returns when none is left.
    void removeRows(QList<int> rows);
    // The entry rows of the selection, from the current row towards its other end.
    QList<int> selectedRows() const;
    QList<int> currentRow() const;
    // Orders the entries by their code, as text without regard to letter case.
    void sortByCode();
    void shrinkSelection();
    // Writes one cell of an entry: its text and the value its column keeps for it.
    void setEntryCell(int row, int col, const QString& text);

private:
    EntryTable m_table;
};

} // namespace qm::closing
