#pragma once
// The counter inside a resource bar: the number shown, a floating change
// label with the signed amount that drops out and back, and a shower of
// small icons that burst from a point and fly into the bar's icon while the
// number counts up to the new balance.
//
// The caller changes the real balance first and passes it as the final
// count: the number counts towards it and never beyond, however fly-ins
// overlap (a new one takes over the count of the last). When the bar goes
// out of sight mid-flight, its icons, count and label stop at once and the
// number shows the final balance.

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"
#include "Engine/Template/TemplateRef.h"
#include "Engine/Tween/TweenHandle.h"

namespace lg {

class Camera;
class RectTransform;
class SceneObject;
class Text;
template <typename T>
class TypeBuilder;

class ResShower : public Component {
public:
    static constexpr float kChangeDrop = -100.0f;
    static constexpr float kChangeMoveSeconds = 0.3f;
    static constexpr float kChangeHoldSeconds = 0.8f;
    static constexpr float kFlyStagger = 0.02f;
    static constexpr float kBurstSeconds = 0.3f;
    static constexpr float kFlySeconds = 0.5f;
    static constexpr float kBurstSpread = 250.0f;
    static constexpr float kCountDelaySeconds = 1.0f;
    /// Width of the background beyond the number's when the length follows it.
    static constexpr float kBgPadding = 124.0f;

    /// Run after every refresh of the number.
    std::function<void()> DelResRefresh;

    void Init(Camera* pMainCam, Camera* pUICam);
    void RefreshRes(int pCount);
    void AddCoins(int pAddCount);
    void PopResChange(int pChangedNum);
    void FlyRes(Vec2 pWorldPos, int pFlyCount, int pCoinCount, int pFinalCount);
    void FlyOneCoin(Vec2 pWorldPos, float pDelay);
    /// `pWorldPos` in `pRect`'s local space: through the main camera to a
    /// window pixel when there is one, else a UI position (canvas space).
    static Vec2 GetLocalPosInRect(Vec2 pWorldPos, RectTransform* pRect, Camera* pMainCam, Camera* pUICam);
    static std::string NumForShort(int pNum);
    static void PunchIcon(RectTransform* pRect);
    void ShowNotEnoughCoin();

    int Count() const { return mCount; }
    int FinalCount() const { return mFinalCount; }
    /// Icons still in the air.
    int FlyingCount() const;
    bool IsCounting() const { return mCountRoutine != 0; }
    Text* CurrencyText() const;
    Text* ChangeText() const;
    RectTransform* CurrencyIcon() const;

    static void DefineType(TypeBuilder<ResShower>& t);

    // Editor fields.
    Color mAddColor{0, 1, 0, 1};
    Color mReduceColor{1, 0, 0, 1};
    bool mFixLength = true;
    bool mUseShort = false;

protected:
    void OnDisable() override;

private:
    Routine SeperatlyAddCoin(float pFlyDelta, int pFlyCount, int pCoinCount);
    /// Ends a running count, flight and label where the bar is left.
    void CancelFlight();

    TemplateRef mTplCurrency;
    Handle<RectTransform> mRctBg;
    Handle<RectTransform> mRctCurrencyIcon;
    Handle<Text> mTxtCurrency;
    Handle<Text> mTxtCurrencyChange;

    TweenHandle mSeqChangeMove;
    TweenHandle mSeqChangeFade;
    Handle<Camera> mMainCam;
    Handle<Camera> mUICam;
    int mCount = 0;
    int mFinalCount = 0;
    Vec2 mChangeOrigin{};
    RoutineId mCountRoutine = 0;
    std::vector<Handle<SceneObject>> mFlying;
};

}  // namespace lg
