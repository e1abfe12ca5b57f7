#include "core/AmountInCapitals.h"

#include <QLocale>

#include <cmath>
#include <cstdio>

namespace qm::core {

namespace {

const QString kDigits = QStringLiteral("零壹贰叁肆伍陆柒捌玖");
// Unit of each digit position counted from the right: position 1 is 分.
const QString kUnits = QStringLiteral("分角元拾佰仟万拾佰仟亿拾佰仟万拾佰仟万");
const QChar kZero = u'零';

// The number a text begins with, read as the system's plain numeric conversion reads it: blanks,
// tabs and line feeds don't count wherever they stand; a sign, a decimal point and an exponent
// are taken; reading stops at any other character (a thousands separator too).
double leadingNumber(const QString& text)
{
    QString s = text;
    s.remove(u' ').remove(u'\t').remove(u'\n');
    qsizetype i = 0;
    const auto digitsFrom = [&s](qsizetype at) {
        qsizetype end = at;
        while (end < s.size() && s.at(end).isDigit() && s.at(end).unicode() < 128)
            ++end;
        return end;
    };
    if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-'))
        ++i;
    const qsizetype intEnd = digitsFrom(i);
    bool anyDigit = intEnd > i;
    i = intEnd;
    if (i < s.size() && s.at(i) == u'.') {
        const qsizetype fracEnd = digitsFrom(i + 1);
        anyDigit = anyDigit || fracEnd > i + 1;
        i = fracEnd;
    }
    if (!anyDigit)
        return 0.0;
    if (i < s.size() && (s.at(i) == u'e' || s.at(i) == u'E')) {
        qsizetype e = i + 1;
        if (e < s.size() && (s.at(e) == u'+' || s.at(e) == u'-'))
            ++e;
        const qsizetype expEnd = digitsFrom(e);
        if (expEnd > e)
            i = expEnd;
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(s.left(i), &ok);
    return ok ? value : 0.0;
}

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

} // namespace

QString AmountInCapitals(const QString& amount)
{
    const double value = leadingNumber(amount);
    // Zero, and what lies outside every amount (infinite, not a number), read as zero.
    if (value == 0.0 || !std::isfinite(value))
        return QString(kZero);

    const QString digits = digitString(plainText(std::fabs(value)));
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
    return value < 0 ? u'负' + result : result;
}

} // namespace qm::core
