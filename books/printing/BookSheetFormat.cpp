/*
 * Fills in the two page formats; their column counts, 8 and 14, must match the cells that
 * BookRowWriter builds for a row.
 */
#include "books/printing/BookSheetFormat.h"

namespace qm::books {

BookSheetFormat BookSheetFormat::amount()
{
    return {Kind::Amount, QStringLiteral("金额式明细账页"), QStringLiteral("H3"), 8, false, false};
}

BookSheetFormat BookSheetFormat::quantityAmount()
{
    return {Kind::QuantityAmount, QStringLiteral("数量金额式明细账页"), QStringLiteral("N3"), 14, true, true};
}

BookSheetFormat BookSheetFormat::ofPaper(int paperId)
{
    return paperId == kAmountPaper ? amount() : quantityAmount();
}

} // namespace qm::books
