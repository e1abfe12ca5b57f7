#pragma once

// Exact money, and the quantities and unit prices that go with it.
//
// The rule of the whole system: an amount is a whole number of fen (分) held in 64 bits, and
// amounts are added, compared and tested for zero only as such counts, never as doubles, so that
// 0.1 + 0.2 - 0.3 is zero and 190 lines of 98.50 total 18,715.00. A quantity or unit price is the
// same kind of number with its own decimals (Quantity, UnitPrice).
//
// - In: typed text is read as typed numbers are always read (the leading number, in exact
//   digits); a double (a stored column, an SQL sum, a computed result) is read at 15 significant
//   digits, the digits a user sees, which drops the binary noise of sums. Either is then rounded
//   to the places as the system rounds: halves away from zero unless the caller names halves to
//   even.
// - Out: "#,##0.00", "0.00" and plain text, and for the database the double nearest the value:
//   the DOUBLE PRECISION columns then hold exact cents, and every sum read back is taken to the
//   fen again on reading (StoredAmount.h).
// - Range: a value is held only while a double holds it exactly, below 10^15 units (amounts
//   below ten trillion yuan), except at four places: the books' working figures carry every
//   amount (below ten trillion yuan) with two places more, so they reach 10^17 units. Not-a-number,
//   infinities and anything larger, in or out of a sum, throw MoneyError, whose Chinese text the
//   windows show; no writer writes such a value.
// - Checked: scripts/check-money.sh (ctest qm_money_check) finds amounts that any area of the
//   system (every top folder but the build's, data, docs, scripts and the benchmarks) declares,
//   adds, compares or rounds as doubles.

#include <QString>

#include <compare>
#include "platform/error/Refusal.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace qm::core {

enum class HalfRounding { AwayFromZero, ToEven };

// A value no fixed-point number holds: its text is the message shown to the user.
class MoneyError : public error::Refusal {
public:
    explicit MoneyError(const QString& message) : error::Refusal(message) {}
};

namespace fixed_detail {

constexpr int kWorkingPlaces = 4; // the books' figures: an amount's range with two more places

// How many digits a value's units may have: 15, the digits a double holds exactly, or 17 at the
// working places.
constexpr int unitDigitsOf(int places)
{
    return places == kWorkingPlaces ? 17 : 15;
}

constexpr std::int64_t scaleOf(int places)
{
    std::int64_t s = 1;
    for (int i = 0; i < places; ++i)
        s *= 10;
    return s;
}

std::int64_t unitLimitOf(int places);                 // 10^unitDigitsOf(places)
std::int64_t checked(std::int64_t units, int places); // throws beyond the limit
std::int64_t multiplied(std::int64_t units, int times, int places);
std::int64_t rescaled(std::int64_t units, int from, int to, HalfRounding half);
std::int64_t quotient(std::int64_t dividend, int dividendPlaces, std::int64_t divisor, int divisorPlaces, int places,
                      HalfRounding half);
std::int64_t unitsOfDouble(double value, int places, HalfRounding half);
std::int64_t unitsOfText(const QString& text, int places, HalfRounding half);
std::optional<std::int64_t> unitsOfWholeText(const QString& text, int places, HalfRounding half);
double toDouble(std::int64_t units, int places);
QString fixedText(std::int64_t units, int places, bool grouped);
QString plainText(std::int64_t units, int places);

} // namespace fixed_detail

template <int Places>
class Fixed {
    static_assert(Places >= 0 && Places <= 9);

public:
    static constexpr int kPlaces = Places;
    static constexpr std::int64_t kScale = fixed_detail::scaleOf(Places);

    constexpr Fixed() = default;

    static Fixed fromUnits(std::int64_t units) { return Fixed(fixed_detail::checked(units, Places)); }
    // A stored value, an SQL sum or a computed result.
    static Fixed fromDouble(double value, HalfRounding half = HalfRounding::AwayFromZero)
    {
        return Fixed(fixed_detail::unitsOfDouble(value, Places, half));
    }
    // Typed text, read for its leading number (a text beginning with none is zero).
    static Fixed fromText(const QString& text, HalfRounding half = HalfRounding::AwayFromZero)
    {
        return Fixed(fixed_detail::unitsOfText(text, Places, half));
    }
    // A text that must be one number as a whole; nothing when it is not one or is out of range.
    static std::optional<Fixed> parse(const QString& text, HalfRounding half = HalfRounding::AwayFromZero)
    {
        const std::optional<std::int64_t> units = fixed_detail::unitsOfWholeText(text, Places, half);
        return units ? std::optional(Fixed(*units)) : std::nullopt;
    }

    constexpr std::int64_t units() const { return m_units; }
    // What a DOUBLE PRECISION column stores, and what a spreadsheet cell shows.
    double toDouble() const { return fixed_detail::toDouble(m_units, Places); }

    constexpr bool isZero() const { return m_units == 0; }
    constexpr int sign() const { return (m_units > 0) - (m_units < 0); }
    constexpr Fixed abs() const { return Fixed(m_units < 0 ? -m_units : m_units); }
    constexpr Fixed operator-() const { return Fixed(-m_units); }

    Fixed& operator+=(Fixed other) { return *this = *this + other; }
    Fixed& operator-=(Fixed other) { return *this = *this - other; }
    friend Fixed operator+(Fixed a, Fixed b) { return fromUnits(a.m_units + b.m_units); }
    friend Fixed operator-(Fixed a, Fixed b) { return fromUnits(a.m_units - b.m_units); }
    // A count of equal amounts (190 lines of 98.50).
    friend Fixed operator*(Fixed a, int times) { return Fixed(fixed_detail::multiplied(a.m_units, times, Places)); }

    constexpr auto operator<=>(const Fixed&) const = default;

    // One value divided by another of any places (an amount by a quantity: a unit price), worked
    // exactly and rounded once; a zero divisor throws like a result beyond the limit.
    template <int A, int B>
    static Fixed quotient(Fixed<A> dividend, Fixed<B> divisor, HalfRounding half = HalfRounding::AwayFromZero)
    {
        return Fixed(fixed_detail::quotient(dividend.units(), A, divisor.units(), B, Places, half));
    }

    // The value at other places; places dropped are rounded.
    template <int To>
    Fixed<To> to(HalfRounding half = HalfRounding::AwayFromZero) const
    {
        return Fixed<To>::fromUnits(fixed_detail::rescaled(m_units, Places, To, half));
    }

    // "#,##0.00" (as many decimals as the places).
    QString text() const { return fixed_detail::fixedText(m_units, Places, true); }
    // A grid's amount cell: text(), left empty for exactly 0.
    QString cellText() const { return isZero() ? QString() : text(); }
    // "0.00": no grouping.
    QString fixedText() const { return fixed_detail::fixedText(m_units, Places, false); }
    // The shortest form: no grouping, no trailing zeros, no point for a whole number (1234.5, 0).
    QString plainText() const { return fixed_detail::plainText(m_units, Places); }

private:
    constexpr explicit Fixed(std::int64_t units) : m_units(units) {}

    std::int64_t m_units = 0;
};

// Amounts, and the unit price of a voucher line, to the fen.
using Money = Fixed<2>;
// Quantities: of voucher lines, opening balances and documents.
using Quantity = Fixed<3>;
// A document line's unit price.
using UnitPrice = Fixed<7>;

} // namespace qm::core
