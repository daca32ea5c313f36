#pragma once
// Constant texts and numbers of the framework that more than one place uses.
// None of them is shown to the player.

namespace lg {

struct CommonConst {
    // ---- Settings assets (resource paths)
    /// The log switch.
    static constexpr const char* kConstConfigPath = "Settings/ConstConfig";
    static constexpr const char* kGameConfigPath = "Settings/GameConfig";

    // ---- Clock
    /// The object that carries the UnbiasedTime clock.
    static constexpr const char* kUnbiasedTimeObjectName = "UnbiasedTime";
    /// The clock's zone: hours east of UTC.
    static constexpr int kClockUtcOffsetHours = 8;

    // ---- Screen names
    // One constant per form, the form's class name, which is the key of the
    // screen-name map. They come with the screen manager, here.
};

}  // namespace lg
