#pragma once
// The invitation block of the task part: how many invited players have
// reached the required level, the rules and the share button, the list of
// invited players and, once enough of them count, the redeem. The counts
// come from the service's last invite-progress reply; the block refreshes
// itself each time it becomes active.

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace lg {

class Button;
class Image;
class SceneObject;
class Text;
template <typename T>
class TypeBuilder;

class MMOInviteTask : public Component {
public:
    static constexpr int kTaskID = -2;

    /// Reads the remote counts and the kept reply again, then RefreshRecord.
    void Refresh();
    /// Shows the block that fits the open invitation record.
    void RefreshRecord();
    void OnClickRedeem();
    void OnClickProgress();
    void OnClickShare();
    void OnClickHelp();

    int ValidCount() const { return mValidCount; }
    int NeedCount() const { return mNeedCount; }
    int NeedLevel() const { return mNeedLevel; }

    static void DefineType(TypeBuilder<MMOInviteTask>& t);

protected:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }

private:
    Handle<Text> mTxtReward;
    Handle<Text> mTxtProgress;
    Handle<Text> mTxtDesc1;
    Handle<Text> mTxtDesc2;
    Handle<Image> mImgProgress;
    Handle<SceneObject> mGobInvite;
    Handle<SceneObject> mGobRedeem;
    Handle<SceneObject> mGobDone;
    Handle<Button> mBtnProgress;
    Handle<Button> mBtnProgress2;
    Handle<Button> mBtnHelp;
    Handle<Button> mBtnShare;
    Handle<Button> mBtnRedeem;

    int mValidCount = 0;
    int mNeedCount = 0;
    int mNeedLevel = 0;
    /// A progress reply was there: the count is the service's, not a default.
    bool mHasProgress = false;
    std::string mRecordID;
};

}  // namespace lg
