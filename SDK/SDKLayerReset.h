#pragma once
// Puts the whole SDK layer back to "never started": the front, the bridge,
// the callback slots, the native tool, the facade and the main-thread queue
// they post to. For programs that start the game more than once in one
// process (tests, benchmarks); the game itself starts the layer once.

namespace lg {

void ResetSdkLayerForTests();

}  // namespace lg
