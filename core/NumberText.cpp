/*
 * Reads numbers out of typed text and writes numbers back as text. The readers of a leading number
 * strip blanks throughout, while the two that judge a whole text merely trim its ends.
 * leadingNumberText cuts out the numeric prefix, which then goes to strtod for a double or to
 * decimalOf for exact digits; a text starting with "&" goes to radixNumber instead. The readers
 * with a lowest and highest return nothing for a value out of range, whereas leadingWholeNumber
 * clamps it. On the way out, values are rounded before they are formatted, and grouping works on
 * the finished text.
 */
#include "core/NumberText.h"

#include "core/DecimalDigits.h"
#include "core/Rounding.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace qm::core {

namespace {

bool isSkipped(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QString withoutBlanks(const QString& text)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!isSkipped(c))
            s.append(c);
    return s;
}

// Gives -1 for a character that is no hexadecimal digit; 'c' and 'C' both give 12. The base is not
// known here, so radixNumber itself turns away an 8 in an octal number.
int digitOf(QChar c)
{
    if (isDigit(c))
        return c.unicode() - u'0';
    const char16_t lower = c.toLower().unicode();
    return lower >= u'a' && lower <= u'f' ? lower - u'a' + 10 : -1;
}

// "&Hxxxx" and "&Oooo": whole numbers that fit 16 bits read as a signed 16-bit value, those that
// fit 32 bits as a signed 32-bit value, as the run-time typed such constants.
double radixNumber(const QString& s)
{
    if (s.size() < 2)
        return 0.0;
    const QChar prefix = s.at(1).toUpper();
    if (prefix != u'H' && prefix != u'O')
        return 0.0;
    const int base = prefix == u'H' ? 16 : 8;
    std::uint64_t value = 0;
    // Stops quietly at the first character that is no digit of the base, so "&O178" reads 15 and a
    // bare "&H" reads 0.
    for (qsizetype i = 2; i < s.size(); ++i) {
        const int digit = digitOf(s.at(i));
        if (digit < 0 || digit >= base)
            break;
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        // Checked after each digit, so value is at most 32 bits wide before the next
        // multiplication and the 64-bit arithmetic can't wrap.
        if (value > 0xFFFFFFFFull)
            throw std::overflow_error("overflow");
    }
    // "&HFFFF" gives -1 and "&H8000" gives -32768, but "&H10000" gives 65536, since it needs more
    // than 16 bits.
    if (value <= 0xFFFF)
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

qsizetype skipDigits(const QString& s, qsizetype i)
{
    while (i < s.size() && isDigit(s.at(i)))
        ++i;
    return i;
}

// Expects plain fixed notation, without an exponent. Commas go in from right to left, so an
// insertion never shifts the positions still to come: "-1234567.00" gets one at 5, then at 2, and
// becomes "-1,234,567.00". Stopping above intStart keeps "-123.00" from turning into "-,123.00".
QString grouped(const QString& plain)
{
    const qsizetype point = plain.indexOf(u'.');
    const qsizetype intEnd = point < 0 ? plain.size() : point;
    const qsizetype intStart = plain.startsWith(u'-') ? 1 : 0;
    QString out = plain;
    for (qsizetype pos = intEnd - 3; pos > intStart; pos -= 3)
        out.insert(pos, u',');
    return out;
}

// The number a text begins with as "[sign]digits[.digits][e[sign]digits]"; empty when it begins
// with none. Blanks are gone already.
QString leadingNumberText(const QString& s)
{
    // One digit on either side of the point is enough: ".5" and "5." pass, "." and "+" do not.
    qsizetype i = 0;
    if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-'))
        ++i;
    const qsizetype intStart = i;
    i = skipDigits(s, i);
    bool anyDigit = i > intStart;
    if (i < s.size() && s.at(i) == u'.') {
        const qsizetype fracStart = i + 1;
        i = skipDigits(s, fracStart);
        anyDigit = anyDigit || i > fracStart;
    }
    if (!anyDigit)
        return {};
    QString number = s.left(i);
    // The exponent is taken only when digits follow it, so "1e" and "1e+" read as "1". E and D are
    // both written as 'e', the form strtod and decimalOf look for: "12.5D+3kg" gives "12.5e+3".
    // The marker is replaced one for one, which keeps the length equal to the text consumed;
    // wholeDecimal relies on that.
    if (i < s.size() && QStringLiteral("EeDd").contains(s.at(i))) {
        qsizetype j = i + 1;
        if (j < s.size() && (s.at(j) == u'+' || s.at(j) == u'-'))
            ++j;
        const qsizetype expEnd = skipDigits(s, j);
        if (expEnd > j)
            number += u'e' + s.mid(i + 1, expEnd - i - 1);
    }
    return number;
}

// A leading-number text in exact digits; exponents far beyond any double are held at +-100000.
DecimalDigits decimalOf(const QString& number)
{
    DecimalDigits d;
    const qsizetype ePos = number.indexOf(u'e');
    QString mantissa = number.left(ePos < 0 ? number.size() : ePos);
    long long exponent = 0;
    if (ePos >= 0) {
        const QString e = number.mid(ePos + 1);
        const bool minus = e.startsWith(u'-');
        // Held at the limit on every step, not once at the end, so that a very long exponent can't
        // overflow the sum or, later, the int pointPos.
        for (QChar c : e)
            if (isDigit(c))
                exponent = std::min(exponent * 10 + (c.unicode() - u'0'), 100000LL);
        if (minus)
            exponent = -exponent;
    }
    d.negative = mantissa.startsWith(u'-');
    if (mantissa.startsWith(u'-') || mantissa.startsWith(u'+'))
        mantissa.remove(0, 1);
    // pointPos counts the digits before the decimal point and may be negative or exceed the number
    // of digits. For "0012.50e1", intDigits is 4 and two leading zeros go, leaving "1250" with
    // pointPos 4 - 2 + 1 = 3, which is 125.0. For "0.05" it is 1 - 2 = -1.
    const qsizetype point = mantissa.indexOf(u'.');
    const qsizetype intDigits = point < 0 ? mantissa.size() : point;
    QByteArray digits = mantissa.remove(u'.').toLatin1();
    qsizetype lead = 0;
    while (lead < digits.size() && digits.at(lead) == '0')
        ++lead;
    digits.remove(0, lead);
    d.digits = digits;
    d.pointPos = static_cast<int>(intDigits - lead + exponent);
    d.trimTrailingZeros();
    // A zero is reset whole, so that "-0e5" keeps neither its sign nor its exponent and equals a
    // plain zero.
    if (d.digits.isEmpty())
        d = {};
    return d;
}

} // namespace

