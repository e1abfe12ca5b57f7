#pragma once

#include <initializer_list>

class QString;

namespace qm::ui {

class FlexGrid;

// Widens each named column of a filled grid so that the values in it show whole (a date the
// system wrote used to show as "2026-12-0…"); a column is never narrowed, so the designed width
// stays wherever it is wide enough.
void widenToFit(FlexGrid& grid, std::initializer_list<int> columns);
// The same for one text just written into column `col`.
void widenToFit(FlexGrid& grid, int col, const QString& text);

} // namespace qm::ui
