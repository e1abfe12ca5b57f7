#pragma once

namespace qm::core {

// Rounding as the system's windows do it. Both work on the number's decimal form of 15 significant
// digits, so a typed 1.005 is a half (as the user sees it) although its binary value lies below.

// Halves away from zero: the "0.00" number pattern (amounts shown and totals, balances).
double roundHalfAwayFromZero(double value, int decimals);

// Halves to the even digit: whole-number conversion and decimals stored from typed text.
double roundHalfEven(double value, int decimals = 0);

} // namespace qm::core
