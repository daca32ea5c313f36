// A control's tint is set again on every frame from what it follows from:
// after each change to one of those, the tint on the graphic is the one a
// tint worked out afresh gives.

#include <gtest/gtest.h>

#include <functional>

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "support/UIRect.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

/// A button whose tint can be worked out afresh.
class ProbeButton : public Button {
public:
    void Retint() { ApplyTint(); }
};

struct Controls {
    SceneObject* canvas = nullptr;
    CanvasGroup* group = nullptr;  // on the panel above the button, interactable
    SceneObject* panel = nullptr;
    SceneObject* locked = nullptr;  // a panel whose group switches interaction off
    ProbeButton* button = nullptr;
};

class SelectableTintTest : public WorldTest {
protected:
    Controls Build() {
        Controls s;
        s.canvas = SceneObject::Create("Canvas");
        s.canvas->AddComponent<RectTransform>();
        s.canvas->AddComponent<Canvas>();
        s.panel = &MakeRect(s.canvas, "Panel", {0, 0}, {1, 1}, {0, 0})->Owner();
        s.group = s.panel->AddComponent<CanvasGroup>();
        s.locked = &MakeRect(s.canvas, "Locked", {0, 0}, {1, 1}, {0, 0})->Owner();
        s.locked->AddComponent<CanvasGroup>()->SetInteractable(false);
        SceneObject* b = &MakeRect(s.panel, "Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 80})->Owner();
        b->AddComponent<Image>();
        s.button = b->AddComponent<ProbeButton>();
        return s;
    }
};

TEST_F(SelectableTintTest, TheTintFollowsEveryChangeItDependsOn) {
    const Color normal = Color::White();
    const Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    struct Case {
        const char* what;
        std::function<void(Controls&)> change;
        Color tint;  // on the button's graphic afterwards
    };
    const Case cases[] = {
        {"nothing changes", [](Controls&) {}, normal},
        {"the group above stops interaction", [](Controls& s) { s.group->SetInteractable(false); }, disabled},
        {"a new group above stops interaction",
         [](Controls& s) { s.canvas->AddComponent<CanvasGroup>()->SetInteractable(false); }, disabled},
        {"moved under a locked panel", [](Controls& s) { s.button->Owner().SetParent(s.locked); }, disabled},
        {"the locked panel's group switched off",
         [](Controls& s) {
             s.button->Owner().SetParent(s.locked);
             s.locked->GetComponent<CanvasGroup>()->SetEnabled(false);
         },
         normal},
        {"the control itself not interactable", [](Controls& s) { s.button->SetInteractable(false); }, disabled},
        {"code tinted the graphic", [](Controls& s) { s.button->GetComponent<Image>()->SetStateTint({1, 0, 0, 1}); },
         normal},
    };
    for (const Case& k : cases) {
        Restart();
        Controls s = Build();
        Step(2);
        k.change(s);
        Step(2);
        auto* image = s.button->GetComponent<Image>();
        const Color kept = image->StateTint();
        s.button->Retint();
        EXPECT_EQ(kept, image->StateTint()) << k.what;
        EXPECT_EQ(kept, k.tint) << k.what;
    }
    // The graphic replaced: the new one takes the tint, the old one keeps what it had.
    Restart();
    Controls s = Build();
    Step(2);
    s.group->SetInteractable(false);
    Step(1);
    auto* old = s.button->GetComponent<Image>();
    GetWorld().Destroy(old);
    Step(1);
    auto* fresh = s.button->Owner().AddComponent<Image>();
    Step(1);
    EXPECT_EQ(fresh->StateTint(), disabled);
}

}  // namespace
}  // namespace lg::test
