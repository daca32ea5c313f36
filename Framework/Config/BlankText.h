#pragma once
// The one blank text of the game: what a cleared label shows, what a config
// text of 0 bytes reads as, and the blank default of text settings. Every
// such use takes it from here, so they always agree.

#include <string_view>

namespace lg {

inline constexpr std::string_view kBlankText = "";

}  // namespace lg
