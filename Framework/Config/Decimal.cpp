/*
 * Builds decimals from their parts or from wire words, refusing a scale above 28 either way, and
 * prints them exactly with integer arithmetic.
 */
#include "Framework/Config/Decimal.h"

#include <algorithm>
#include <stdexcept>

namespace lg {

Decimal::Decimal(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, uint8_t scale)
    : mLo(lo), mMid(mid), mHi(hi), mFlags((uint32_t(scale) << 16) | (negative ? 0x80000000u : 0u)) {
    if (scale > kMaxScale) throw std::invalid_argument("decimal scale above 28");
}

bool Decimal::FromBits(uint32_t lo, uint32_t mid, uint32_t hi, uint32_t flags, Decimal& out) {
    // Only the scale byte and the sign bit may be set.
    if ((flags & 0x7F00FFFFu) != 0 || ((flags >> 16) & 0xFF) > kMaxScale) return false;
    // `out` is written only after the flags pass, so a refusal leaves it as it was.
    out.mLo = lo;
    out.mMid = mid;
    out.mHi = hi;
    out.mFlags = flags;
    return true;
}

std::string Decimal::ToString() const {
    // Long division of the 96-bit magnitude by ten, digit by digit.
    uint32_t words[3] = {mHi, mMid, mLo};
    std::string digits;
    while (words[0] || words[1] || words[2]) {
        uint64_t rest = 0;
        for (uint32_t& w : words) {
            // `rest` is below 10, so the quotient fits in 32 bits.
            uint64_t cur = (rest << 32) | w;
            w = uint32_t(cur / 10);
            rest = cur % 10;
        }
        digits += char('0' + rest);
    }
    // Padding keeps a digit before the point: magnitude 5 with scale 2 becomes "500", reversed
    // "005", then "0.05". Zero with scale 0 gives "0".
    size_t scale = Scale();
    while (digits.size() <= scale) digits += '0';
    std::reverse(digits.begin(), digits.end());
    if (scale) digits.insert(digits.size() - scale, ".");
    return IsNegative() ? "-" + digits : digits;
}

}  // namespace lg
