#pragma once

// One form per number column in tests: every filled cell of a grid column shows the number it
// keeps in one text form, so that it reads back as the stored value ("2000", "0" and "300.00" in
// one column fail, as does a cell whose text is not its kept number).

#include "core/GridCells.h"
#include "platform/ui/FlexGrid.h"

#include <gtest/gtest.h>

namespace qm::testing {

// A grid column and the form its numbers show in, named for the failure message.
struct FormedColumn {
    const char* name;
    int column;
    core::NumberForm form;
};

// `Places`: the places the column's numbers are shown with (2 for amounts).
template <int Places>
::testing::AssertionResult showsOneForm(const ui::FlexGrid& grid, const FormedColumn& c)
{
    int numbers = 0;
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
        const QString text = grid.textMatrix(r, c.column);
        if (text.isEmpty())
            continue;
        const std::optional<core::Fixed<Places>> kept = core::cellNumber<Places>(grid.cellValue(r, c.column));
        if (!kept)
            return ::testing::AssertionFailure()
                   << c.name << ", row " << r << ": \"" << text.toStdString() << "\" keeps no number";
        const QString formed = core::numberText(*kept, c.form);
        if (text != formed)
            return ::testing::AssertionFailure() << c.name << ", row " << r << ": \"" << text.toStdString()
                                                 << "\" where its column shows \"" << formed.toStdString() << "\"";
        ++numbers;
    }
    if (numbers < 2)
        return ::testing::AssertionFailure() << c.name << ": " << numbers << " numbers, too few to compare";
    return ::testing::AssertionSuccess();
}

} // namespace qm::testing
