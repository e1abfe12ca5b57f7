#pragma once

// The one text of each number column of a document's line grid, however its cell was written
// (typed, loaded from the database, taken over with the goods): quantities "0.000", prices their
// shortest form (3900, not 3900.0000000), amounts "0.00". A price column showed "3900.0000000" on
// the line just typed and "3850" on the lines loaded.

#include "core/GridCells.h"

namespace qm::documents {

inline core::GridCell lineNumberCell(core::Quantity value)
{
    return core::numberCell(value, core::NumberForm::Fixed);
}

inline core::GridCell lineNumberCell(core::UnitPrice value)
{
    return core::priceCell(value);
}

inline core::GridCell lineNumberCell(core::Money value)
{
    return core::numberCell(value, core::NumberForm::Fixed);
}

} // namespace qm::documents
