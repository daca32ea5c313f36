#pragma once
// Whether a zone's payload text concerns a figure: the figure's tag text
// lists the texts it answers to, and a payload contained in it (a
// case-sensitive substring) counts, so one tag can answer several zones.

#include <string>
#include <string_view>

namespace lg {

inline bool TagConcerns(std::string_view tagText, std::string_view payload) {
    return tagText.find(payload) != std::string_view::npos;
}

}  // namespace lg
