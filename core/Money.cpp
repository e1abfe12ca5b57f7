#include "core/Money.h"
#include "core/TypedNumber.h"

#include "core/DecimalDigits.h"
#include "core/NumberText.h"

#include <cmath>

namespace qm::core {

namespace fixed_detail {

namespace {

QString kindOf(int places)
{
    switch (places) {
    case 2: return QStringLiteral("金额");
    case 3: return QStringLiteral("数量");
    case 7: return QStringLiteral("单价");
    default: return QStringLiteral("数值");
    }
}

[[noreturn]] void refuse(int places, const QString& value)
{
    throw MoneyError(QStringLiteral("%1不是有效数值或超出范围：%2").arg(kindOf(places), value));
}

[[noreturn]] void refuseResult(int places, const QString& value)
{
    throw MoneyError(QStringLiteral("%1超出范围：%2").arg(kindOf(places), value));
}

bool roundsUp(HalfRounding half, char first, bool restNonZero, char last)
{
    if (half == HalfRounding::AwayFromZero || first != '5')
        return first >= '5';
    return restNonZero || (last - '0') % 2 == 1;
}

// The digits rounded to the places as a count of units; nothing beyond the limit.
std::optional<std::int64_t> unitsOf(DecimalDigits d, int places, HalfRounding half)
{
    d.roundAt(places, [half](char first, bool restNonZero, char last) { return roundsUp(half, first, restNonZero, last); });
    if (d.digits.isEmpty())
        return 0;
    const int unitDigits = d.pointPos + places;
    if (unitDigits > unitDigitsOf(places))
        return std::nullopt;
    std::int64_t units = d.digits.toLongLong();
    for (qsizetype i = d.digits.size(); i < unitDigits; ++i)
        units *= 10;
    return d.negative ? -units : units;
}

} // namespace

std::int64_t unitLimitOf(int places)
{
    return scaleOf(unitDigitsOf(places));
}

std::int64_t checked(std::int64_t units, int places)
{
    if (units >= unitLimitOf(places) || units <= -unitLimitOf(places))
        refuseResult(places, fixedText(units, places, true));
    return units;
}

std::int64_t multiplied(std::int64_t units, int times, int places)
{
    std::int64_t product = 0;
    if (__builtin_mul_overflow(units, static_cast<std::int64_t>(times), &product))
        refuseResult(places, fixedText(units, places, true) + QStringLiteral(" × ") + QString::number(times));
    return checked(product, places);
}

std::int64_t unitsOfDouble(double value, int places, HalfRounding half)
{
    // A value within a millionth of a whole number of units, of fewer than 10^12 units, is that
    // number: its 15 significant digits round to it whatever the half rule, as nothing of it lies
    // near a half. Every amount the program writes reads back so, and is taken without its digits.
    if (places >= 0 && places <= kWorkingPlaces * 2) {
        const double scaled = value * static_cast<double>(scaleOf(places));
        if (std::abs(scaled) < 1e12) {
            const double whole = std::nearbyint(scaled);
            if (std::abs(scaled - whole) < 1e-6)
                return static_cast<std::int64_t>(whole);
        }
    }
    const std::optional<std::int64_t> units =
        std::isfinite(value) ? unitsOf(DecimalDigits::of(value), places, half) : std::nullopt;
    if (!units)
        refuse(places, QString::number(value));
    return *units;
}

std::int64_t unitsOfText(const QString& text, int places, HalfRounding half)
{
    const std::optional<std::int64_t> units = unitsOf(leadingDecimal(text), places, half);
    if (!units)
        refuse(places, text.trimmed());
    return *units;
}

std::optional<std::int64_t> unitsOfWholeText(const QString& text, int places, HalfRounding half)
{
    const std::optional<DecimalDigits> d = wholeDecimal(text);
    return d ? unitsOf(*d, places, half) : std::nullopt;
}

std::int64_t unitsOfTypedText(const QString& text, int places, HalfRounding half)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return 0;
    if (const std::optional<std::int64_t> units = unitsOfWholeText(typed, places, half))
        return *units;
    refuse(places, typed);
}

std::int64_t rescaled(std::int64_t units, int from, int to, HalfRounding half)
{
    if (to >= from) {
        std::int64_t out = 0;
        if (__builtin_mul_overflow(units, scaleOf(to - from), &out))
            refuseResult(to, fixedText(units, from, true));
        return out;
    }
    const std::int64_t divisor = scaleOf(from - to);
    std::int64_t quotient = units / divisor;
    const std::int64_t twiceRest = 2 * (units % divisor < 0 ? -(units % divisor) : units % divisor);
    const bool up = half == HalfRounding::AwayFromZero ? twiceRest >= divisor
                                                       : twiceRest > divisor || (twiceRest == divisor && quotient % 2 != 0);
    if (up)
        quotient += units < 0 ? -1 : 1;
    return quotient;
}

// 128 bits (a compiler extension) for the products of a quotient.
__extension__ typedef __int128 Wide;

std::int64_t quotient(std::int64_t dividend, int dividendPlaces, std::int64_t divisor, int divisorPlaces, int places,
                      HalfRounding half)
{
    // units = dividend * 10^(places + divisorPlaces - dividendPlaces) / divisor; both factors lie
    // below 10^17 and the scale below 10^17, so 128 bits hold every product.
    const int shift = places + divisorPlaces - dividendPlaces;
    const Wide n = static_cast<Wide>(dividend < 0 ? -dividend : dividend) * scaleOf(shift > 0 ? shift : 0);
    const Wide d = static_cast<Wide>(divisor < 0 ? -divisor : divisor) * scaleOf(shift < 0 ? -shift : 0);
    const bool negative = (dividend < 0) != (divisor < 0);
    const auto shown = [&] {
        return fixedText(dividend, dividendPlaces, true) + QStringLiteral(" ÷ ") + fixedText(divisor, divisorPlaces, true);
    };
    if (d == 0)
        refuseResult(places, shown());
    Wide q = n / d;
    const Wide twiceRest = 2 * (n % d);
    if (twiceRest > d || (twiceRest == d && (half == HalfRounding::AwayFromZero || q % 2 != 0)))
        ++q;
    if (q >= unitLimitOf(places))
        refuseResult(places, shown());
    const auto units = static_cast<std::int64_t>(q);
    return negative ? -units : units;
}

double toDouble(std::int64_t units, int places)
{
    // Both operands are exact, so the quotient is the double nearest the value.
    return static_cast<double>(units) / static_cast<double>(scaleOf(places));
}

QString fixedText(std::int64_t units, int places, bool grouped)
{
    QString digits = QString::number(units < 0 ? -units : units).rightJustified(places + 1, u'0');
    const qsizetype intDigits = digits.size() - places;
    if (places > 0)
        digits.insert(intDigits, u'.');
    if (grouped)
        for (qsizetype pos = intDigits - 3; pos > 0; pos -= 3)
            digits.insert(pos, u',');
    return units < 0 ? u'-' + digits : digits;
}

QString plainText(std::int64_t units, int places)
{
    QString text = fixedText(units, places, false);
    if (places > 0) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

} // namespace fixed_detail

} // namespace qm::core
