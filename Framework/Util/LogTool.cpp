/*
 * Caches the log switch: the first IsDebug call loads the asset, and later calls reuse the answer
 * until ResetSwitch.
 */
#include "Framework/Util/LogTool.h"

#include "Framework/Util/ConstConfig.h"

namespace lg {

bool LogTool::IsDebug() {
    if (!logSwitchRead) {
        logEnabled = ConstConfig::Load().ConstCfg.isOpenLog;
        logSwitchRead = true;
    }
    return logEnabled;
}

void LogTool::ResetSwitch() {
    logEnabled = true;
    logSwitchRead = false;
}

}  // namespace lg
