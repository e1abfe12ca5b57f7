#pragma once

// One grid's rows of a sheet. Element 0 is the prototype, never shown: it carries the type's row
// grouping set-up that every new or loaded row takes; element n is grid row n.

#include "statistics/sheet/SheetRow.h"

#include <QVector>

namespace qm::statistics {

// The four totals of a sheet, in the order of the header's columns.
struct SheetTotals {
    core::Decimal currentQuantity; // BQ_SLhj
    core::Decimal currentAmount;   // BQ_JEhj: the amounts of rows with a current quantity
    core::Decimal priorQuantity;   // TQ_SLhj
    core::Decimal priorAmount;     // TQ_JEhj

    friend bool operator==(const SheetTotals&, const SheetTotals&) = default;
};

class SheetPart {
public:
    enum class Kind { Fixed, Free };

    explicit SheetPart(Kind kind) : m_kind(kind), m_rows(1) {}

    Kind kind() const { return m_kind; }

    SheetRow& prototype() { return m_rows[0]; }
    const SheetRow& prototype() const { return m_rows[0]; }

    // The number of the last row: 0 when the part holds none.
    int lastRow() const { return m_rows.size() - 1; }
    bool hasRows() const { return lastRow() > 0; }
    // Whether a row is named or holds a value: an untouched new row is none.
    bool hasValueRow() const;
    // Rows 1 to lastRow(); anything else throws std::out_of_range.
    SheetRow& row(int n);
    const SheetRow& row(int n) const;

    // Whether a row carries the row groupings: every free row; of the template's rows those that
    // take an entry, as a heading line takes nothing.
    bool carriesGroupings(const SheetRow& row) const { return m_kind == Kind::Free || row.active(); }
    // Gives a row the prototype's grouping set-up, or none when it carries none.
    void setUpGroupings(SheetRow& row) const;
    // A new last row with its grouping set-up; returns its number.
    int appendRow();
    int appendRow(SheetRow row);
    void removeRow(int n);
    void swapRows(int a, int b);
    // Drops every row, keeping the prototype.
    void clearRows() { m_rows.resize(1); }

    SheetTotals totals() const;
    // Each value column summed over every row, whatever its quantity: what the totals line shows.
    std::array<core::Decimal, SheetRow::kValueColumns> valueSums() const;

private:
    void check(int n) const;

    Kind m_kind;
    QVector<SheetRow> m_rows;
};

} // namespace qm::statistics
