#pragma once
// The framework's settings asset (CommonConst::kConstConfigPath): the log
// switch of LogTool.

namespace lg {

struct constCfg {
    bool isOpenLog = true;
};

struct ConstConfig {
    constCfg ConstCfg;

    /// The asset's values; the defaults above when it is missing or bad.
    static ConstConfig Load();
};

}  // namespace lg
