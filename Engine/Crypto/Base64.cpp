/*
 * Turns bytes into Base64 text and back. Both directions rest on one alphabet: encoding indexes it
 * directly, while decoding uses a 256-entry reverse table built from it at compile time, so a
 * change to the alphabet reaches both. The decoder gathers sextets into a 24-bit group, writes
 * three bytes for each full group and settles a padded last group after its loop.
 */
#include "Engine/Crypto/Base64.h"

#include <array>
#include <cstdint>

#include "Engine/Crypto/CipherError.h"

namespace lg {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// The three markers are negative so that one test, v >= 0, tells them from the sextet values 0 to
// 63.
constexpr int8_t kBlank = -2;
constexpr int8_t kPad = -3;
constexpr int8_t kBad = -1;

// Every entry starts as kBad because zero is a real sextet, the one for 'A'; the later steps
// overwrite the accepted characters.
constexpr std::array<int8_t, 256> MakeTable() {
    std::array<int8_t, 256> table{};
    for (auto& v : table) v = kBad;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    table[' '] = table['\t'] = table['\r'] = table['\n'] = kBlank;
    table['='] = kPad;
    return table;
}
constexpr std::array<int8_t, 256> kTable = MakeTable();

[[noreturn]] void Bad(const char* why) { throw CipherError(CipherError::Kind::Format, std::string("not Base64: ") + why); }

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    // Rounds up to whole groups of four: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    std::string out((bytes.size() + 2) / 3 * 4, '\0');
    auto at = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[k])); };
    char* o = out.data();
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3, o += 4) {
        uint32_t v = at(i) << 16 | at(i + 1) << 8 | at(i + 2);
        o[0] = kAlphabet[v >> 18 & 63];
        o[1] = kAlphabet[v >> 12 & 63];
        o[2] = kAlphabet[v >> 6 & 63];
        o[3] = kAlphabet[v & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The absent bytes count as zero bits. The single byte 'M' (77) gives sextets 19 and 16,
        // so "TQ==".
        uint32_t v = at(i) << 16 | (rest == 2 ? at(i + 1) << 8 : 0);
        o[0] = kAlphabet[v >> 18 & 63];
        o[1] = kAlphabet[v >> 12 & 63];
        o[2] = rest == 2 ? kAlphabet[v >> 6 & 63] : '=';
        o[3] = '=';
    }
    return out;
}

std::string Base64Decode(std::string_view text) {
    // An upper bound: three bytes for each four characters, plus room for a partial group. The
    // resize at the end cuts it to what was written.
    std::string out(text.size() / 4 * 3 + 3, '\0');
    char* o = out.data();
    uint32_t group = 0;
    int filled = 0;  // sextets in the current group
    int pads = 0;    // '=' seen; only more '=' and blanks may follow
    for (char c : text) {
        int8_t v = kTable[static_cast<unsigned char>(c)];
        if (v >= 0) {
            if (pads > 0) Bad("data after the padding");
            group = group << 6 | static_cast<uint32_t>(v);
            if (++filled == 4) {
                o[0] = static_cast<char>(group >> 16 & 0xFF);
                o[1] = static_cast<char>(group >> 8 & 0xFF);
                o[2] = static_cast<char>(group & 0xFF);
                o += 3;
                group = 0;
                filled = 0;
            }
            continue;
        }
        if (v == kBlank) continue;
        if (v == kBad) Bad("a character outside the alphabet");
        // Padding stands only in the last two places of a group.
        if (filled + pads < 2) Bad("padding too early");
        ++pads;
        if (filled + pads > 4) Bad("too much padding");
    }
    // The checks in the loop leave two or three sextets here. For "TQ==" the group is 19 * 64 + 16
    // = 1232, and shifting out the 4 spare bits gives 77, 'M'.
    if (pads > 0) {
        if (filled + pads != 4) Bad("a length that is not a multiple of four");
        // Bits below the last whole byte are dropped, as common decoders do.
        if (filled == 2) {
            *o++ = static_cast<char>(group >> 4 & 0xFF);
        } else {  // 3
            *o++ = static_cast<char>(group >> 10 & 0xFF);
            *o++ = static_cast<char>(group >> 2 & 0xFF);
        }
    } else if (filled != 0) {
        Bad("a length that is not a multiple of four");
    }
    out.resize(size_t(o - out.data()));
    return out;
}

}  // namespace lg
