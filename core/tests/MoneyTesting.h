#pragma once

// Amounts in tests: written as the yuan they stand for, printed by gtest as their text.

#include "core/Money.h"

#include <ostream>

namespace qm::core {

template <int Places>
void PrintTo(const Fixed<Places>& value, std::ostream* os)
{
    *os << value.plainText().toStdString();
}

} // namespace qm::core

namespace qm::testing {

inline core::Money yuan(double value)
{
    return core::Money::fromDouble(value);
}

inline core::Quantity quantity(double value)
{
    return core::Quantity::fromDouble(value);
}

} // namespace qm::testing
