#pragma once

#include "common/lists/RecordTable.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace qm::common {

// An entry of a list picker: its cells' texts and, where the list is one of IDs, the ID its first
// column shows; the grid keeps it.
struct PickerEntry {
    QStringList cells;
    std::optional<int> id;
};
using PickerTable = RecordTable<PickerEntry>;

// A column of a list picker showing its entry's cell `field`: `share` of the grid's width less the
// list's margin (none hides it), widened to its heading and its values, aligned as `alignment`
// says (none keeps the general rule).
PickerTable::Column pickerColumn(int field, QString title, double share, Qt::Alignment alignment = Qt::AlignLeft);

// What a list picker shows: its columns and one row of cell texts per entry.
struct PickerList {
    QVector<PickerTable::Column> columns;
    int margin = 0; // twips of the grid's width the shared columns leave over
    QVector<QStringList> rows;
    // The ID each row's first column shows, where the list is one of IDs.
    QVector<int> ids;
    int titleHeight = 0; // twips; 0 keeps the grid's own

    QVector<PickerEntry> entries() const;
};

} // namespace qm::common
