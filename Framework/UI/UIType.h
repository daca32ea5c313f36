#pragma once
// How a screen (form) is shown: its layer, its show mode, the mask under it
// when it is a pop-up, and whether it empties the form stack first.

namespace lg {

/// The layer that holds a form.
enum class UIFormType { Normal = 0, Fixed = 1, PopUp = 2 };
/// How a form is shown and closed.
enum class UIFormShoeMode { Normal = 0, ReversChange = 1, HideOther = 2 };
/// The mask under a pop-up.
enum class UIFormLucenyType { Lucency = 0, Translucence = 1, ImPenetrable = 2, Pentrate = 3 };

class UIType {
public:
    bool IsClearStack = false;
    UIFormType UIForms_Type = UIFormType::Normal;
    UIFormShoeMode UIForms_ShowMode = UIFormShoeMode::Normal;
    UIFormLucenyType UIForms_LucencyType = UIFormLucenyType::Lucency;
};

}  // namespace lg
