#pragma once

// What a clerk typed into a box that takes one number: the number as a whole (an empty box is
// 0), or a refusal with MoneyError's one text ("金额不是有效数值或超出范围：12元") when it is no
// number or beyond the range of its kind; never its leading part, never 0 in silence.

#include "core/Money.h"

namespace qm::core {

namespace fixed_detail {
std::int64_t unitsOfTypedText(const QString& text, int places, HalfRounding half);
} // namespace fixed_detail

template <class Number>
Number typedNumber(const QString& text, HalfRounding half = HalfRounding::AwayFromZero)
{
    return Number::fromUnits(fixed_detail::unitsOfTypedText(text, Number::kPlaces, half));
}

} // namespace qm::core
