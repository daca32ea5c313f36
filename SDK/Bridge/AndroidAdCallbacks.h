#pragma once
// The ad proxies the bridge hands to the native SDK at init. What the game
// waits for (a rewarded result, show failure or click; an interstitial's
// close or show failure) runs its slot on the main thread during the next
// frame; every other ad event is a log line.

#include "Engine/Native/NativeProxy.h"

namespace lg {

class AndroidRewardADORVAdCallback : public NativeProxy {
public:
    AndroidRewardADORVAdCallback();
};

class AndroidInterADORVAdCallback : public NativeProxy {
public:
    AndroidInterADORVAdCallback();
};

class AndroidBannerADORVAdCallback : public NativeProxy {
public:
    AndroidBannerADORVAdCallback();
};

}  // namespace lg
