#pragma once
// The two pop-ups that follow a redeem: the next task of a chain announced
// (MMOUINewTask), and the notice that a reward is on its way with the
// support address to write to (MMOUIRedeemDone, after a task, skin or
// invitation redeem).

#include <string>

#include "Engine/Core/Handle.h"
#include "MMO/Data/MMOTaskType.h"
#include "MMO/UI/MMOUIPop.h"

namespace lg {

class Button;
class Image;
class SceneObject;
class Text;

class MMOUINewTask : public MMOUIPop {
public:
    void OnInit() override;
    /// Shows `pContent` (shown as it is) with the heads of a normal task, or
    /// of the final one for `Final`.
    void ConfigInfo(const std::string& pContent, MMOTaskType pType);

    static void DefineType(TypeBuilder<MMOUINewTask>& t);

private:
    Handle<Text> mTxtHead;
    Handle<Text> mTxtTitle;
    Handle<Text> mTxtContent;
    Handle<Image> mImgTaskIcon;
    Handle<Button> mBtnOK;
};

class MMOUIRedeemDone : public MMOUIPop {
public:
    void OnInit() override;
    void OnOpen() override;
    /// Opens the support mail link (as the help pop-up's contact button).
    void OnClickContact();

    static void DefineType(TypeBuilder<MMOUIRedeemDone>& t);

private:
    Handle<Text> mTxtEmail;
    Handle<Button> mBtnContact;
};

}  // namespace lg
