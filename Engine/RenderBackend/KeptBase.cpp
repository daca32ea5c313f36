/*
 * Copies the commands of the lists through a given position, or nothing when that list does not
 * exist.
 */
#include "Engine/RenderBackend/KeptBase.h"

#include <algorithm>

namespace lg {

DrawPrefix PrefixOf(const std::vector<DrawList>& lists, DrawPosition at) {
    DrawPrefix prefix;
    if (at.list >= lists.size()) return prefix;
    for (size_t l = 0; l <= at.list; ++l) {
        const auto& commands = lists[l].Commands();
        // Index 2 in a list of five commands keeps three of them.
        const size_t count = l < at.list ? commands.size() : std::min(commands.size(), at.index + 1);
        prefix.emplace_back(commands.begin(), commands.begin() + std::ptrdiff_t(count));
    }
    return prefix;
}

}  // namespace lg
