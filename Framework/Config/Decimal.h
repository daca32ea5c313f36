#pragma once
// A 128-bit decimal number as packets carry it: a 96-bit magnitude, a scale
// (the power of ten it is divided by, 0 to 28) and a sign. Equality compares
// the representation: 1.0 and 1.00 differ.

#include <cstdint>
#include <string>

namespace lg {

class Decimal {
public:
    constexpr Decimal() = default;
    /// Throws std::invalid_argument for a scale above 28.
    Decimal(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, uint8_t scale);
    /// From the four words of the wire form; nothing for flags a decimal cannot have.
    static bool FromBits(uint32_t lo, uint32_t mid, uint32_t hi, uint32_t flags, Decimal& out);

    uint32_t Lo() const { return mLo; }
    uint32_t Mid() const { return mMid; }
    uint32_t Hi() const { return mHi; }
    /// Scale in bits 16 to 23, sign in bit 31.
    uint32_t Flags() const { return mFlags; }
    uint8_t Scale() const { return uint8_t((mFlags >> 16) & 0xFF); }
    bool IsNegative() const { return (mFlags & 0x80000000u) != 0; }
    /// Plain decimal text ("-12.50"), for logs and tests.
    std::string ToString() const;

    bool operator==(const Decimal&) const = default;

    static constexpr uint8_t kMaxScale = 28;

private:
    uint32_t mLo = 0, mMid = 0, mHi = 0, mFlags = 0;
};

}  // namespace lg
