#pragma once
// What the bridge talks to when the native SDK cannot be had: an SDK with
// nothing available. Init reports failure, so the game's start-up still runs
// once; the remote configuration "fails", so every read keeps its default;
// rewarded, interstitial and banner shows fail at once, so nothing waits
// for an ad that never comes. Everything else does nothing.

#include <memory>

#include "Engine/Native/NativeRuntime.h"

namespace lg {

class UnavailableNativeSdk : public NativeObject {
public:
    NativeValue Call(std::string_view method, const NativeArgs& args) override;

private:
    std::shared_ptr<NativeProxy> mCommon, mReward, mInterstitial, mBanner;
};

}  // namespace lg