double leadingNumber(const QString& text)
{
    const QString s = withoutBlanks(text);
    if (s.startsWith(u'&'))
        return radixNumber(s);
    const QString number = leadingNumberText(s);
    if (number.isEmpty())
        return 0.0;
    // strtod reports a number too large as infinity, which the next check turns into the overflow
    // error.
    const double value = std::strtod(number.toLatin1().constData(), nullptr);
    if (!std::isfinite(value))
        throw std::overflow_error("overflow");
    // Replaces a negative zero, as read from "-0", by a positive one.
    return value == 0.0 ? 0.0 : value;
}

DecimalDigits leadingDecimal(const QString& text)
{
    const QString s = withoutBlanks(text);
    if (s.startsWith(u'&'))
        return DecimalDigits::of(radixNumber(s));
    return decimalOf(leadingNumberText(s));
}

std::optional<DecimalDigits> wholeDecimal(const QString& text)
{
    const QString s = text.trimmed();
    const QString number = leadingNumberText(s);
    // The prefix must cover the whole trimmed text. Inner blanks are not removed here, so "1 2" is
    // refused although leadingNumber reads it as 12.
    if (number.isEmpty() || number.size() != s.size())
        return std::nullopt;
    return decimalOf(number);
}

int leadingWholeNumber(const QString& text)
{
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    double value = 0;
    try {
        value = leadingNumber(text);
    } catch (const std::overflow_error&) {
        // Beyond a double is beyond an int too: held at the end its sign points to.
        value = text.trimmed().startsWith(u'-') ? lowest : highest;
    }
    // Clamping has to come before the cast, because converting a double outside the range of int
    // is undefined. The cast cuts towards zero: "-2.9" gives -2.
    return static_cast<int>(std::clamp(value, lowest, highest));
}

