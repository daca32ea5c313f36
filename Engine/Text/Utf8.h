#pragma once
// UTF-8 to code points and back. Broken sequences read as U+FFFD, so text
// from files never stops a layout.

#include <string>
#include <string_view>
#include <vector>

namespace lg::utf8 {

std::u32string Decode(std::string_view text);
void Append(std::string& out, char32_t cp);
std::string Encode(std::u32string_view cps);

}  // namespace lg::utf8
