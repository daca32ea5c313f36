#pragma once
// Registration with a Roblox user name: the first-registration pop-up
// offered to a new module user at a level start (submit, or put it off for
// good), and the profile pop-up of the main screen's edit button, which also
// takes the gender. Both clean the typed name (MMOInputText), refuse an
// empty one with a tip, store it and report it to the service. A submit is
// taken once per opening.

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Handle.h"
#include "MMO/UI/MMOUIPop.h"

namespace lg {

class Button;
class Image;
class InputField;
class SceneObject;

/// The name typed into a field, cleaned; with an empty result the tip is
/// shown and nothing is returned.
std::string TakeTypedName(InputField* pField);

class MMOUIFirstFill : public MMOUIPop {
public:
    /// A name was registered (the module rewires its buttons).
    std::function<void()> DelRegistered;
    /// The first registration was submitted (the tutorial follows).
    std::function<void()> DelSubmit;

    void OnInit() override;
    void OnOpen() override;
    void OnClickSubmit();
    /// Put off: the tutorial is never offered again.
    void OnClickLater();

    static void DefineType(TypeBuilder<MMOUIFirstFill>& t);

private:
    Handle<InputField> mIptUsername;
    Handle<Button> mBtnSubmit;
    Handle<Button> mBtnLater;
    bool mIsDone = false;
};

class MMOUIFill : public MMOUIPop {
public:
    /// A name was registered (the module rewires its buttons).
    std::function<void()> DelRegistered;

    void OnInit() override;
    void OnOpen() override;
    void OnClickSubmit();
    void OnClickMale() { SetSex(1); }
    void OnClickFemale() { SetSex(0); }
    /// 1 male, 0 female: the other choice is drawn grey.
    void SetSex(int pSex);
    /// Shows the field with `pStr` when it is not empty.
    void SetInput(const std::string& pStr);
    int SelectedSex() const { return mSelectedSex; }

    static void DefineType(TypeBuilder<MMOUIFill>& t);

private:
    Handle<SceneObject> mGobMale;
    Handle<SceneObject> mGobFemale;
    Handle<InputField> mIptUsername;
    Handle<Button> mBtnMale;
    Handle<Button> mBtnFemale;
    Handle<Button> mBtnSubmit;
    std::string mLastUsername;
    int mSelectedSex = 1;
    std::vector<Handle<Image>> mMaleImages;
    std::vector<Handle<Image>> mFemaleImages;
    bool mIsDone = false;
};

}  // namespace lg
