/*
 * Keeps a row's values and groupings in step with the set-up it is given. takeIndicator(),
 * becomeTyped(), openTyped() and untouched() all go through setValueSetup(), which decides the
 * open columns, rescales the values kept there and zeroes the rest. setValue() works from that
 * result, so the set-up has to come before the values. takeGroupingSetup() is separate from this
 * and matches the row's slots against a prototype's.
 */
#include "statistics/sheet/SheetRow.h"

#include <algorithm>
#include <stdexcept>

namespace qm::statistics {

namespace {

constexpr std::array<int, SheetRow::kValueColumns> kAllClosed{SheetRow::kClosed, SheetRow::kClosed, SheetRow::kClosed,
                                                              SheetRow::kClosed};
constexpr int kAllColumns = 15;
constexpr int kTypedPlaces = 2;

} // namespace

SheetRow SheetRow::untouched()
{
    SheetRow row;
    row.setValueSetup(true, true, kAllColumns, kAllClosed, 0);
    return row;
}

void SheetRow::setValueSetup(bool active, bool indicator, int valuType, const std::array<int, kValueColumns>& decimals,
                             int flagLength)
{
    m_active = active;
    m_indicator = indicator;
    m_valuType = valuType;
    // Every column starts closed, so one opened by an earlier set-up doesn't stay open when the
    // new mask leaves it out.
    m_decimals.fill(kClosed);
    m_flagLength = 0;
    if (!active) {
        closeValues();
        return;
    }
    if (!indicator) {
        m_flagLength = std::max(flagLength, 0);
        closeValues();
        return;
    }
    // Only the four lowest bits count; a mask of 0 or less opens nothing, nor do closed decimals
    // (a new free row before its indicator is chosen).
    for (int k = 0; k < kValueColumns; ++k) {
        // Mask 10 is 8 + 2 and opens columns 0 and 2; given decimals of 2 and 12 there, they get 2
        // and 9 places.
        if (valuType > 0 && (valuType & maskBit(k)) != 0 && decimals[k] != kClosed)
            m_decimals[k] = std::clamp(decimals[k], 0, core::Decimal::kMaxPlaces);
    }
    for (int k = 0; k < kValueColumns; ++k) {
        if (m_decimals[k] != kClosed)
            m_values[k] = m_values[k].rescaled(m_decimals[k]);
    }
    closeValues();
}

void SheetRow::closeValues()
{
    for (int k = 0; k < kValueColumns; ++k)
        if (m_decimals[k] == kClosed)
            m_values[k] = core::Decimal();
}

bool SheetRow::isBlank() const
{
    if (!name.isEmpty() || !code.isEmpty() || !unit.isEmpty() || !flagText.isEmpty() || !remark.isEmpty())
        return false;
    for (const core::Decimal& v : m_values)
        if (!v.isZero())
            return false;
    return true;
}

void SheetRow::takeIndicator(const IndicatorRow& item, bool active, bool withRemark)
{
    zhibiaoId = item.id;
    name = item.name.trimmed();
    chosenName = name;
    mnemonic = item.zjm.trimmed();
    code = item.tjbm.trimmed();
    unit = item.unit.trimmed();
    if (withRemark)
        remark = item.beiZhu.trimmed();
    std::array<int, kValueColumns> decimals{};
    // An item without places for a column gives 0, not kClosed, so a column in its mask still
    // opens, at no decimals.
    for (int k = 0; k < kValueColumns; ++k)
        decimals[k] = item.values.decimals[k].value_or(0);
    setValueSetup(active, item.values.tjzb, item.values.valuType, decimals, item.values.flagLength.value_or(0));
}

void SheetRow::becomeTyped(const QString& typedName, bool textOnly)
{
    zhibiaoId = 0;
    name = typedName;
    chosenName.clear();
    mnemonic.clear();
    code.clear();
    unit.clear();
    remark.clear();
    // Text-only closes all four columns and so zeroes their values; flagText is left alone on both
    // paths.
    if (textOnly)
        setValueSetup(false, false, 0, kAllClosed, 0);
    else
        openTyped();
}

bool SheetRow::awaitsIndicator() const
{
    // untouched() makes such a row: its mask is 15, yet kClosed as each column's places keeps them
    // shut until takeIndicator() or openTyped() supplies real ones.
    return zhibiaoId == 0 && m_active && m_indicator && m_decimals == kAllClosed;
}

void SheetRow::openTyped()
{
    setValueSetup(true, true, kAllColumns, {kTypedPlaces, kTypedPlaces, kTypedPlaces, kTypedPlaces}, 0);
}

void SheetRow::checkColumn(int column)
{
    if (column < 0 || column >= kValueColumns)
        throw std::out_of_range("sheet value column outside 0 to 3");
}

int SheetRow::decimals(int column) const
{
    checkColumn(column);
    return m_decimals[column];
}

const core::Decimal& SheetRow::value(int column) const
{
    checkColumn(column);
    return m_values[column];
}

void SheetRow::setValue(int column, const core::Decimal& value)
{
    checkColumn(column);
    // What is put in a closed column lasts only until the next setValueSetup(), which zeroes it if
    // the column stays closed.
    m_values[column] = m_decimals[column] == kClosed ? value : value.rescaled(m_decimals[column]);
}

void SheetRow::takeGroupingSetup(const SheetRow& prototype)
{
    carriesFlag = prototype.carriesFlag;
    carriesCategory = prototype.carriesCategory;
    QVector<GroupingSlot> list;
    list.reserve(prototype.m_groupings.size());
    for (int i = 0; i < prototype.m_groupings.size(); ++i) {
        GroupingSlot slot = prototype.m_groupings[i];
        // A chosen item survives only at the same position with the same field: a row holding A, B
        // that meets a prototype of B, A loses both items, while one that meets A, C keeps the
        // item of A.
        if (i < m_groupings.size() && m_groupings[i].field == slot.field) {
            slot.itemId = m_groupings[i].itemId;
            slot.itemName = m_groupings[i].itemName;
        } else {
            slot.itemId = 0;
            slot.itemName.clear();
        }
        list.append(slot);
    }
    m_groupings = std::move(list);
}

} // namespace qm::statistics
