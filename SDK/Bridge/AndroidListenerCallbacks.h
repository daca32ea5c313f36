#pragma once
// The listener proxies: the common callback (the remote configuration's
// result), the two user-source forms and the feature switches. The native
// side may call them on its own threads; each answer runs its slot on the
// main thread during the next frame, like the ad answers, because what the
// game does with them (saved flags, events, the event bus) is main-thread
// work.

#include "Engine/Native/NativeProxy.h"

namespace lg {

class AndroidORVCommonCalllback : public NativeProxy {
public:
    AndroidORVCommonCalllback();
};

class AndroidORVUserSourceCalllback : public NativeProxy {
public:
    AndroidORVUserSourceCalllback();
};

class AndroidORVUserSourceCalllbackWithCampaignName : public NativeProxy {
public:
    AndroidORVUserSourceCalllbackWithCampaignName();
};

class AndroidFunctionSwitchCalllback : public NativeProxy {
public:
    AndroidFunctionSwitchCalllback();
};

}  // namespace lg
