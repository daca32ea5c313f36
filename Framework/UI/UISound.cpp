/*
 * Keeps one process-wide player function, which Play hands the key to; with an empty player the
 * sound is dropped.
 */
#include "Framework/UI/UISound.h"

namespace lg {
namespace {
UISound::Player& Installed() {
    static UISound::Player player;
    return player;
}
}  // namespace

void UISound::SetPlayer(Player player) { Installed() = std::move(player); }

void UISound::Play(const std::string& key) {
    if (Installed()) Installed()(key);
}

}  // namespace lg
