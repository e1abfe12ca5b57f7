#pragma once

#include <QString>

namespace qm::core {

// The number that a text begins with, read the way the original run-time's numeric conversion of
// typed text read it: blanks, tabs and line feeds are skipped wherever they stand; an optional
// sign, digits with at most one decimal point and an exponent (E or D) are taken; reading stops at
// the first other character, so "1,234" reads 1; "&H" and "&O" read hexadecimal and octal whole
// numbers; a text that begins with no number reads 0. A number beyond the range of a double
// throws std::overflow_error, as the run-time raised its overflow.
double leadingNumber(const QString& text);
// The whole part of leadingNumber(text), held within the range of int.
int leadingWholeNumber(const QString& text);

// "#,##0.00": thousands grouped by ",", two decimals, halves away from zero.
QString amountText(double value);

// "0.00" (or as many decimals as asked): no grouping, halves away from zero.
QString fixedText(double value, int decimals = 2);

// The general form of a number: rounded to 15 significant digits, "." as the decimal point, no
// grouping, no exponent, no trailing zeros and no point for a whole number.
QString plainNumberText(double value);

} // namespace qm::core
