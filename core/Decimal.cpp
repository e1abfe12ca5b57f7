#include "core/Decimal.h"

#include <algorithm>
#include <stdexcept>

namespace qm::core {

namespace {

int checkedPlaces(int places)
{
    if (places < 0 || places > Decimal::kMaxPlaces)
        throw std::out_of_range("decimal places outside 0 to 9");
    return places;
}

} // namespace

Decimal Decimal::fromUnits(std::int64_t units, int places)
{
    return Decimal(fixed_detail::checked(units, checkedPlaces(places)), places);
}

Decimal Decimal::fromDouble(double value, int places, HalfRounding half)
{
    return Decimal(fixed_detail::unitsOfDouble(value, checkedPlaces(places), half), places);
}

Decimal Decimal::fromText(const QString& text, int places, HalfRounding half)
{
    return Decimal(fixed_detail::unitsOfText(text, checkedPlaces(places), half), places);
}

double Decimal::toDouble() const
{
    return fixed_detail::toDouble(m_units, m_places);
}

Decimal Decimal::rescaled(int places, HalfRounding half) const
{
    return fromUnits(fixed_detail::rescaled(m_units, m_places, checkedPlaces(places), half), places);
}

Decimal operator+(const Decimal& a, const Decimal& b)
{
    const int places = std::max(a.m_places, b.m_places);
    const std::int64_t x = a.rescaled(places).m_units;
    const std::int64_t y = b.rescaled(places).m_units;
    std::int64_t sum = 0;
    if (__builtin_add_overflow(x, y, &sum))
        sum = x > 0 ? INT64_MAX : INT64_MIN; // beyond any limit: checked refuses it
    return Decimal::fromUnits(sum, places);
}

bool operator==(const Decimal& a, const Decimal& b)
{
    const int places = std::max(a.m_places, b.m_places);
    return a.rescaled(places).m_units == b.rescaled(places).m_units;
}

QString Decimal::fixedText() const
{
    return fixed_detail::fixedText(m_units, m_places, false);
}

QString Decimal::plainText() const
{
    return fixed_detail::plainText(m_units, m_places);
}

QString Decimal::patternText() const
{
    QString text = fixedText();
    if (m_places == 0)
        text += QLatin1Char('.');
    const bool negative = text.startsWith(QLatin1Char('-'));
    const int digits = negative ? 1 : 0;
    if (text.mid(digits).startsWith(QLatin1String("0.")))
        text.remove(digits, 1);
    if (text == QLatin1String("-.") || (negative && m_units == 0))
        text.remove(0, 1);
    return text;
}

} // namespace qm::core
