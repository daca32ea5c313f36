#pragma once
// The native init's proxy: init success or failure, and the game's pause
// and resume. Each answer runs its slot on the main thread during the next
// frame; success and failure run the same one-shot init callback.

#include "Engine/Native/NativeProxy.h"

namespace lg {

class AndroidProxyCallback : public NativeProxy {
public:
    AndroidProxyCallback();
};

}  // namespace lg
