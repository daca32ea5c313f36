/*
 * Loads the log switch from its settings asset, whose JSON nests it as {"ConstCfg": {"isOpenLog":
 * false}}; a failed load leaves logging on.
 */
#include "Framework/Util/ConstConfig.h"

#include "Engine/Template/Register.h"
#include "Framework/Util/CommonConst.h"
#include "Framework/Util/SettingsRecord.h"

namespace lg {

ConstConfig ConstConfig::Load() { return LoadSettings<ConstConfig>(CommonConst::kConstConfigPath); }

LG_REGISTER_RECORD(constCfg) { r.Field("isOpenLog", &constCfg::isOpenLog); }
LG_REGISTER_RECORD(ConstConfig) { r.Field("ConstCfg", &ConstConfig::ConstCfg); }

}  // namespace lg