namespace {

// Digits as a whole number within lowest..highest; more digits than a qint64 holds are beyond.
std::optional<qint64> digitsIn(bool negative, QByteArray digits, qint64 lowest, qint64 highest)
{
    while (digits.startsWith('0'))
        digits.remove(0, 1);
    // Any 18 digits fit a qint64, so toLongLong and the change of sign below can't overflow.
    // Leading zeros are dropped first so that they don't count towards the length.
    if (digits.size() > 18)
        return std::nullopt;
    const qint64 magnitude = digits.isEmpty() ? 0 : digits.toLongLong();
    const qint64 value = negative ? -magnitude : magnitude;
    if (value < lowest || value > highest)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<qint64> leadingWholeNumberIn(const QString& text, qint64 lowest, qint64 highest)
{
    const DecimalDigits d = leadingDecimal(text);
    // No digit stands before the point, so the whole part is 0. It still has to pass the range:
    // "0.5" gives nothing when lowest is 1.
    if (d.pointPos <= 0)
        return digitsIn(false, {}, lowest, highest);
    // Tested before padding, since an exponent can push pointPos to about 100000 and the zeros
    // would be built for nothing.
    if (d.pointPos > 18)
        return std::nullopt;
    QByteArray whole = d.digits.left(d.pointPos);
    // Restores the zeros that an exponent stands for: "1e3" has the digit "1" and pointPos 4, so
    // three zeros are added to make "1000".
    whole.append(QByteArray(d.pointPos - whole.size(), '0'));
    return digitsIn(d.negative, whole, lowest, highest);
}

// Knows no "&" prefix, unlike leadingWholeNumberIn: "&H10" does not match the form and counts as
// 0, which must lie in the range as well.
std::optional<qint64> leadingDigitsIn(const QString& text, qint64 lowest, qint64 highest)
{
    static const QRegularExpression form(QStringLiteral("^([+-]?)([0-9]+)"));
    const QRegularExpressionMatch m = form.match(withoutBlanks(text));
    if (!m.hasMatch())
        return digitsIn(false, {}, lowest, highest);
    return digitsIn(m.captured(1) == u"-", m.captured(2).toLatin1(), lowest, highest);
}

std::optional<qint64> wholeNumberIn(const QString& text, qint64 lowest, qint64 highest)
{
    // The limit of 18 digits includes leading zeros and guarantees that toLongLong succeeds, so
    // its result needs no check of its own.
    static const QRegularExpression form(QStringLiteral("^[+-]?[0-9]{1,18}$"));
    const QString t = text.trimmed();
    if (!form.match(t).hasMatch())
        return std::nullopt;
    const qint64 value = t.toLongLong();
    if (value < lowest || value > highest)
        return std::nullopt;
    return value;
}

QString wholeNumberRefusal(const QString& field, qint64 lowest, qint64 highest)
{
    return QStringLiteral("%1必须是 %2 到 %3 之间的整数。").arg(field).arg(lowest).arg(highest);
}

QString fixedText(double value, int decimals)
{
    const double rounded = roundHalfAwayFromZero(value, decimals);
    // A small negative value may round to negative zero; replacing it makes -0.001 come out as
    // "0.00", not "-0.00".
    return QString::number(rounded == 0.0 ? 0.0 : rounded, 'f', decimals);
}

QString amountText(double value)
{
    return grouped(fixedText(value, 2));
}

QString plainNumberText(double value)
{
    // Infinity and NaN have no decimal digits, so they are written by Qt directly.
    if (!std::isfinite(value))
        return QString::number(value);
    return plainNumberText(DecimalDigits::of(value));
}

QString plainNumberText(const DecimalDigits& d)
{
    if (d.digits.isEmpty())
        return QStringLiteral("0");
    QString digits = QString::fromLatin1(d.digits);
    QString out;
    // With the digits "125", pointPos -2 gives "0.00125", 5 gives "12500" and 1 gives "1.25".
    if (d.pointPos <= 0)
        out = QStringLiteral("0.") + QString(-d.pointPos, u'0') + digits;
    else if (d.pointPos >= digits.size())
        out = digits + QString(d.pointPos - digits.size(), u'0');
    else
        out = digits.left(d.pointPos) + u'.' + digits.mid(d.pointPos);
    return d.negative ? u'-' + out : out;
}

} // namespace qm::core
