#pragma once
// A resource bar of the module's screens: an icon and a counter
// (ResShower) showing a balance, the player's diamonds with the Robux icon
// in the top bar. PopRes floats the change while the number jumps to the
// new balance; FlyRes sends icons into the bar while it counts up.

#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"

namespace lg {

class Camera;
class Image;
class ResShower;
template <typename T>
class TypeBuilder;

class ResBar : public Component {
public:
    /// Run after every refresh of the number shown.
    std::function<void()> DelResRefresh;

    void InitBar(int pRes, bool pShowRobux, Camera* pMainCam, Camera* pUICam);
    void RefreshRes(int pDiamond);
    void PopRes(int pDelta, int pFinalDiamond);
    /// Flies icons from `pPos` (see ResShower::GetLocalPosInRect): one per
    /// `mFlyDelta` of `pAdd`, at least `mFlyMin` and at most `mFlyMax`.
    void FlyRes(Vec2 pPos, int pAdd, int pFinal);
    void NotifyResRefresh();

    ResShower* Shower() const;
    Image* ResIcon() const;

    static void DefineType(TypeBuilder<ResBar>& t);

private:
    Handle<ResShower> mResShower;
    Handle<Image> mImgResIcon;
    std::string mSprNormal;
    std::string mSprRobux;
    int mFlyDelta = 1;
    int mFlyMin = 1;
    int mFlyMax = 20;
};

}  // namespace lg
