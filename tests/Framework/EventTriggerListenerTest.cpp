// The pointer relay on the UI toolkit's events, driven through the real
// input path: press, release and click beside a button on the same object,
// enter and exit as the pointer moves, and selection from press to press.

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Input/ScriptedInput.h"
#include "Engine/Render/Viewport.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIDriver.h"
#include "Engine/UI/UISystem.h"
#include "Framework/Input/EventTriggerListener.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

using Journal = std::vector<std::string>;

// These tests place two boxes, A and B, on a canvas and drive the pointer over them with UIDriver,
// so that events reach EventTriggerListener through the UI system. Relay hooks the handlers of a
// box to the shared journal, and the tests compare that journal with the expected order. The
// driver is made from the world and must be released before the world is torn down. Input takes
// effect as frames run, so a test steps the world before it reads the journal.
class EventTriggerListenerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        GetWorld().System<Screen>().SetWindowSize({720, 1280});
        driver = std::make_unique<UIDriver>(GetWorld());
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        a = Box("A", {0, 300});
        b = Box("B", {0, -300});
    }
    void TearDown() override {
        driver.reset();
        WorldTest::TearDown();
    }
    // The boxes are 200 by 100 and stand 600 apart in height, so they never overlap and a point
    // belongs to one of them at most.
    SceneObject* Box(const char* name, Vec2 at) {
        SceneObject* o = SceneObject::Create(name, canvas);
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetSizeDelta({200, 100});
        rt->SetAnchoredPosition(at);
        o->AddComponent<Image>();
        return o;
    }
    /// A relay that writes every event it relays as "event:object".
    EventTriggerListener* Relay(SceneObject* o) {
        EventTriggerListener* r = EventTriggerListener::Get(o);
        // Builds one handler per event name. Keeping the bare pointer is fine because the names
        // are string literals, which live as long as the program.
        auto note = [this](const char* what) {
            return [this, what](SceneObject* go) { journal.push_back(std::string(what) + ":" + go->Name()); };
        };
        r->onClick = note("click");
        r->onDown = note("down");
        r->onUp = note("up");
        r->onEnter = note("enter");
        r->onExit = note("exit");
        r->onSelect = note("select");
        r->onUpdateSelect = note("update");
        return r;
    }
    // The result is dereferenced without a check, so the path has to name an object that exists.
    Vec2 Center(const char* path) { return *driver->CenterOf(path); }
    void MoveTo(Vec2 p) {
        driver->Script().Push({false, p, {}, {}});
        Step();
    }

    std::unique_ptr<UIDriver> driver;
    SceneObject* canvas = nullptr;
    SceneObject* a = nullptr;
    SceneObject* b = nullptr;
    Journal journal;
};

TEST_F(EventTriggerListenerTest, GetAddsOneRelayAndReturnsItAgain) {
    EventTriggerListener* first = EventTriggerListener::Get(a);
    ASSERT_TRUE(first);
    EXPECT_EQ(EventTriggerListener::Get(a), first);
    std::vector<EventTriggerListener*> relays;
    a->GetComponents(relays);
    EXPECT_EQ(relays.size(), 1u);
    LogCapture log;
    // A null object gives a null relay and one error line, not a crash.
    EXPECT_EQ(EventTriggerListener::Get(nullptr), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(EventTriggerListenerTest, ATapRelaysEachEventWithItsObjectBesideTheButton) {
    int buttonClicks = 0;
    a->AddComponent<Button>()->AddListener([&] { ++buttonClicks; });
    Relay(a);
    // The pointer starts on B, which has no relay here, so the journal stays empty and the click
    // on A begins with a real enter.
    MoveTo(Center("Canvas/B"));
    ASSERT_TRUE(driver->Click("Canvas/A"));
    // The press frame gives enter, down, select and update; the release frame gives up, click and
    // update. Selection thus comes with the press, not with the click.
    EXPECT_EQ(journal, (Journal{"enter:A", "down:A", "select:A", "update:A", "up:A", "click:A", "update:A"}));
    EXPECT_EQ(buttonClicks, 1) << "the button on the same object still hears the click";
}

TEST_F(EventTriggerListenerTest, EnterAndExitFollowThePointerOncePerCrossing) {
    Relay(a);
    Relay(b);
    MoveTo({10, 10});
    MoveTo(Center("Canvas/A"));
    // 40 to the side is still inside, as the box reaches 100 from its centre.
    MoveTo(Center("Canvas/A") + Vec2{40, 0});
    EXPECT_EQ(journal, (Journal{"enter:A"})) << "moving inside the object is no new enter";
    MoveTo(Center("Canvas/B"));
    EXPECT_EQ(journal, (Journal{"enter:A", "exit:A", "enter:B"}));
    b->SetActive(false);
    Step();
    EXPECT_EQ(GetWorld().System<UISystem>().Hovered(), nullptr) << "a hidden object is left, without a word";
    EXPECT_EQ(journal.size(), 3u);
    b->SetActive(true);
    // The pointer has not moved. The enter comes from the frame looking again at what lies under
    // it.
    Step();
    EXPECT_EQ(journal.back(), "enter:B") << "shown again under the pointer, it is entered again";
}

TEST_F(EventTriggerListenerTest, APressElsewhereEndsTheSelection) {
    Relay(a);
    driver->Click("Canvas/A");
    journal.clear();
    Step(2);
    EXPECT_EQ(journal, (Journal{"update:A", "update:A"})) << "updates every frame while selected";
    driver->TapAt({10, 10});  // nothing there
    // Cleared after the tap, because the frames of the tap itself may still have written updates
    // for A.
    journal.clear();
    Step(3);
    EXPECT_EQ(journal, Journal{});
    EXPECT_EQ(GetWorld().System<UISystem>().Selected(), nullptr);
}

TEST_F(EventTriggerListenerTest, AssigningAHandlerReplacesTheOneBefore) {
    EventTriggerListener* relay = EventTriggerListener::Get(a);
    int first = 0, second = 0;
    relay->onClick = [&](SceneObject*) { ++first; };
    relay->onClick = [&](SceneObject*) { ++second; };
    driver->Click("Canvas/A");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(EventTriggerListenerTest, AGroupThatSwitchesInteractionOffSilencesTheRelay) {
    Relay(a);
    // The pointer may still enter the box, but no down, up, click or selection may follow. The
    // loop below also passes on an empty journal.
    a->AddComponent<CanvasGroup>()->SetInteractable(false);
    driver->Click("Canvas/A");
    for (const std::string& line : journal) EXPECT_TRUE(line.rfind("enter", 0) == 0) << line;
}

}  // namespace
}  // namespace lg::test
