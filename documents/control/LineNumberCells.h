#pragma once

// The two texts of a number in a document's line grid. A cell the user has just entered shows
// the stored value with every place of its column ("0.000" for a quantity, "0.0000000" for a
// price, "0.00" for an amount, the amount a typed quantity or price makes included). A cell
// written from the line's values (a loaded line, a line redisplayed after its goods, a moved
// line) shows the stored value's plain text: 12.5, 3900, 0.

#include "core/GridCells.h"

namespace qm::documents {

template <int P>
core::GridCell enteredNumberCell(core::Fixed<P> value)
{
    return core::numberCell(value, core::NumberForm::Fixed);
}

template <int P>
core::GridCell storedNumberCell(core::Fixed<P> value)
{
    return core::numberCell(value, core::NumberForm::Plain);
}

} // namespace qm::documents
