#pragma once

// One statistical sheet in memory: its header, its quantity set-up, its header groupings and the
// parts its layout gives it. While the sheet is edited its totals come from the rows of the part
// the layout sums; while it is browsed they are the ones stored with it.

#include "statistics/sheet/SheetLayout.h"
#include "statistics/indicators/IndicatorRow.h"
#include "statistics/sheet/SheetPart.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace qm::statistics {

class IndicatorLookup;

// A cell of a paste that the sheet did not take: a value or a flag text its row does not hold, or
// a value beyond its column's range. Rows count from 1, columns as the grids'.
struct PasteFault {
    int row = 0;
    int column = 0;
    QString text;
    bool outOfRange = false;
    QString rowName; // the row's name as the paste left it

    friend bool operator==(const PasteFault&, const PasteFault&) = default;
};

struct SheetHeader {
    int key = 0; // AutoNum; 0 for a sheet not stored
    QString typeCode;
    QString number; // BianHao
    QDate date;
    QString maker;
    QString auditor;
    bool audited = false;
};

class SheetModel {
public:
    explicit SheetModel(SheetLayout layout = SheetLayout::fromJichuBS(3));

    const SheetLayout& layout() const { return m_layout; }

    SheetHeader header;
    bool quantity = false;
    QString unit;

    // Header groupings: the statistical flag, the report category, then the registered ones.
    bool carriesFlag = false;
    int flagItemId = 0;
    QString flagItemName;
    bool carriesCategory = false;
    int categoryItemId = 0;
    QString categoryItemName;
    int headerGroupingCount() const { return m_headerGroupings.size(); }
    const GroupingSlot& headerGrouping(int slot) const { return groupingAt(m_headerGroupings, slot); }
    GroupingSlot& headerGrouping(int slot) { return groupingAt(m_headerGroupings, slot); }
    void setHeaderGroupings(QVector<GroupingSlot> list) { m_headerGroupings = std::move(list); }
    const QVector<GroupingSlot>& headerGroupings() const { return m_headerGroupings; }

    bool hasPart(SheetPart::Kind kind) const { return m_layout.hasPart(kind); }
    // A part the layout does not have throws std::out_of_range.
    SheetPart& part(SheetPart::Kind kind);
    const SheetPart& part(SheetPart::Kind kind) const;

    // How a committed cell came: typed into the editor, or pasted, which asks no picker.
    enum class Entry { Typed, Pasted };
    // Takes the text of one cell into its row: the name (in a part the template does not fill,
    // looked up through `lookup`), code and unit there; a value, read as typed (grouping commas
    // dropped, the leading number, halves to even at the column's places) into an open column;
    // the flag text of a flag row, cut to its length; the remark. A cell the row does not take
    // changes nothing. A row outside the part throws std::out_of_range.
    // Returns whether the row holds what the cell brought: false for a value other than 0, or a
    // flag text, that the row does not take. Tabs and line breaks in a text become blanks.
    bool commit(SheetPart::Kind part, int row, int column, const QString& text, IndicatorLookup* lookup = nullptr,
                Entry entry = Entry::Typed);
    // Lays a block of pasted cells (rows of cells) into part `kind` from (top, left), every cell
    // through the commit; a part the template does not fill grows to take every row of the block,
    // the template's part drops the rows beyond its last. So that no pasted value is lost, a pasted
    // name that matches no indicator, or a new row given a value before any name, takes the typed
    // row's set-up. The block goes in whole or not at all: when any cell is not taken, or a value
    // is beyond its column's range (the first such stops the paste), the sheet stays as it was
    // and the faults are returned.
    QVector<PasteFault> paste(SheetPart::Kind kind, int top, int left, const QVector<QStringList>& block,
                              IndicatorLookup* lookup);
    // The indicator picked for a row: its set-up, and 0 in every column it opens. A template row
    // keeps its link, its flag text and the values of the columns the indicator leaves open, and
    // loses its chosen statistical flag and report category.
    void pick(SheetPart::Kind part, int row, const IndicatorRow& item);

    bool editing() const { return m_editing; }
    // Turning editing on makes the totals follow the rows from then on.
    void setEditing(bool on) { m_editing = on; }
    void setStoredTotals(const SheetTotals& totals) { m_stored = totals; }
    SheetTotals totals() const;

private:
    void commitName(SheetRow& row, const QString& text, IndicatorLookup* lookup, Entry entry);

    SheetLayout m_layout;
    QVector<GroupingSlot> m_headerGroupings;
    std::optional<SheetPart> m_fixed;
    std::optional<SheetPart> m_free;
    bool m_editing = false;
    SheetTotals m_stored;
};

} // namespace qm::statistics
