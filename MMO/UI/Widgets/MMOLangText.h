#pragma once
// A fixed module text on a screen: the text component on the same object
// shows the text of `Key` from the module's text table, in the player's
// language, every time it becomes active (so a language change shows at the
// next opening).

#include <string>

#include "Engine/Core/Component.h"

namespace lg {

template <typename T>
class TypeBuilder;

class MMOLangText : public Component {
public:
    std::string Key;

    /// Looks the key up again and shows it.
    void Refresh();

    static void DefineType(TypeBuilder<MMOLangText>& t);

protected:
    void OnEnable() override { Refresh(); }
};

}  // namespace lg
