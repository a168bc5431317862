/*
 * Clamps a conversion by comparing with the target's limits first, and leaves sums, differences
 * and products to the compiler's checked builtins, so that the operands' signs matter only for
 * choosing which limit an overflow has passed.
 */
#pragma once

#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

// Integer arithmetic that stops at the type's limits instead of overflowing.
namespace engine {

/// Converts, cutting a fraction towards zero. Not-a-number gives 0.
template <std::integral To, class From>
constexpr To SaturatingCast(From value) {
    using Limits = std::numeric_limits<To>;
    if constexpr (std::is_floating_point_v<From>) {
        if (value != value) return 0;
        if (value <= static_cast<From>(Limits::min())) return Limits::min();
        // Equality must count as too large, because the limit itself can round up: as a float,
        // 2147483647 becomes 2147483648, which no longer fits a 32-bit int.
        if (value >= static_cast<From>(Limits::max())) return Limits::max();
    } else {
        if (std::cmp_less(value, Limits::min())) return Limits::min();
        if (std::cmp_greater(value, Limits::max())) return Limits::max();
    }
    return static_cast<To>(value);
}

template <std::integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T SaturatingSub(T a, std::type_identity_t<T> b) {
    T difference;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    // Unsigned types work too: 3 - 5 overflows with b > 0 and gives 0.
    return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::integral T>
constexpr T SaturatingMul(T a, std::type_identity_t<T> b) {
    T product;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    // An overflow means that neither factor is zero: for int8_t, -128 * -1 has equal signs and
    // gives 127.
    return (a > 0) == (b > 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace engine
