#pragma once

// One row of a statistical sheet, of its fixed (template) part or its free part alike. The value
// set-up is written only through setValueSetup, which keeps it whole: an active indicator row opens
// the columns of its value mask with their decimals; an active flag row opens none and takes a
// flag text of its length; an inactive row opens none and takes no flag text.

#include "core/Decimal.h"
#include "statistics/indicators/IndicatorRow.h"

#include <QString>
#include <QVector>

#include <array>
#include <stdexcept>

namespace qm::statistics {

// A grouping of a sheet or a row: the item column and caption it comes from, the item chosen.
struct GroupingSlot {
    QString field;  // the item table and the sheet tables' column
    QString name;   // the caption of its line
    int itemId = 0; // 0: none chosen
    QString itemName;

    friend bool operator==(const GroupingSlot&, const GroupingSlot&) = default;
};

// The slot of a list of groupings; one outside it throws std::out_of_range.
template <class List>
auto& groupingAt(List& list, int slot)
{
    if (slot < 0 || slot >= list.size())
        throw std::out_of_range("grouping slot out of range");
    return list[slot];
}

class SheetRow {
public:
    static constexpr int kValueColumns = 4; // current quantity, current amount, same-period both
    static constexpr int kClosed = -1;

    // The grid columns a row shows in: name, code, unit, the four values, flag text, remark.
    static constexpr int kNameColumn = 0;
    static constexpr int kCodeColumn = 1;
    static constexpr int kUnitColumn = 2;
    static constexpr int kFirstValueColumn = 3;
    static constexpr int kFlagColumn = 7;
    static constexpr int kRemarkColumn = 8;
    static constexpr int kColumns = 9;
    // The value column shown in grid column `col`; -1 for another column.
    static constexpr int valueColumnOf(int col)
    {
        return col >= kFirstValueColumn && col < kFirstValueColumn + kValueColumns ? col - kFirstValueColumn : -1;
    }

    // The value mask's bit of column k: 8, 4, 2, 1.
    static constexpr int maskBit(int column) { return 8 >> column; }

    int zhibiaoId = 0;
    QString name;       // column 0: the indicator's or flag's name, or free text
    QString chosenName; // the name of the indicator last picked for the row
    QString mnemonic;
    QString code; // the statistical code
    QString unit;
    int templateId = 0; // the template row it comes from
    QString flagText;   // the flag row's text (DCZC)
    QString remark;

    // Row groupings: the statistical flag, the report category, then the registered ones.
    bool carriesFlag = false;
    int flagItemId = 0;
    QString flagItemName;
    QString flagGroupingValue; // carried unchanged from the stored row
    bool carriesCategory = false;
    int categoryItemId = 0;
    QString categoryItemName;

    // A free row as a new sheet or a new line starts it: an indicator row of mask 15 whose columns
    // open once its indicator is known.
    static SheetRow untouched();

    // decimals: each column's places where open (clamped to 0..9; kClosed keeps it closed);
    // flagLength for a flag row. A column that closes drops its value: nothing shows it, so
    // nothing may keep or sum it.
    void setValueSetup(bool active, bool indicator, int valuType, const std::array<int, kValueColumns>& decimals, int flagLength);

    bool active() const { return m_active; }
    bool indicator() const { return m_indicator; }
    int valuType() const { return m_valuType; }
    bool isOpen(int column) const { return decimals(column) != kClosed; }
    int decimals(int column) const; // kClosed when the column is closed
    int flagLength() const { return m_flagLength; }

    // An open column's value is kept at the column's places; a closed one as given.
    const core::Decimal& value(int column) const;
    void setValue(int column, const core::Decimal& value);

    // Whether the row holds nothing a user typed or picked: no name, code, unit, values, flag
    // text or remark.
    bool isBlank() const;

    // The indicator `item` for the row: its name, mnemonic, code, unit and value set-up; active as
    // given. The remark is the item's when `withRemark`.
    void takeIndicator(const IndicatorRow& item, bool active, bool withRemark);
    // A row whose name was typed: no indicator, all four columns open at two places (a typed row),
    // or none (a text-only row); the values of open columns and the flag text stay.
    void becomeTyped(const QString& typedName, bool textOnly);
    // Whether the row still waits for its indicator, as a new row does: no indicator, an indicator
    // row with no column open.
    bool awaitsIndicator() const;
    // The typed row's set-up for a row that waits for its indicator, everything it holds kept.
    void openTyped();

    int groupingCount() const { return m_groupings.size(); }
    const GroupingSlot& grouping(int slot) const { return groupingAt(m_groupings, slot); }
    GroupingSlot& grouping(int slot) { return groupingAt(m_groupings, slot); }
    void setGroupings(QVector<GroupingSlot> groupings) { m_groupings = std::move(groupings); }
    const QVector<GroupingSlot>& groupings() const { return m_groupings; }

    // The grouping set-up of the prototype: which groupings, their fields and captions; the chosen
    // items are left as they are where the field is the same and cleared elsewhere.
    void takeGroupingSetup(const SheetRow& prototype);

private:
    static void checkColumn(int column);
    void closeValues();

    bool m_active = false;
    bool m_indicator = false;
    int m_valuType = 0;
    std::array<int, kValueColumns> m_decimals{kClosed, kClosed, kClosed, kClosed};
    int m_flagLength = 0;
    std::array<core::Decimal, kValueColumns> m_values{};
    QVector<GroupingSlot> m_groupings;
};

} // namespace qm::statistics
