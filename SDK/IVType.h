#pragma once
// Interstitial kinds: the SDK's (IVADType, crossing as its number) and the
// game's (IVType), which passes on as the IVADType of the same number.

namespace lg {

enum class IVADType { IV1 = 0, IV2 = 1, IV3 = 2, IV4 = 3, IV5 = 4, IV6 = 5, IV7 = 6, iv8 = 7, MAX = 8 };

/// IV1 after a win, a fail and for the reward module; IV2 for the replay
/// button and on the way back to the main scene.
enum class IVType { IV1 = 0, IV2 = 1 };

inline IVADType ToIVADType(IVType type) { return IVADType(int(type)); }

}  // namespace lg
