#pragma once

#include "core/DecimalDigits.h"

#include <QString>

#include <optional>

namespace qm::core {

// The number that a text begins with, read as typed numbers have always been read here: blanks,
// tabs and line feeds are skipped wherever they stand; an optional sign, digits with at most one
// decimal point and an exponent (E or D) are taken; reading stops at the first other character, so "1,234" reads 1; "&H" and "&O"
// read hexadecimal and octal whole numbers; a text that begins with no number reads 0. A number beyond the range of a double
// throws std::overflow_error.
double leadingNumber(const QString& text);
// The same number in exact decimal digits, however long or large (no overflow); zero when the
// text begins with none.
DecimalDigits leadingDecimal(const QString& text);
// The text, blanks around it aside, as one decimal number in exact digits (sign, digits, one
// point, an exponent); nothing when any other character stands in it ("NaN", "inf", "1,2").
std::optional<DecimalDigits> wholeDecimal(const QString& text);

// The whole part of leadingNumber(text), held within the range of int (a number beyond a double
// included).
int leadingWholeNumber(const QString& text);

// The whole part of leadingNumber(text) ("1e10" is 10000000000, "2.9" is 2), read exactly however
// large; nothing when it lies outside lowest..highest (the range of what holds it).
std::optional<qint64> leadingWholeNumberIn(const QString& text, qint64 lowest, qint64 highest);
// The number of the text's leading digits, an optional sign before them, blanks skipped as
// leadingNumber skips them: "1e10" and "1.5" read 1, a text without digits 0; nothing when it
// lies outside lowest..highest.
std::optional<qint64> leadingDigitsIn(const QString& text, qint64 lowest, qint64 highest);

// A whole number typed into a whole-number field: the text, blanks around it aside, as an optional
// sign and digits only; nothing for a point, an exponent ("1e10"), any other character, or a value
// outside lowest..highest (the range of the column it is stored in).
std::optional<qint64> wholeNumberIn(const QString& text, qint64 lowest, qint64 highest);
// The message for a text wholeNumberIn refused, naming the field: "序号必须是 1 到 32767 之间的整数。"
QString wholeNumberRefusal(const QString& field, qint64 lowest, qint64 highest);

// "#,##0.00": thousands grouped by ",", two decimals, halves away from zero.
QString amountText(double value);

// "0.00" (or as many decimals as asked): no grouping, halves away from zero.
QString fixedText(double value, int decimals = 2);

// The general form of a number: rounded to 15 significant digits, "." as the decimal point, no
// grouping, no exponent, no trailing zeros and no point for a whole number.
QString plainNumberText(double value);
// The same form of exact digits, all of them.
QString plainNumberText(const DecimalDigits& digits);

} // namespace qm::core
