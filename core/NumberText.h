#pragma once

#include <QString>

namespace qm::core {

// The number that a text begins with, read as typed numbers have always been read here: blanks,
// tabs and line feeds are skipped wherever they stand; an optional sign, digits with at most one
// decimal point and an exponent (E or D) are taken; reading stops at the first other character, so "1,234" reads 1; "&H" and "&O" read hexadecimal and octal whole
// numbers; a text that begins with no number reads 0. A number beyond the range of a double
// throws std::overflow_error.
double leadingNumber(const QString& text);
// The whole part of leadingNumber(text), held within the range of int (a number beyond a double
// included).
int leadingWholeNumber(const QString& text);

// "#,##0.00": thousands grouped by ",", two decimals, halves away from zero.
QString amountText(double value);

// "0.00" (or as many decimals as asked): no grouping, halves away from zero.
QString fixedText(double value, int decimals = 2);

// The general form of a number: rounded to 15 significant digits, "." as the decimal point, no
// grouping, no exponent, no trailing zeros and no point for a whole number.
QString plainNumberText(double value);

} // namespace qm::core
