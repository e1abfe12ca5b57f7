#pragma once

#include <QString>
#include <QVector>

namespace qm::documents {

struct BillTypeRecord;

// Where a template puts a dimension.
enum class Placement { Unused, Header, Lines };

// A row of a dimension grid: the dimension's name, the chosen item's name, its item table.
struct DimensionRow {
    QString name;
    QString table;
};

// What a template lays out on a document control, worked out from its bill type alone: the
// title, the main quantity, the entry basis and the place of every dimension. A Null switch or
// placement reads as false (the bill-type reader sees to it).
struct DocumentLayout {
    QString name;
    bool basis = false;
    QString basisCode;
    QString basisName;
    bool quantity = false;
    QString unit;
    Placement bank = Placement::Unused;
    Placement project = Placement::Unused;
    Placement partner = Placement::Unused;
    Placement warehouse = Placement::Unused;
    // The registered dimensions on the header and on the lines, in the registry's order.
    QVector<DimensionRow> headerDimensions;
    QVector<DimensionRow> lineDimensions;

    static DocumentLayout of(const BillTypeRecord& type);

    // The header grid's rows: the bank account, the project, then the header dimensions.
    QVector<DimensionRow> headerRows() const;
    // True when neither side holds more registered dimensions than `slotCount`.
    bool fits(int slotCount) const;
    // The refusal when it does not fit.
    static QString capacityRefusal(const QString& code, int slotCount);
};

} // namespace qm::documents
