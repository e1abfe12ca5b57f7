/*
 * Builds the columns and entries of list pickers, so that an entry's ID travels with the cell of
 * field 0.
 */
#include "common/pickers/PickerList.h"

namespace qm::common {

PickerTable::Column pickerColumn(int field, QString title, double share, Qt::Alignment alignment)
{
    // A row with fewer cells than columns shows empty text here, since value() tolerates a missing
    // index.
    const auto cell = [field](const PickerEntry& entry) {
        const QString text = entry.cells.value(field);
        return field == 0 && entry.id ? core::GridCell(text, *entry.id) : core::GridCell(text);
    };
    PickerTable::Column column = share > 0 ? PickerTable::shared(std::move(title), share, cell, alignment)
                                           : PickerTable::laid(std::move(title), 0, cell, alignment);
    column.fitted = true;
    column.wholeHeading = true;
    return column;
}

QVector<PickerEntry> PickerList::entries() const
{
    // IDs are used only when they pair up with the rows one to one; 5 rows with 4 IDs give entries
    // without IDs.
    const bool withIds = ids.size() == rows.size();
    QVector<PickerEntry> out;
    out.reserve(rows.size());
    for (int r = 0; r < rows.size(); ++r)
        out << PickerEntry{rows.at(r), withIds ? std::optional<int>(ids.at(r)) : std::nullopt};
    return out;
}

} // namespace qm::common
