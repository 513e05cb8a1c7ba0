#pragma once
// std::bit_cast where the standard library has it; the compiler's own built-in elsewhere (the
// browser build's library predates it).

#include <bit>

template <typename To, typename From> constexpr To SX_BitCast(const From& from) noexcept {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    static_assert(sizeof(To) == sizeof(From));
    return __builtin_bit_cast(To, from);
#endif
}
