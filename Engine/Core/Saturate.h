#pragma once
// Whole-number arithmetic that stops at the type's limits instead of
// overflowing (undefined behaviour for signed types). Balances, levels and
// counts come from saved state, which may hold any value, so their sums use
// these.

#include <limits>
#include <type_traits>

namespace lg {

template <typename T>
constexpr T SaturatingAdd(T a, T b) {
    static_assert(std::is_integral_v<T>);
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <typename T>
constexpr T SaturatingSub(T a, T b) {
    static_assert(std::is_integral_v<T>);
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace lg
