/*
 * Splits a double into sign, decimal digits and exponent by way of Qt's scientific text, and joins
 * them again through strtod, so that rounding can work on decimal digits. Zero, infinities and NaN
 * all come out as the empty zero value.
 */
#include "core/DecimalDigits.h"

#include <cmath>
#include <cstdlib>

namespace qm::core {

DecimalDigits DecimalDigits::of(double value)
{
    DecimalDigits d;
    if (value == 0.0 || !std::isfinite(value))
        return d;
    d.negative = value < 0;
    // "d.dddddddddddddde±x": the correctly rounded 15 significant digits.
    const QByteArray text = QByteArray::number(std::fabs(value), 'e', 14);
    const qsizetype e = text.indexOf('e');
    d.digits = text.left(e).replace('.', "");
    // The text has one digit before its point and `digits` has none, hence the extra one: 1234.5
    // is printed as 1.2345e+03 and gives digits 12345 with pointPos 4.
    d.pointPos = text.mid(e + 1).toInt() + 1;
    d.trimTrailingZeros();
    return d;
}

double DecimalDigits::toDouble() const
{
    if (digits.isEmpty())
        return 0.0;
    const QByteArray text = (negative ? "-0." : "0.") + digits + 'e' + QByteArray::number(pointPos);
    return std::strtod(text.constData(), nullptr);
}

void DecimalDigits::trimTrailingZeros()
{
    while (digits.endsWith('0'))
        digits.chop(1);
}

void DecimalDigits::incrementLast()
{
    qsizetype i = digits.size() - 1;
    while (i >= 0 && digits.at(i) == '9') {
        digits[i] = '0';
        --i;
    }
    // The carry ran off the front: 0.99 has become 00, so a 1 goes before it and pointPos rises,
    // giving 1.00.
    if (i < 0) {
        digits.prepend('1');
        ++pointPos;
    } else {
        digits[i] = static_cast<char>(digits.at(i) + 1);
    }
}

} // namespace qm::core
