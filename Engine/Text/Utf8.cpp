/*
 * Steps through UTF-8 one sequence at a time and writes code points back out as bytes. The
 * functions that read UTF-8 text go through DecodeAt and move on by the length it returns, so they
 * agree on where a fault ends. Those that build UTF-8 go through Append. Nothing is kept between
 * calls.
 */
#include "Engine/Text/Utf8.h"

namespace lg::utf8 {

// Bytes 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only spell values below 0x80,
// and 0xF5 upwards would pass U+10FFFF, so these fall through to 0.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool IsFirstContinuation(unsigned char lead, unsigned char next) {
    // The narrowed ranges exclude overlong forms, surrogates and values past U+10FFFF.
    switch (lead) {
    case 0xE0: return next >= 0xA0 && next <= 0xBF;
    case 0xED: return next >= 0x80 && next <= 0x9F;
    case 0xF0: return next >= 0x90 && next <= 0xBF;
    case 0xF4: return next >= 0x80 && next <= 0x8F;
    default: return IsContinuation(next);
    }
}

Decoded DecodeAt(std::string_view bytes, size_t pos) {
    Decoded d;
    auto lead = static_cast<unsigned char>(bytes[pos]);
    size_t need = SequenceLength(lead);
    if (need == 1) return {lead, 1, true};
    if (need == 0) return d;
    // Keeps the payload bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07 for four. E2 82
    // AC gives 2, then 0x82, then 0x20AC.
    char32_t cp = lead & (0xFF >> (need + 1));
    for (size_t i = 1; i < need; ++i) {
        if (pos + i >= bytes.size()) return d;
        auto b = static_cast<unsigned char>(bytes[pos + i]);
        bool ok = i == 1 ? IsFirstContinuation(lead, b) : IsContinuation(b);
        if (!ok) return d;
        cp = (cp << 6) | (b & 0x3F);
        // Only accepted bytes count towards a fault. In E2 82 41 the fault is two bytes long, and
        // 41 is then decoded by itself as 'A'.
        d.length = i + 1;
    }
    return {cp, need, true};
}

std::u32string Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        Decoded d = DecodeAt(text, pos);
        out.push_back(d.codePoint);
        pos += d.length;
    }
    return out;
}

std::string Encode(std::u32string_view cps) {
    std::string out;
    out.reserve(cps.size());
    for (char32_t cp : cps) Append(out, cp);
    return out;
}

void Append(std::string& out, char32_t cp) {
    // Must come before the length is chosen, so that the replacement is written as its own three
    // bytes.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

bool IsValid(std::string_view bytes) {
    for (size_t pos = 0; pos < bytes.size();) {
        Decoded d = DecodeAt(bytes, pos);
        // Tests the flag and not the code point, because a U+FFFD really present in the text is
        // valid.
        if (!d.valid) return false;
        pos += d.length;
    }
    return true;
}

std::string Sanitize(std::string_view bytes) {
    if (IsValid(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + 8);
    for (size_t pos = 0; pos < bytes.size();) {
        Decoded d = DecodeAt(bytes, pos);
        Append(out, d.codePoint);
        pos += d.length;
    }
    return out;
}

std::u16string ToUtf16(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    for (size_t pos = 0; pos < bytes.size();) {
        Decoded d = DecodeAt(bytes, pos);
        pos += d.length;
        char32_t cp = d.codePoint;
        if (cp >= 0x10000) {
            // Splits the 20 bits left after the subtraction: U+1F600 leaves 0xF600, which gives
            // D83D and DE00.
            cp -= 0x10000;
            out += char16_t(0xD800 + (cp >> 10));
            out += char16_t(0xDC00 + (cp & 0x3FF));
        } else {
            out += char16_t(cp);
        }
    }
    return out;
}

size_t Utf16Length(std::string_view bytes) {
    size_t units = 0;
    for (size_t pos = 0; pos < bytes.size();) {
        Decoded d = DecodeAt(bytes, pos);
        // Has to count as ToUtf16 writes: a pair from 0x10000 up, otherwise one unit.
        units += d.codePoint >= 0x10000 ? 2 : 1;
        pos += d.length;
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t u = units[i];
        // The bounds test comes before the look ahead, so a high surrogate at the very end counts
        // as lone.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            Append(out, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            Append(out, u);  // a lone surrogate becomes U+FFFD in Append
        }
    }
    return out;
}

}  // namespace lg::utf8
