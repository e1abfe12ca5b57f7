#pragma once

#include <QString>

namespace qm::accounts {

// The number at the start of a typed text, as the pickers and dialogs read what users type:
// leading blanks skipped, an optional sign, digits and one decimal point; 0 when there is none
// ("1.5.2" reads 1.5, "5-3" reads 5, "GS" reads 0).
double leadingNumber(const QString& text);

} // namespace qm::accounts
