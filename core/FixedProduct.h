#pragma once

// Products of fixed-point values (a unit price by a quantity), worked exactly in 128 bits.

#include "core/Money.h"

#include <cstdint>

namespace qm::core {

namespace fixed_detail {
std::int64_t product(std::int64_t a, int aPlaces, std::int64_t b, int bPlaces, int places, HalfRounding half);
int compareProduct(std::int64_t c, int cPlaces, std::int64_t a, int aPlaces, std::int64_t b, int bPlaces);
} // namespace fixed_detail

// a × b at the places of R, rounded once; beyond the range of R it throws MoneyError.
template <class R, int A, int B>
R productOf(Fixed<A> a, Fixed<B> b, HalfRounding half = HalfRounding::AwayFromZero)
{
    return R::fromUnits(fixed_detail::product(a.units(), A, b.units(), B, R::kPlaces, half));
}

// `value` against the exact product a × b: -1 below it, 0 equal to it, 1 above it.
template <int C, int A, int B>
int compareWithProduct(Fixed<C> value, Fixed<A> a, Fixed<B> b)
{
    return fixed_detail::compareProduct(value.units(), C, a.units(), A, b.units(), B);
}

} // namespace qm::core
