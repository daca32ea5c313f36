/*
 * Turns marked text bytes into UTF-8 and back. Decoding looks up the mark, cuts it off and hands
 * the rest to the routine for that encoding, which puts code units together byte by byte, so the
 * result does not depend on the machine's own byte order. Encoding goes the other way and writes
 * the mark first. Nothing is shared between calls, and UTF-16 or UTF-32 bytes left over at the end
 * become one U+FFFD.
 */
#include "Engine/Text/ByteOrderMark.h"

#include "Engine/Text/Utf8.h"

namespace lg {
namespace {

unsigned char At(std::string_view s, size_t i) { return static_cast<unsigned char>(s[i]); }

std::string FromUtf32(std::string_view bytes, bool little) {
    std::string out;
    out.reserve(bytes.size());
    size_t i = 0;
    for (; i + 4 <= bytes.size(); i += 4) {
        // Each byte is widened to char32_t before its shift, so a top byte of 0x80 or more cannot
        // run into a sign bit. Little-endian 41 00 00 00 gives U+0041.
        char32_t cp = little ? char32_t(At(bytes, i)) | char32_t(At(bytes, i + 1)) << 8 |
                                   char32_t(At(bytes, i + 2)) << 16 | char32_t(At(bytes, i + 3)) << 24
                             : char32_t(At(bytes, i + 3)) | char32_t(At(bytes, i + 2)) << 8 |
                                   char32_t(At(bytes, i + 1)) << 16 | char32_t(At(bytes, i)) << 24;
        utf8::Append(out, cp);  // surrogates and values past U+10FFFF become U+FFFD
    }
    // One replacement stands for the one to three bytes left over.
    if (i < bytes.size()) utf8::Append(out, utf8::kReplacement);
    return out;
}

std::string FromUtf16Bytes(std::string_view bytes, bool little) {
    std::u16string units;
    units.reserve(bytes.size() / 2);
    size_t i = 0;
    for (; i + 2 <= bytes.size(); i += 2)
        units += little ? char16_t(At(bytes, i) | At(bytes, i + 1) << 8) : char16_t(At(bytes, i + 1) | At(bytes, i) << 8);
    // The units are gathered first because a surrogate pair spans two of them.
    std::string out = utf8::FromUtf16(units);
    if (i < bytes.size()) utf8::Append(out, utf8::kReplacement);
    return out;
}

}  // namespace

TextEncoding DetectByteOrderMark(std::string_view b, size_t* markLength) {
    auto mark = [&](size_t n, TextEncoding e) {
        if (markLength) *markLength = n;
        return e;
    };
    if (b.size() >= 3 && At(b, 0) == 0xEF && At(b, 1) == 0xBB && At(b, 2) == 0xBF) return mark(3, TextEncoding::Utf8);
    // Must come before the UTF-16 test below: FF FE 00 00 also starts with FF FE and would
    // otherwise be read as UTF-16 with a leading U+0000.
    if (b.size() >= 4 && At(b, 0) == 0xFF && At(b, 1) == 0xFE && At(b, 2) == 0 && At(b, 3) == 0)
        return mark(4, TextEncoding::Utf32LE);
    if (b.size() >= 4 && At(b, 0) == 0 && At(b, 1) == 0 && At(b, 2) == 0xFE && At(b, 3) == 0xFF)
        return mark(4, TextEncoding::Utf32BE);
    if (b.size() >= 2 && At(b, 0) == 0xFF && At(b, 1) == 0xFE) return mark(2, TextEncoding::Utf16LE);
    if (b.size() >= 2 && At(b, 0) == 0xFE && At(b, 1) == 0xFF) return mark(2, TextEncoding::Utf16BE);
    return mark(0, TextEncoding::Utf8);
}

std::string DecodeMarkedText(std::string_view bytes) {
    size_t mark = 0;
    TextEncoding encoding = DetectByteOrderMark(bytes, &mark);
    std::string_view body = bytes.substr(mark);
    switch (encoding) {
        case TextEncoding::Utf8: return utf8::Sanitize(body);
        case TextEncoding::Utf16LE: return FromUtf16Bytes(body, true);
        case TextEncoding::Utf16BE: return FromUtf16Bytes(body, false);
        case TextEncoding::Utf32LE: return FromUtf32(body, true);
        case TextEncoding::Utf32BE: return FromUtf32(body, false);
    }
    return utf8::Sanitize(body);
}

std::string EncodeMarkedText(std::string_view text, TextEncoding encoding) {
    std::string out;
    auto put16 = [&](char16_t u, bool little) {
        out += static_cast<char>(little ? u & 0xFF : u >> 8);
        out += static_cast<char>(little ? u >> 8 : u & 0xFF);
    };
    auto put32 = [&](char32_t c, bool little) {
        // The shifts run 0, 8, 16, 24 for little endian and 24, 16, 8, 0 for big, so 0xFEFF comes
        // out as FF FE 00 00 or 00 00 FE FF.
        for (int k = 0; k < 4; ++k) out += static_cast<char>(c >> (8 * (little ? k : 3 - k)) & 0xFF);
    };
    switch (encoding) {
        case TextEncoding::Utf8:
            out = "\xEF\xBB\xBF";
            out += utf8::Sanitize(text);
            break;
        case TextEncoding::Utf16LE:
        case TextEncoding::Utf16BE: {
            bool little = encoding == TextEncoding::Utf16LE;
            put16(0xFEFF, little);
            for (char16_t u : utf8::ToUtf16(text)) put16(u, little);
            break;
        }
        case TextEncoding::Utf32LE:
        case TextEncoding::Utf32BE: {
            bool little = encoding == TextEncoding::Utf32LE;
            put32(0xFEFF, little);
            for (char32_t c : utf8::Decode(text)) put32(c, little);
            break;
        }
    }
    return out;
}

}  // namespace lg
