/*
 * Registers the names by which the form enums and the fields of UIType are known to the template
 * system. The strings are matched as data, so a template has to use these exact spellings, such as
 * "ReversChange" or "Pentrate", and a renamed string here would orphan the data that uses the old
 * one.
 */
#include "Framework/UI/UIType.h"

#include "Engine/Template/Register.h"

namespace lg {

LG_REGISTER_ENUM(UIFormType,
                 {{"Normal", UIFormType::Normal}, {"Fixed", UIFormType::Fixed}, {"PopUp", UIFormType::PopUp}});
LG_REGISTER_ENUM(UIFormShoeMode, {{"Normal", UIFormShoeMode::Normal},
                                  {"ReversChange", UIFormShoeMode::ReversChange},
                                  {"HideOther", UIFormShoeMode::HideOther}});
LG_REGISTER_ENUM(UIFormLucenyType, {{"Lucency", UIFormLucenyType::Lucency},
                                    {"Translucence", UIFormLucenyType::Translucence},
                                    {"ImPenetrable", UIFormLucenyType::ImPenetrable},
                                    {"Pentrate", UIFormLucenyType::Pentrate}});

LG_REGISTER_RECORD(UIType) {
    r.Field("IsClearStack", &UIType::IsClearStack);
    r.Field("UIForms_Type", &UIType::UIForms_Type);
    r.Field("UIForms_ShowMode", &UIType::UIForms_ShowMode);
    r.Field("UIForms_LucencyType", &UIType::UIForms_LucencyType);
}

}  // namespace lg
