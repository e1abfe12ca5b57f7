#pragma once

// The columns of the asset voucher windows' record lists, one table per kind: each column's
// heading, the kind of value it shows and the column of the query it comes from. The store reads
// the values by these columns (codes as their names), the list shows them under the headings.

#include <QString>

#include <span>

namespace qm::assets {

enum class RecordKind { Increases, Decreases, Changes, Depreciation };

// What a column holds: the store reads codes and list positions as their names, the list shows
// numbers, dates and amounts as typed cells.
enum class RecordCell {
    Text,
    Number,
    Date,
    Quantity,
    Amount,
    AmountAlways,
    Category,
    IncreaseMethod,
    Project,
    ProjectAlways,
    Disposal,
    ChangeMethod,
    UseState,
    Method,
    Id
};

struct RecordColumn {
    const char16_t* heading;
    RecordCell cell;
    const char* field = nullptr;

    QString fieldName() const { return QString::fromLatin1(field); }
    // The heading without its alignment mark and padding ("原值").
    QString bareHeading() const;
};

std::span<const RecordColumn> recordColumns(RecordKind kind);

} // namespace qm::assets
