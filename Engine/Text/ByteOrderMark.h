#pragma once
// Text bytes that may begin with a byte-order mark, read as a text reader
// that honours the mark does: UTF-8 (EF BB BF), UTF-16 little or big endian
// (FF FE, FE FF) and UTF-32 little or big endian (FF FE 00 00, 00 00 FE FF)
// switch the reading to that encoding and are dropped; without a mark the
// bytes are UTF-8. The result is UTF-8; malformed input becomes U+FFFD
// (an odd trailing byte of UTF-16, a code unit past U+10FFFF), never a failure.

#include <string>
#include <string_view>

namespace lg {

enum class TextEncoding { Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE };

/// The encoding the mark at the start of `bytes` names (UTF-8 when there is
/// none) and the mark's length (0 when there is none).
TextEncoding DetectByteOrderMark(std::string_view bytes, size_t* markLength = nullptr);

/// The text of `bytes`, in UTF-8, without its mark.
std::string DecodeMarkedText(std::string_view bytes);

/// The UTF-8 text in `encoding`, with its byte-order mark first (for tests
/// and tools that must produce every form).
std::string EncodeMarkedText(std::string_view utf8, TextEncoding encoding);

}  // namespace lg
