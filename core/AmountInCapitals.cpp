#include "core/AmountInCapitals.h"

#include "core/NumberText.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace qm::core {

namespace {

const QString kDigits = QStringLiteral("零壹贰叁肆伍陆柒捌玖");
// Unit of each digit position counted from the right: position 1 is 分.
const QString kUnits = QStringLiteral("分角元拾佰仟万拾佰仟亿拾佰仟万拾佰仟万");
const QChar kZero = u'零';

// The amount at 15 significant digits in plain notation, without trailing fraction zeros and
// without a "0" before the point below 1 (0.5 is ".5").
QString plainText(double amount)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", amount);
    const QString sci = QString::fromLatin1(buffer);            // d.dddddddddddddde+XX
    const qsizetype ePos = sci.indexOf(u'e');
    const QString mantissa = sci.left(ePos).remove(u'.');        // 15 digits
    const int exponent = sci.mid(ePos + 1).toInt();
    QString integer;
    QString fraction;
    if (exponent >= 0) {
        const int intDigits = exponent + 1;
        integer = mantissa.left(intDigits).leftJustified(intDigits, u'0');
        fraction = mantissa.mid(intDigits);
    } else {
        fraction = QString(-exponent - 1, u'0') + mantissa;
    }
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    return fraction.isEmpty() ? integer : integer + u'.' + fraction;
}

// Integer digits followed by exactly two decimals, the fraction cut rather than rounded.
QString digitString(const QString& plain)
{
    const qsizetype point = plain.indexOf(u'.');
    const QString integer = point < 0 ? plain : plain.left(point);
    const QString fraction = point < 0 ? QString() : plain.mid(point + 1);
    return integer + fraction.leftJustified(2, u'0', true);
}

void appendPair(QString& result, QChar digit, QChar unit)
{
    if (digit != kZero) {
        result += digit;
        result += unit;
        return;
    }
    const bool endsWithZero = result.endsWith(kZero);
    if (unit == u'万') {
        if (result.endsWith(QStringLiteral("亿零")))
            return;
        if (endsWithZero)
            result.chop(1);
        result += unit;
    } else if (unit == u'元' || unit == u'亿') {
        if (endsWithZero)
            result.chop(1);
        result += unit;
    } else if (!endsWithZero) {
        result += kZero;
    }
}

// `digits`: the integer digits followed by exactly two decimals.
QString capitalsOf(const QString& digits, bool negative)
{
    QString result;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const qsizetype position = digits.size() - i;   // from the right, 1 = 分
        // Positions past the last unit lie beyond every amount the system prints; they keep
        // their digit without a unit rather than fail.
        const QChar unit = position <= kUnits.size() ? kUnits.at(position - 1) : QChar();
        const QChar digit = kDigits.at(digits.at(i).unicode() - u'0');
        if (unit.isNull())
            result += digit;
        else
            appendPair(result, digit, unit);
    }
    if (result.endsWith(QStringLiteral("元零")) || result.endsWith(QStringLiteral("角零")))
        result.replace(result.size() - 1, 1, u'整');
    return negative ? u'负' + result : result;
}

} // namespace

QString AmountInCapitals(const Money& amount)
{
    if (amount.isZero())
        return QString(kZero);
    const std::int64_t fen = amount.abs().units();
    return capitalsOf(QString::number(fen).rightJustified(2, u'0'), amount.sign() < 0);
}

QString AmountInCapitals(const QString& amount)
{
    // Zero, and what lies outside every amount (beyond a double, not a number), read as zero.
    double value = 0.0;
    try {
        value = leadingNumber(amount);
    } catch (const std::overflow_error&) {
        value = 0.0;
    }
    if (value == 0.0 || !std::isfinite(value))
        return QString(kZero);

    return capitalsOf(digitString(plainText(std::fabs(value))), value < 0);
}

} // namespace qm::core
