/*
 * Turns the picked item's text ID into a number, passing on an empty choice as nothing.
 */
#include "vouchers/common/VoucherPickers.h"

namespace qm::vouchers {

std::optional<PickedItem> pickNumberedItem(VoucherPickers& pickers, const QString& index, const QString& cateCode,
                                           const QString& indexName)
{
    const std::optional<SupportChoice> choice = pickers.pickSupportItem(index, cateCode, indexName);
    if (!choice)
        return std::nullopt;
    bool whole = false;
    // The flag separates a real 0 from a failed parse: " 7 " gives 7, "7a" gives nothing.
    const int id = choice->id.trimmed().toInt(&whole);
    if (!whole)
        return std::nullopt;
    return PickedItem{id, choice->name};
}

} // namespace qm::vouchers
