#pragma once
// Keyed digests over OpenSSL.

#include <string>
#include <string_view>

namespace lg {

/// HMAC-SHA-256 of `data` under `key`: 32 raw bytes.
std::string HmacSha256(std::string_view key, std::string_view data);
/// Lower-case hexadecimal of raw bytes, two digits a byte.
std::string ToHex(std::string_view bytes);

}  // namespace lg
