#pragma once
// The invitation task's pop-ups: the player's own code (shown, copied to
// the clipboard, shared), the rules, and the progress with the list of
// invited players.

#include "Engine/Core/Handle.h"
#include "MMO/UI/MMOListView.h"
#include "MMO/UI/MMOUIPop.h"

namespace lg {

class Button;
class Image;
class SceneObject;
class Text;
struct MMORespondInvitedUser;

class MMOUIInviteCode : public MMOUIPop {
public:
    void OnInit() override;
    /// Shows the code of the login reply (the text stays as it was without
    /// one) and copies the shown code to the clipboard.
    void OnOpen() override;
    /// Shares the remote share text with the shown code filled in.
    void OnClickShare();
    /// The code shown.
    std::string Code() const;

    static void DefineType(TypeBuilder<MMOUIInviteCode>& t);

private:
    Handle<Text> mTxtInviteCode;
    Handle<Button> mBtnShare;
};

class MMOUIInviteHelp : public MMOUIPop {
public:
    static void DefineType(TypeBuilder<MMOUIInviteHelp>& t);
};

class MMOInviteCell : public MMOListCell {
public:
    /// The masked id, the player's level against the required one and the reached mark.
    void ConfigInvite(const MMORespondInvitedUser& pUserData);

    static void DefineType(TypeBuilder<MMOInviteCell>& t);

private:
    Handle<Text> mTxtUsername;
    Handle<Image> mImgProgress;
    Handle<Text> mTxtProgress;
    Handle<SceneObject> mGobFinished;
};

class MMOInviteList : public MMOListView<MMOInviteCell> {
public:
    static void DefineType(TypeBuilder<MMOInviteList>& t);

protected:
    int Count() override;
    void ConfigCell(MMOInviteCell* pCell) override;
};

class MMOUIInviteProgress : public MMOUIPop {
public:
    /// Right after opening: the count against the required one, and the list.
    void Init(int pFinishedCount, int pNeedCount);

    static void DefineType(TypeBuilder<MMOUIInviteProgress>& t);

private:
    Handle<Image> mImgProgress;
    Handle<Text> mTxtProgress;
    Handle<MMOInviteList> mInviteList;
};

}  // namespace lg
