#include "core/AmountInCapitals.h"

#include "core/NumberText.h"

#include <cmath>
#include <stdexcept>

namespace qm::core {

namespace {

const QString kDigits = QStringLiteral("零壹贰叁肆伍陆柒捌玖");
// Unit of each digit position counted from the right: position 1 is 分.
const QString kUnits = QStringLiteral("分角元拾佰仟万拾佰仟亿拾佰仟万拾佰仟万");
const QChar kZero = u'零';

// The integer digits (none below 1) followed by exactly two decimals, the fraction cut rather
// than rounded: 12345.678 gives 1234567, 0.05 gives 05.
QString digitString(const DecimalDigits& d)
{
    const int integerDigits = d.pointPos > 0 ? d.pointPos : 0;
    const QByteArray all = QByteArray(d.pointPos < 0 ? -d.pointPos : 0, '0') + d.digits;
    return QString::fromLatin1(all.left(integerDigits + 2)).leftJustified(integerDigits + 2, u'0');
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
        const qsizetype position = digits.size() - i; // from the right, 1 = 分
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
    // The number at 15 significant digits; what lies outside every amount (beyond a double, not a
    // number) reads as zero.
    DecimalDigits d;
    try {
        const double value = leadingNumber(amount);
        if (std::isfinite(value))
            d = DecimalDigits::of(value);
    } catch (const std::overflow_error&) {
    }
    if (d.digits.isEmpty())
        return QString(kZero);
    return capitalsOf(digitString(d), d.negative);
}

} // namespace qm::core
