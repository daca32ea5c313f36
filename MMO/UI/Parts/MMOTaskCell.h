#pragma once
// One row of the task list: the task, its Robux reward and its progress,
// with a redeem button (or, for the ad tasks, a watch-ad button). A chain's
// last row shows only its text. A daily task done for today is covered.

#include <functional>
#include <string>

#include "Engine/Core/Handle.h"
#include "MMO/Data/MMOTaskRecord.h"
#include "MMO/UI/MMOListView.h"

namespace lg {

class Button;
class Image;
class SceneObject;
class Text;
struct MMODataTask;

class MMOTaskCell : public MMOListCell {
public:
    /// The reward shown is in hundredths: 5000 is shown as 50.00.
    static constexpr const char* kRewardSeparator = ".";
    /// A rank of this or more shows an empty bar; 0 a full one.
    static constexpr int kRankBarSpan = 2000;

    std::function<void(int)> DelRedeem;
    std::function<void()> DelWatchRV;

    void ConfigTask(const MMOTaskRecord& pTaskRecord);
    void RefreshProgress();
    void OnClickRedeem();
    void OnClickWatchAd();

    const MMOTaskRecord& TaskRecord() const { return mTaskRecord; }
    const MMODataTask* TaskData() const { return mTaskData; }
    /// The row's type is one of the ad tasks (WatchRV, DailyAds, RiseRank).
    bool IsAdTask() const;

    /// "50.00" for 5000: the digits with the separator before the last two.
    static std::string RewardText(int pRewardNum);

    static void DefineType(TypeBuilder<MMOTaskCell>& t);

protected:
    void OnCreate() override;

private:
    /// Asks the service for the rank of a ServerRank row; the reply counts
    /// for the record it was asked for, whatever the cell shows by then.
    void QueryRank();

    Handle<SceneObject> mGobRobux5000;
    Handle<SceneObject> mGobRobux24000;
    Handle<SceneObject> mGobRobux48000;
    Handle<SceneObject> mGobRobuxOther;
    Handle<Text> mTxtReward;
    Handle<Text> mTxtTaskDesc;
    Handle<Image> mImgTaskIcon;
    Handle<Text> mTxtProgress;
    Handle<Image> mImgProgress;
    Handle<Text> mTxtTaskFinal;
    Handle<SceneObject> mGobNormal;
    Handle<SceneObject> mGobFinal;
    Handle<SceneObject> mGobRedeemOK;
    Handle<SceneObject> mGobBack;
    Handle<Button> mBtnWatchAd;
    Handle<Button> mBtnRedeem;

    const MMODataTask* mTaskData = nullptr;
    MMOTaskRecord mTaskRecord;
};

}  // namespace lg
