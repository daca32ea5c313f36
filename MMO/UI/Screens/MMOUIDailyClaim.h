#pragma once
// The daily reward's claim pop-up: the diamonds of the daily row, a glow
// turning behind them, and the claim button. A claim needs the open daily
// record it was opened for, takes it once per opening, flies the diamonds
// into the top bar and closes 1.5 s later.

#include <functional>
#include <string>

#include "Engine/Core/Handle.h"
#include "Engine/Tween/TweenHandle.h"
#include "MMO/UI/MMOUIPop.h"

namespace lg {

class Button;
class Text;
class Transform;
struct MMOTaskRecord;

class MMOUIDailyClaim : public MMOUIPop {
public:
    static constexpr float kCloseDelay = 1.5f;

    /// Run after a claim (set by the daily block at each opening).
    std::function<void()> DelClaimed;

    void OnInit() override;
    void OnOpen() override;
    void OnClickClaim();
    void Claim() { OnClickClaim(); }
    /// The record a claim would take, empty when none.
    const std::string& RecordID() const { return mRecordID; }
    bool HasClaimed() const { return mHasClaimed; }

    /// The first open record of the daily row's type, or null.
    static const MMOTaskRecord* OpenDailyRecord();

    static void DefineType(TypeBuilder<MMOUIDailyClaim>& t);

protected:
    void OnUpdate() override;

private:
    float mRotateSpeed = 45.0f;
    Handle<SceneObject> mTsfGlow;
    Handle<Text> mTxtDiamond;
    Handle<Button> mBtnClaim;
    std::string mRecordID;
    int mRewardNum = 0;
    bool mHasClaimed = false;
    TweenHandle mCloseTimer;
};

}  // namespace lg
