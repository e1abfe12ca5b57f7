#pragma once

// The record lists of the asset voucher windows: the cards as increases, the disposals, the
// changes and the depreciation rows, each restricted to the chosen tree leaf and condition,
// highest asset number first, with code names read once per fill and a totals row of exact sums
// ("合计") where the kind has one. Amounts keep their values beside their texts.

#include "assets/common/AssetCondition.h"
#include "assets/common/ClassificationTree.h"

#include <QString>

class QProgressBar;

namespace qm::db {
class Connection;
}
namespace qm::ui {
class FlexGrid;
}

namespace qm::assets {

enum class RecordKind { Increases, Decreases, Changes, Depreciation };

class AssetRecordLists {
public:
    static constexpr int kQuietLoad = 100;   // above this many rows the progress bar shows

    // The grid's heading format of the kind.
    static QString format(RecordKind kind);
    // Whether a record grid holds no record: only its heading row, or an empty first cell in its
    // last row.
    static bool isEmpty(const ui::FlexGrid& grid);
    // The refusal of a tree selection that is no leaf; empty for a leaf.
    static QString selectionRefusal(const TreeChoice& choice);

    // Cuts the grid back to its heading row (setting the heading of the movement kinds) and lists
    // the records. The depreciation rows get a totals row only with `depreciationTotals` (while
    // "未做凭证" is chosen); the changes never. `progress` may be null.
    static void fill(ui::FlexGrid& grid, db::Connection& connection, RecordKind kind, const TreeChoice& choice,
                     const AssetCondition& condition, bool depreciationTotals = true, QProgressBar* progress = nullptr);
};

} // namespace qm::assets
