#pragma once
// Standard Base64 (RFC 4648: the alphabet with '+' and '/', '=' padding, no
// line breaks) over bytes.

#include <string>
#include <string_view>

namespace lg {

std::string Base64Encode(std::string_view bytes);
/// The bytes; ASCII blanks (space, tab, CR, LF) between the characters are
/// skipped, as line-wrapped text has them. Anything else that is not Base64
/// (a foreign character, a bad length, padding in the middle) raises a
/// CipherError of kind Format.
std::string Base64Decode(std::string_view text);

}  // namespace lg
