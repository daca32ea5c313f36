#pragma once
// The task part of the module's main screen: the daily reward block, the
// invitation block with the ticker of invited players, and one row per open
// chain task (type above 0), which redeems it.
//
// A redeem acts on the record as the player record holds it now, found by
// its id: a row from before a cloud reload, a second tap or a row index
// that no longer exists redeems nothing, so no reward is taken twice.

#include <string>
#include <vector>

#include "Engine/Core/Handle.h"
#include "Engine/Tween/TweenHandle.h"
#include "MMO/Data/MMOTaskRecord.h"
#include "MMO/UI/MMOListView.h"
#include "MMO/UI/Parts/MMOTaskCell.h"

namespace lg {

class MMODailyTask;
class MMOInviteTask;
class ScrollView;
class Text;
struct MMODataTask;

class MMOTaskList : public MMOListView<MMOTaskCell> {
public:
    /// A ticker line is this tall; the view shows this many lines.
    static constexpr float kTickerLineHeight = 41.0f;
    static constexpr int kTickerLinesShown = 6;
    static constexpr const char* kTickerSeparator = "\n";

    /// Each opening of the main screen, before LoadData: the invitation
    /// blocks and the ticker (and a fresh progress from the service).
    void Init();
    /// Rebuilds the ticker of invited players from the kept reply.
    void RefreshProgress();
    void Redeem(int pIndex);
    void WatchRV();
    /// Opens the daily claim (the main screen and the tutorial use it).
    void OpenDaily();

    MMODailyTask* DailyTask() const;
    const std::vector<MMOTaskRecord>& TaskRecords() const { return mTaskRecords; }
    /// The ticker's text as shown.
    std::string TickerText() const;
    bool IsTickerMoving() const { return mTicker.IsActive(); }

    static void DefineType(TypeBuilder<MMOTaskList>& t);

protected:
    int Count() override { return int(mTaskRecords.size()); }
    void ConfigCell(MMOTaskCell* pCell) override;
    void BeforeLoad() override;

private:
    /// Announces the next task of a chain after a redeem.
    static void Announce(const MMOTaskRecord& pMoved, const MMODataTask& pNext);

    Handle<MMODailyTask> mDailyTask;
    Handle<SceneObject> mGobInviteTask;
    Handle<SceneObject> mGobInviteProgress;
    Handle<SceneObject> mGobEmptyTip;
    Handle<ScrollView> mScvProgress;
    Handle<Text> mTxtProgress;
    std::vector<MMOTaskRecord> mTaskRecords;
    TweenHandle mTicker;
};

}  // namespace lg
