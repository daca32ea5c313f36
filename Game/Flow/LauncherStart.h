#pragma once
// The Start scene's logic: once start-up is over it hands over to Main.

#include "Framework/Core/MonoLogicBase.h"

namespace lg {

class LauncherStart : public MonoLogicBase {
public:
    void Binding() override {}
    void ListenerRemove() override {}
    void ListenerAdd() override {}
    void SetData() override;
};

}  // namespace lg
