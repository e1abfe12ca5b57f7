#pragma once

#include "core/Money.h"

#include <variant>

namespace qm::sumcraft {

// An exact value of a report function: an amount as money, to the fen and as far as the books
// go (below ten trillion yuan), or a quantity at a quantity's places. A value is added only to
// one of its own kind; the zero of no kind that a function answers when it finds nothing goes
// with either.
class Measure {
public:
    Measure() = default;
    explicit Measure(core::Money amount) : m_value(amount) {}
    explicit Measure(core::Quantity quantity) : m_value(quantity) {}
    static Measure zero(bool amount) { return amount ? Measure(core::Money()) : Measure(core::Quantity()); }

    // The double the members answer with over the bus.
    double toDouble() const;

    Measure operator-() const;
    friend Measure operator+(const Measure& a, const Measure& b);
    friend Measure operator-(const Measure& a, const Measure& b) { return a + -b; }
    Measure& operator+=(const Measure& other) { return *this = *this + other; }

private:
    std::variant<std::monostate, core::Money, core::Quantity> m_value;
};

} // namespace qm::sumcraft
