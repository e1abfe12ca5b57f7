#pragma once

#include <QString>

namespace qm::office {
class Worksheet;
} // namespace qm::office

namespace qm::testing {

// A filled sheet as CSV, from A1 to the last cell the sheet uses: a line per row, each cell's text
// as the sheet shows it, quoted when it holds a comma, a quote or a line break. Empty cells at
// the end of a line and empty lines at the end are left out, as the page shows nothing there.
QString sheetCsv(const office::Worksheet& sheet);

} // namespace qm::testing
