#pragma once

// An item of the indicator and flag tree (sldgZHiBiao) as the windows read and write it, and the
// condition by which the picker and the sheets narrow the detail items.

#include "statistics/common/ValueColumns.h"

#include <QString>

#include <optional>

namespace qm::statistics {

struct IndicatorRow {
    static constexpr int kTopCodeLength = 1;
    static constexpr int kSerialDigits = 4;
    static constexpr int kMaxLevels = 4;
    // A code longer than this stands at the fourth level and takes no child.
    static constexpr int kMaxParentCodeLength = 12;

    int id = 0;
    QString code;
    QString name;
    QString zjm;
    std::optional<int> preItem; // Null as inserted at the top, 0 once edited there
    QString unit;
    QString beiZhu;
    QString tjbm;
    bool detail = false; // an indicator or a flag, else a group
    bool activeLines = false;
    bool stopped = false; // delflag
    ValueSettings values;

    bool operator==(const IndicatorRow&) const = default;

    bool isTop() const { return preItem.value_or(0) == 0; }
    bool isIndicator() const { return detail && values.tjzb; }
    // The tree key of the item: "K" and its ID.
    QString key() const { return QStringLiteral("K%1").arg(id); }
    static QString keyOf(int id) { return QStringLiteral("K%1").arg(id); }
};

// Which detail items a caller wants: live ones only, and those whose name or mnemonic contains a
// typed text, letter case ignored and the text taken as it stands (no wildcards).
struct IndicatorFilter {
    bool liveOnly = false;
    QString text;

    // The same condition on an item in memory, for a caller holding the items already.
    bool admits(const IndicatorRow& item) const
    {
        if (!item.detail || (liveOnly && item.stopped))
            return false;
        return text.isEmpty() || item.name.contains(text, Qt::CaseInsensitive) || item.zjm.contains(text, Qt::CaseInsensitive);
    }
};

} // namespace qm::statistics
