#pragma once
// The Main scene's logic. DelInitCallback is a one-shot hook that runs when
// the main scene's logic starts.

#include <functional>

#include "Framework/Core/MonoLogicBase.h"

namespace lg {

class LauncherMain : public MonoLogicBase {
public:
    static inline std::function<void()> DelInitCallback;

    void Binding() override {}
    void ListenerRemove() override {}
    void ListenerAdd() override {}
    void SetData() override;
};

}  // namespace lg
