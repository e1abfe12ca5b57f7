#pragma once

// An exact decimal whose places (0 to 9) are chosen at run time: the values of statistical rows,
// whose decimals come from each indicator. It shares the fixed-point helpers of Fixed, so range
// checks and half rounding are the same.

#include "core/Money.h"

#include <QString>

#include <cstdint>

namespace qm::core {

class Decimal {
public:
    static constexpr int kMaxPlaces = 9;

    constexpr Decimal() = default;

    // Each throws MoneyError beyond the range and std::out_of_range for places outside 0 to 9.
    static Decimal fromUnits(std::int64_t units, int places);
    static Decimal fromDouble(double value, int places, HalfRounding half = HalfRounding::AwayFromZero);
    static Decimal fromText(const QString& text, int places, HalfRounding half = HalfRounding::AwayFromZero);

    constexpr std::int64_t units() const { return m_units; }
    constexpr int places() const { return m_places; }
    constexpr bool isZero() const { return m_units == 0; }
    double toDouble() const;

    // The value at other places; places dropped are rounded.
    Decimal rescaled(int places, HalfRounding half = HalfRounding::AwayFromZero) const;

    // The sum keeps the larger places of the two.
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    friend bool operator==(const Decimal& a, const Decimal& b);

    // "0.00": no grouping, as many decimals as the places.
    QString fixedText() const;
    // The shortest form: 1234.5, 0.
    QString plainText() const;
    // The "#." pattern with the places as zeros after the point: no leading zero, the point always
    // shown; zero at no places is ".".
    QString patternText() const;

private:
    constexpr Decimal(std::int64_t units, int places) : m_units(units), m_places(places) {}

    std::int64_t m_units = 0;
    int m_places = 0;
};

} // namespace qm::core
