/*
 * Does the arithmetic of a value that is empty, money or quantity. The empty state is neutral in
 * addition and survives negation, and the header's subtraction adds a negated value, so the kind
 * check in operator+ covers it too.
 */
#include "sumcraft/Measure.h"

#include <stdexcept>

namespace qm::sumcraft {

double Measure::toDouble() const
{
    if (const auto* amount = std::get_if<core::Money>(&m_value))
        return amount->toDouble();
    if (const auto* quantity = std::get_if<core::Quantity>(&m_value))
        return quantity->toDouble();
    return 0.0;
}

Measure Measure::operator-() const
{
    Measure negated;
    std::visit(
        [&](const auto& v) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
                negated.m_value = -v;
        },
        m_value);
    return negated;
}

Measure operator+(const Measure& a, const Measure& b)
{
    if (std::holds_alternative<std::monostate>(a.m_value))
        return b;
    if (std::holds_alternative<std::monostate>(b.m_value))
        return a;
    if (const auto* x = std::get_if<core::Money>(&a.m_value))
        if (const auto* y = std::get_if<core::Money>(&b.m_value))
            return Measure(*x + *y);
    if (const auto* x = std::get_if<core::Quantity>(&a.m_value))
        if (const auto* y = std::get_if<core::Quantity>(&b.m_value))
            return Measure(*x + *y);
    // Reached only when both sides hold a value and the kinds differ, so Measure::zero(true) plus
    // a quantity throws even though the amount is zero.
    throw std::logic_error("an amount added to a quantity");
}

} // namespace qm::sumcraft
