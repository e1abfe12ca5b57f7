#pragma once

#include <QByteArray>

namespace qm::core {

// A finite double as at most 15 significant decimal digits: value = 0.digits × 10^pointPos, sign
// apart. The shared ground of the rounding and number-text rules.
struct DecimalDigits {
    bool negative = false;
    QByteArray digits; // no leading zeros; empty for zero
    int pointPos = 0;  // digits before the decimal point (may be zero or negative)

    static DecimalDigits of(double value);
    double toDouble() const;
    // Keeps the digits up to `decimals` places after the point; `up` decides from the first dropped
    // digit, whether any later dropped digit is non-zero, and the last kept digit ('0' when none).
    template <class Up>
    void roundAt(int decimals, Up up);
    void trimTrailingZeros();
    void incrementLast();
};

template <class Up>
void DecimalDigits::roundAt(int decimals, Up up)
{
    const int keep = pointPos + decimals;
    if (keep >= digits.size())
        return;
    if (keep < 0) {
        digits.clear();
        return;
    }
    const char first = digits.at(keep);
    bool restNonZero = false;
    for (qsizetype i = keep + 1; i < digits.size(); ++i)
        restNonZero = restNonZero || digits.at(i) != '0';
    const char last = keep > 0 ? digits.at(keep - 1) : '0';
    digits.truncate(keep);
    if (up(first, restNonZero, last)) {
        if (digits.isEmpty()) {
            // The first kept place is the one just above the dropped digit.
            digits = "1";
            pointPos = -decimals + 1;
        } else {
            incrementLast();
        }
    }
    trimTrailingZeros();
}

} // namespace qm::core
