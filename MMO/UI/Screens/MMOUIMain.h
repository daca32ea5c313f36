#pragma once
// The module's main pop-up: the player block (id, name, gender mark) and
// two parts, the tasks and the skin pieces, one shown at a time. Its help
// button opens the help pop-up, the edit button the profile pop-up, and its
// exit button plays the exit and leaves the module, once per opening.

#include "Engine/Core/Handle.h"
#include "MMO/UI/MMOUIPop.h"

namespace lg {

class Button;
class IMMOListView;
class MMOSkinList;
class MMOTaskList;
class SceneObject;
class Text;

class MMOUIMain : public MMOUIPop {
public:
    void OnInit() override;
    void OnOpen() override;
    /// Shows the tasks part for 0 and the skins part for 1 (neither for another value).
    void ShowPart(int pPartIndex);
    int Part() const { return mPart; }
    void UpdateUserInfo();
    void RefreshTask();
    void RefreshSkin();
    /// Opens the daily claim through the task part (the tutorial uses it).
    void OpenDaily();
    /// The lists inside the two parts, or null.
    MMOTaskList* TaskList() const;
    MMOSkinList* SkinList() const;
    /// The male mark for 1, the female one for 0, neither otherwise.
    void SetSex(int pSex);
    /// Plays the exit and leaves the module, once per opening.
    void Exit();

    Text* PlayerIDText() const;
    Text* UsernameText() const;

    static void DefineType(TypeBuilder<MMOUIMain>& t);

private:
    Handle<Text> mTxtPlayerID;
    Handle<Text> mTxtUsername;
    Handle<SceneObject> mGobMale;
    Handle<SceneObject> mGobFemale;
    Handle<IMMOListView> mTaskPart;
    Handle<IMMOListView> mSkinPart;
    Handle<Button> mBtnEdit;
    Handle<Button> mBtnHelp;
    Handle<Button> mBtnExit;
    int mPart = 0;
    bool mIsExiting = false;
};

}  // namespace lg
