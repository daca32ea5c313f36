#pragma once
// The module's entry buttons on the game's fixed overlay: its main screen on
// the tasks part (Robux), on the skins part, and the invitation-code dialog.
// They belong to the game's overlay; the module keeps them weakly and wires
// them at every level start (MMOModule::InitMMOUI).

#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace lg {

class Button;
template <typename T>
class TypeBuilder;

class MMOBtns : public Component {
public:
    std::function<void()> DelClickMMO;
    std::function<void()> DelClickSkin;
    std::function<void()> DelClickInvitation;

    /// The Robux and skin buttons show exactly while the module is
    /// accessible; the invitation button while a code may be entered.
    void Init();
    void OnClickRobux();
    void OnClickSkin();
    void OnClickInvitationCode();
    /// Disabled or already accessible: no; else the remote switch is 1.
    bool IsInvitable() const;

    Button* RobuxButton() const;
    Button* SkinButton() const;
    Button* InvitationButton() const;

    static void DefineType(TypeBuilder<MMOBtns>& t);

protected:
    void OnCreate() override;

private:
    Handle<Button> mBtnRobux;
    Handle<Button> mBtnSkin;
    Handle<Button> mBtnInvitationCode;
};

}  // namespace lg
