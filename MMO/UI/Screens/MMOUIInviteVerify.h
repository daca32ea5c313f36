#pragma once
// The dialog where a player enters a friend's invitation code, opened from
// the game's invitation button. Submit sends the code to the reward web
// service behind the waiting spinner; the result view then says whether it
// was accepted. An accepted code makes the player a module user
// (HasBeenInvited, DelInvited); OK after it closes the dialog, OK after a
// refusal goes back to the entry view with the code kept.
//
// The code is sent cleaned (MMOInputText::CleanCode: trimmed, no controls,
// at most 16 characters); an empty one shows a tip and sends nothing, and a
// second submit while one is being checked is ignored.

#include <functional>
#include <string>

#include "Engine/Core/Handle.h"
#include "MMO/UI/MMOUIPop.h"

namespace lg {

class Button;
class InputField;
class SceneObject;

class MMOUIInviteVerify : public MMOUIPop {
public:
    static constexpr const char* kTextEmptyTip = "MMO_Invite_EmptyTip";

    /// The service accepted the entered code (the module rewires its
    /// buttons and raises its OnInvited event).
    std::function<void()> DelInvited;

    void OnInit() override;
    void OnOpen() override;
    void OnClickSubmit();
    void OnClickOK();
    void OnSuccess(const std::string& pStr);
    void OnFail(int pErrorCode);
    void ShowInfo(bool pIsVerify, bool pSuccess);

    bool IsSuccess() const { return mIsSuccess; }
    bool IsSubmitting() const { return mIsSubmitting; }

    static void DefineType(TypeBuilder<MMOUIInviteVerify>& t);

private:
    Handle<SceneObject> mGobVerify;
    Handle<SceneObject> mGobResult;
    Handle<SceneObject> mGobSuccess;
    Handle<SceneObject> mGobFail;
    Handle<InputField> mIptCode;
    Handle<Button> mBtnSubmit;
    Handle<Button> mBtnOK;
    bool mIsSuccess = false;
    bool mIsSubmitting = false;
};

}  // namespace lg
