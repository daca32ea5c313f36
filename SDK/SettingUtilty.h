#pragma once
// The switches behind the settings screen: sound and vibration, both kept in
// the player record (through the store the game registers), and the
// vibration call that respects the switch.

namespace lg {

class ISettingStore;

enum class ShakeStrengthType { light = 0, medium = 1, heavy = 2 };

class SettingUtilty {
public:
    /// The game's player record; null goes back to the switches in memory.
    static void SetStore(ISettingStore* store);

    static bool GetSoundIsON();
    /// Saves the switch, then sets music and effect volumes to 1 (on) or 0 (off).
    static void SetSound(bool isON);
    static bool GetShakeIsON();
    static void SetShake(bool isON);
    /// Vibrates when vibration is on; otherwise nothing.
    static void Shake(int pType, float pIntensity);
    static void Shake(ShakeStrengthType type);
};

}  // namespace lg
