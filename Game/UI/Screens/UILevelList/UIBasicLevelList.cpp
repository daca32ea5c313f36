/*
 * Connects the screen of basic levels to its UILevelList child. Binding finds the back button and
 * the list by node name, SetData fills the list from the saved info, and the listener methods
 * attach and release the clicks. Binding has to come first, since the other methods work through
 * the handles it fills and skip an empty one.
 */
#include "Game/UI/Screens/UILevelList/UIBasicLevelList.h"

#include "Engine/Core/Log.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Button.h"
#include "Framework/UI/SceneNodeHelp.h"
#include "Game/Data/UserInfo.h"
#include "Game/UI/Screens/UILevelList/UILevelList.h"

namespace lg {
namespace {
constexpr const char* kBackButton = "Button_Back";
constexpr const char* kLevelList = "LevelList";
}  // namespace

void UIBasicLevelList::Binding() {
    mBackButton = SceneNodeHelp::GetTheChildNodeComponentScripts<Button>(&Owner(), kBackButton);
    mLevelList = SceneNodeHelp::GetTheChildNodeComponentScripts<UILevelList>(&Owner(), kLevelList);
    if (!mLevelList) Log::Error("UIBasicLevelList: no level list '{}' in the screen", kLevelList);
}

void UIBasicLevelList::SetData() {
    // Goes first, since the lookup below asks UserInfo for whatever type is current.
    UserInfo::SetCurLevelType(LevelType::Basic);
    if (UILevelList* list = mLevelList.Get())
        list->Init(UserInfo::GetLevelInfoByType(UserInfo::CurLevelType()), kBasicLevelButtons);
}

void UIBasicLevelList::ListenerAdd() { BindBtn(mBackButton.Get(), [this] { OnBackHomeClick(); }); }

void UIBasicLevelList::ListenerRemove() {
    if (Button* back = mBackButton.Get()) back->RemoveAllListeners();
    // Besides unbinding the level buttons, this makes a snap that is still waiting do nothing.
    if (UILevelList* list = mLevelList.Get()) list->Clear();
}

UILevelList* UIBasicLevelList::LevelList() const { return mLevelList.Get(); }

void UIBasicLevelList::OnBackHomeClick() { CloseUIForm(); }

void UIBasicLevelList::DefineType(TypeBuilder<UIBasicLevelList>& t) { t.Base<BaseUIForm>(); }

LG_REGISTER_COMPONENT(UIBasicLevelList) { UIBasicLevelList::DefineType(t); }

}  // namespace lg
