#pragma once
// The scrambling of help topic files. Topic text is 7-bit; each stored byte is either plain
// or XORed with kScrambleMask. The mask's top bit is set, so a scrambled byte always has its
// top bit set and unscrambling is a per-byte rule that needs no marker. The help compiler
// and the viewer both include this header, so they cannot disagree on the mask.

#include <cstdint>

inline constexpr uint8_t kScrambleMask = 0xA5;
static_assert(kScrambleMask & 0x80, "a scrambled byte must be told apart by its top bit");

// A byte with its top bit set is unmasked; a byte with it clear is stored plain.
constexpr char UnscrambleByte(char stored) {
    const auto b = static_cast<uint8_t>(stored);
    return static_cast<char>(b & 0x80 ? b ^ kScrambleMask : b);
}

// Masks every 7-bit byte; a byte with its top bit set cannot be stored and is left as it is
// (the compiler refuses such text before it gets here).
constexpr char ScrambleByte(char plain) {
    const auto b = static_cast<uint8_t>(plain);
    return static_cast<char>(b & 0x80 ? b : b ^ kScrambleMask);
}
