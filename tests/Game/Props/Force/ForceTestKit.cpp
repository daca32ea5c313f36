/*
 * Registers the kit's two components so that level templates can fill their bound calls, and gives
 * the fixture its steps for loading a level, ending the line and firing calls.
 */
#include "Game/Props/Force/ForceTestKit.h"

#include "Engine/Core/Resources.h"
#include "Engine/Template/Register.h"
#include "Engine/Template/Template.h"
#include "Framework/Core/EventUtil.h"

namespace lg::test {

LG_REGISTER_COMPONENT(ForceTestZone) { t.Field("onEnter", &ForceTestZone::onEnter); }
LG_REGISTER_COMPONENT(ForceTestCaller) { t.Field("calls", &ForceTestCaller::calls); }

SceneObject* ForcePropTest::LoadLevel(const std::string& name) {
    auto level = Resources::Load<Template>("Force/" + name);
    SceneObject* root = level ? level->Instantiate() : nullptr;
    EXPECT_NE(root, nullptr) << "Force/" << name << " does not load";
    return root;
}

void ForcePropTest::SendEndDraw() { EventUtil::SendMessage(GameEventID::EndDraw); }

// ASSERT_NE returns from this function alone, so the calling test runs on after a missing Caller.
void ForcePropTest::Call(SceneObject& level) {
    auto* caller = Find<ForceTestCaller>(level, "Caller");
    ASSERT_NE(caller, nullptr);
    caller->calls.Invoke();
}

}  // namespace lg::test
