#pragma once
// Registration with a Roblox user name and a gender: the first-registration
// pop-up offered to a new module user, and the profile pop-up. A submit
// stores the name and the gender, and tells the module (DelRegistered) so
// its entry buttons and level bar follow.

#include <functional>
#include <string>

#include "Engine/Core/Handle.h"
#include "MMO/UI/MMOUIPop.h"

namespace lg {

class Button;

class MMOUIFill : public MMOUIPop {
public:
    /// A name was registered.
    std::function<void()> DelRegistered;

    void OnOpen() override;
    /// Stores the name and gender, closes, then DelRegistered; once per opening.
    void Submit(const std::string& pName, int pSex);

    static void DefineType(TypeBuilder<MMOUIFill>& t);

private:
    bool mIsDone = false;
};

class MMOUIFirstFill : public MMOUIPop {
public:
    /// The first registration was submitted (the tutorial follows).
    std::function<void()> DelSubmit;
    /// A name was registered.
    std::function<void()> DelRegistered;

    void OnInit() override;
    void OnOpen() override;
    /// Stores the name and gender, runs DelSubmit, closes, then
    /// DelRegistered; once per opening.
    void Submit(const std::string& pName, int pSex);
    /// Put off: the tutorial is never offered again; the pop-up closes.
    void OnClickLater();

    static void DefineType(TypeBuilder<MMOUIFirstFill>& t);

private:
    Handle<Button> mBtnLater;
    bool mIsDone = false;
};

}  // namespace lg
