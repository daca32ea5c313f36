#pragma once
// A settings asset of the game (CommonConst::kGameConfigPath). Nothing reads
// it yet.

#include <string>

namespace lg {

struct GameConfig {
    std::string TestName;

    /// The asset's values; the defaults when it is missing or bad.
    static GameConfig Load();
};

}  // namespace lg
