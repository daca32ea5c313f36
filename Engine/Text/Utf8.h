#pragma once
// UTF-8 to code points and back, and to UTF-16, for text that comes from
// outside (files, packets, saves). Malformed UTF-8 never fails: each maximal
// invalid subsequence becomes one U+FFFD, the rule the Unicode standard
// recommends, so text from files never stops a layout and the same bytes
// always decode to the same text.

#include <cstddef>
#include <string>
#include <string_view>

namespace lg::utf8 {

constexpr char32_t kReplacement = 0xFFFD;

struct Decoded {
    char32_t codePoint = kReplacement;
    size_t length = 1;   // bytes consumed; for a fault, the maximal invalid subsequence
    bool valid = false;  // false: codePoint is the U+FFFD that replaces a fault
};

/// Decodes the code point at `pos`, which must be inside `bytes`.
Decoded DecodeAt(std::string_view bytes, size_t pos);
/// The length a sequence starting with `lead` claims (1 to 4), 0 when `lead`
/// can start no sequence.
size_t SequenceLength(unsigned char lead);
/// Whether `next` may follow `lead` as its first continuation byte.
bool IsFirstContinuation(unsigned char lead, unsigned char next);
inline bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

std::u32string Decode(std::string_view text);
/// Appends one code point; a surrogate or a value past U+10FFFF becomes U+FFFD.
void Append(std::string& out, char32_t cp);
std::string Encode(std::u32string_view cps);

bool IsValid(std::string_view bytes);
/// The same text with every malformed sequence replaced by U+FFFD.
std::string Sanitize(std::string_view bytes);

/// UTF-8 (sanitised first) to UTF-16.
std::u16string ToUtf16(std::string_view bytes);
/// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string FromUtf16(std::u16string_view units);
/// The UTF-16 length of a UTF-8 text, as ToUtf16 would make it.
size_t Utf16Length(std::string_view bytes);

}  // namespace lg::utf8
