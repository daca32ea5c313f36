#pragma once
// Where screens play their sounds (the button click, effects named by key).
// The audio manager installs the player when it starts; until then, and in
// tests that install none, sounds are silently skipped.

#include <functional>
#include <string>

namespace lg {

class UISound {
public:
    using Player = std::function<void(const std::string& key)>;
    static void SetPlayer(Player player);
    /// Plays the named sound on the UI effects channel.
    static void Play(const std::string& key);
};

}  // namespace lg
