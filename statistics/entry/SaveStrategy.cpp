/*
 * Maps a sheet's layout kind to the part rules and the delete scope that SheetStore::writeRows
 * follows, with the parts written in list order.
 */
#include "statistics/entry/SaveStrategy.h"

namespace qm::statistics {

namespace {

const PartRule kTemplatePart{SheetPart::Kind::Fixed, 1, true, false, false};
const PartRule kFreePart{SheetPart::Kind::Free, 0, false, true, true};
const PartRule kFixedPart{SheetPart::Kind::Fixed, 1, true, true, false};

} // namespace

SaveStrategy SaveStrategy::forLayout(const SheetLayout& layout)
{
    switch (layout.kind()) {
    case SheetLayout::Kind::Fixed: return SaveStrategy(layout, {kFixedPart}, true);
    case SheetLayout::Kind::Free: return SaveStrategy(layout, {kFreePart}, false);
    // Mixed leaves the switch for the last return: template rows first, then free rows.
    case SheetLayout::Kind::Mixed: break;
    }
    return SaveStrategy(layout, {kTemplatePart, kFreePart}, false);
}

} // namespace qm::statistics
