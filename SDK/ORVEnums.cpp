/*
 * Supplies the name tables behind ORVEnumName and ParseORVEnum for enumerations shared with the
 * native SDK. Naming goes from value to text, for log lines and for values that cross by name;
 * parsing goes from text to value, first by name and then by number. The number path asks the
 * table too, so a value left out here could be parsed from neither.
 */
#include "SDK/ORVEnums.h"

#include "SDK/IVType.h"

namespace lg {

// The number is what crosses; the texts serve the log line that ORVSDKNative writes at a level's
// end.
LG_REGISTER_ENUM(StageResult, {{"StageSucc", StageResult::StageSucc},
                               {"StageFail", StageResult::StageFail},
                               {"StageRetry", StageResult::StageRetry},
                               {"StageBack", StageResult::StageBack}});

LG_REGISTER_ENUM(FunctionType, {{"Function_wangz", FunctionType::Function_wangz},
                                {"Function_bing", FunctionType::Function_bing},
                                {"Function_IA", FunctionType::Function_IA},
                                {"Function_IP", FunctionType::Function_IP},
                                {"Function_name", FunctionType::Function_name},
                                {"Function_other1", FunctionType::Function_other1},
                                {"Function_other2", FunctionType::Function_other2},
                                {"Function_other3", FunctionType::Function_other3}});

// Max has an entry just like the milestones, so the text "Max" and the number 3 would both parse
// to a value.
LG_REGISTER_ENUM(TrackingEventType, {{"GuildStart", TrackingEventType::GuildStart},
                                     {"GuildEnd", TrackingEventType::GuildEnd},
                                     {"FirstOperateGame", TrackingEventType::FirstOperateGame},
                                     {"Max", TrackingEventType::Max}});

// The digits in a name aren't its number: the text "10" parses to HW007, not MM010, and "12" to
// TP009, not KS012. The numbers run from 0 to 16 and then jump to 10000, so "17" parses to nothing
// and GetChannel answers None.
LG_REGISTER_ENUM(AppChannel, {{"None", AppChannel::None},
                              {"AppStore_GB", AppChannel::AppStore_GB},
                              {"AppStore_CN", AppChannel::AppStore_CN},
                              {"GooglePlay", AppChannel::GooglePlay},
                              {"DY012", AppChannel::DY012},
                              {"GW002", AppChannel::GW002},
                              {"HY003", AppChannel::HY003},
                              {"OP004", AppChannel::OP004},
                              {"VO005", AppChannel::VO005},
                              {"XM006", AppChannel::XM006},
                              {"HW007", AppChannel::HW007},
                              {"TX008", AppChannel::TX008},
                              {"TP009", AppChannel::TP009},
                              {"MM010", AppChannel::MM010},
                              {"ZX011", AppChannel::ZX011},
                              {"KS012", AppChannel::KS012},
                              {"PJ000", AppChannel::PJ000},
                              {"AndroidRoot", AppChannel::AndroidRoot}});

LG_REGISTER_ENUM(CommonCallbackCode,
                 {{"FirebaseOnlineParamGet_Succ", CommonCallbackCode::FirebaseOnlineParamGet_Succ},
                  {"FirebaseOnlineParamGet_Failed", CommonCallbackCode::FirebaseOnlineParamGet_Failed}});

// iv8 is in lower case, unlike its neighbours, and parsing minds the case, so "IV8" finds no
// entry.
LG_REGISTER_ENUM(IVADType, {{"IV1", IVADType::IV1},
                            {"IV2", IVADType::IV2},
                            {"IV3", IVADType::IV3},
                            {"IV4", IVADType::IV4},
                            {"IV5", IVADType::IV5},
                            {"IV6", IVADType::IV6},
                            {"IV7", IVADType::IV7},
                            {"iv8", IVADType::iv8},
                            {"MAX", IVADType::MAX}});

// This table and the one above both hold the texts "IV1" and "IV2"; lookups go by enum type, which
// keeps them apart.
LG_REGISTER_ENUM(IVType, {{"IV1", IVType::IV1}, {"IV2", IVType::IV2}});

}  // namespace lg
