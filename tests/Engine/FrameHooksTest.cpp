// Which per-frame hooks a component type overrides, and the frame loops that
// visit a component only for those: the calls must come exactly as if every
// component were visited for every hook.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/ScrollSnap.h"
#include "support/Recorder.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

using Journal = std::vector<std::string>;
// One bit per hook, so a type's hooks can be combined with | and compared as one number.
constexpr uint8_t kStart = Component::kStartHook;
constexpr uint8_t kFixed = Component::kFixedUpdateHook;
constexpr uint8_t kUpdate = Component::kUpdateHook;
constexpr uint8_t kLate = Component::kLateUpdateHook;
constexpr uint8_t kAll = Component::kAllFrameHooks;

// Writes "label.hook" into the shared journal; overrides no hook itself.
struct Noter : Component {
    std::string label;
    // The journal is shared by all components of a test, which is what makes the order of calls
    // between different components visible.
    void Note(const char* what) { Recorder::Journal().push_back(label + "." + what); }
};
struct AllHooks : Noter {
    void OnStart() override { Note("start"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
};
struct NoHooks : Noter {
    // OnEnable is not called per frame and has no bit, so this type's mask is 0. Its note still
    // shows when the component is switched on.
    void OnEnable() override { Note("enable"); }
};
struct StartOnly : Noter {
    void OnStart() override { Note("start"); }
};
struct FixedOnly : Noter {
    void OnFixedUpdate() override { Note("fixed"); }
};
struct UpdateOnly : Noter {
    void OnUpdate() override { Note("update"); }
};
struct LateOnly : Noter {
    void OnLateUpdate() override { Note("late"); }
};
// Overrides out of reach of the world: still overrides.
class PrivateUpdate : public Noter {
    // Access is checked where a name is used, not when a virtual call is dispatched, so a call
    // through Component still arrives here.
    void OnUpdate() override { Note("update"); }
};
// Inherits an override without declaring one of its own.
struct InheritsUpdate : UpdateOnly {};
// Brings the base's hook into view without overriding it.
struct ReexposesUpdate : Noter {
    using Component::OnUpdate;
};
// A game class on an engine component that overrides nothing per frame.
struct GameGroup : CanvasGroup {
    // Label and Note are repeated because this type derives from CanvasGroup and not from Noter.
    // Add works with both, since all it needs is a member called label.
    std::string label;
    void Note(const char* what) { Recorder::Journal().push_back(label + "." + what); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
};

TEST(FrameHooksOf, NamesExactlyTheOverriddenHooks) {
    struct Row {
        const char* type;
        uint8_t hooks;
        uint8_t expected;
    };
    const Row rows[] = {
        {"Noter", Component::FrameHooksOf<Noter>(), 0},
        {"AllHooks", Component::FrameHooksOf<AllHooks>(), kAll},
        {"NoHooks (OnEnable only)", Component::FrameHooksOf<NoHooks>(), 0},
        {"StartOnly", Component::FrameHooksOf<StartOnly>(), kStart},
        {"FixedOnly", Component::FrameHooksOf<FixedOnly>(), kFixed},
        {"UpdateOnly", Component::FrameHooksOf<UpdateOnly>(), kUpdate},
        {"LateOnly", Component::FrameHooksOf<LateOnly>(), kLate},
        {"PrivateUpdate", Component::FrameHooksOf<PrivateUpdate>(), kUpdate},
        {"InheritsUpdate", Component::FrameHooksOf<InheritsUpdate>(), kUpdate},
        {"ReexposesUpdate", Component::FrameHooksOf<ReexposesUpdate>(), 0},
        {"GameGroup", Component::FrameHooksOf<GameGroup>(), kFixed | kUpdate},
        {"CanvasGroup", Component::FrameHooksOf<CanvasGroup>(), 0},
        {"CircleCollider2D", Component::FrameHooksOf<CircleCollider2D>(), 0},
        {"Rigidbody2D", Component::FrameHooksOf<Rigidbody2D>(), 0},
        {"SpriteRenderer", Component::FrameHooksOf<SpriteRenderer>(), 0},
        {"ParticleSystem", Component::FrameHooksOf<ParticleSystem>(), kUpdate},
        {"ScrollSnap", Component::FrameHooksOf<ScrollSnap>(), kStart | kUpdate},
        {"Button (its base's OnLateUpdate)", Component::FrameHooksOf<Button>(), kLate},
    };
    // A uint8_t would be printed as a character, so the masks are widened to int to make a failure
    // readable.
    for (const Row& row : rows) EXPECT_EQ(int(row.hooks), int(row.expected)) << row.type;
}

TEST(FrameHooksOf, FollowsEveryWayAComponentIsMade) {
    struct Row {
        const char* how;
        std::unique_ptr<Component> made;
        uint8_t expected;
    };
    // The mask is kept with the object and set where the concrete type is known, as in Make and
    // the registry's factory. Plain new gives no such chance, so NoHooks reports all four:
    // visiting it for a hook it lacks costs an empty call, whereas a missing bit would lose real
    // ones.
    Row rows[3] = {
        {"Make", Component::Make<LateOnly>(), kLate},
        {"a template's factory", TypeRegistry::Find("ScrollSnap")->Create(), kStart | kUpdate},
        {"plain new: counts as overriding all", std::unique_ptr<Component>(new NoHooks), kAll},
    };
    for (const Row& row : rows) EXPECT_EQ(int(row.made->FrameHooks()), int(row.expected)) << row.how;
}

template <typename T>
T* Add(SceneObject* o, const std::string& label) {
    // The label is set after AddComponent returns, so anything noted while the component is being
    // attached would carry an empty label.
    T* c = o->AddComponent<T>();
    c->label = label;
    return c;
}

class FrameLoopsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The journal is static and would otherwise still hold the calls of the test before.
        Recorder::Journal().clear();
    }
    /// Runs `frames` frames, each closed by "|" in the journal; `before`
    /// runs ahead of each frame with its number, from 0.
    Journal Run(int frames, const std::function<void(int)>& before) {
        Recorder::Journal().clear();
        for (int i = 0; i < frames; ++i) {
            // A case may pass nullptr, and calling an empty std::function throws.
            if (before) before(i);
            Step();
            // The mark separates the frames, so a call that slips into the next frame changes the
            // journal even when the order of calls stays the same.
            Recorder::Journal().push_back("|");
        }
        // Hands the entries over and leaves an empty journal behind.
        return std::exchange(Recorder::Journal(), {});
    }
};

// Runs a scripted call from OnStart, OnFixedUpdate or OnUpdate.
struct Script : Noter {
    // Empty unless a test fills them in, and the hooks test for that before calling.
    std::function<void()> onStart, onFixed, onUpdate;
    void OnStart() override {
        Note("start");
        if (onStart) onStart();
    }
    // Unlike the other two hooks this one leaves no note, which is why the expected journals hold
    // no "c.fixed".
    void OnFixedUpdate() override {
        if (onFixed) onFixed();
    }
    void OnUpdate() override {
        Note("update");
        if (onUpdate) onUpdate();
    }
};

// A script "c" whose `hook` adds an AllHooks "x" and a LateOnly "l" to its
// object, the first time it runs.
void AddSpawner(std::function<void()> Script::*hook) {
    SceneObject* a = SceneObject::Create("A");
    // The pointer to member selects which of the three callbacks is filled. The lambda is mutable
    // and its done flag lives inside the stored function, so it stays true between calls; without
    // it another pair would be added on every run.
    Add<Script>(a, "c")->*hook = [a, done = false]() mutable {
        if (done) return;
        done = true;
        // The moment of adding decides what x still gets in that frame. From a fixed step it
        // misses the fixed pass under way but starts, updates and has its late update. From an
        // update it gets nothing until the next frame, not even the late update.
        Add<AllHooks>(a, "x");
        Add<LateOnly>(a, "l");
    };
}

TEST_F(FrameLoopsTest, CallsComeInTreeOrderForEveryKindOfComponent) {
    struct Case {
        const char* name;
        std::function<void()> build;
        std::function<void(int)> before;
        int frames;
        Journal expected;
    };
    // Filled by each case's build, read by its `before`.
    Component* held = nullptr;
    // The lambdas that use held capture it by reference: they are made here, before any component
    // exists, and build assigns it later. A copy would stay null.
    const Case cases[] = {
        {"each kind, across a parent and a child",
         [] {
             SceneObject* a = SceneObject::Create("A");
             SceneObject* b = SceneObject::Create("B", a);
             // One pass runs over both objects before the next begins: all fixed calls, then
             // starts, updates and late updates. Within a pass the parent's components come before
             // the child's, in the order they were added. The second frame repeats this without
             // the starts.
             Add<AllHooks>(a, "a");
             Add<NoHooks>(a, "n");
             Add<UpdateOnly>(a, "u");
             Add<LateOnly>(b, "l");
             Add<FixedOnly>(b, "f");
             Add<StartOnly>(b, "s");
             Add<PrivateUpdate>(b, "p");
         },
         nullptr, 2,
         {"a.fixed", "f.fixed", "a.start", "s.start", "a.update", "u.update", "p.update", "a.late", "l.late", "|",
          "a.fixed", "f.fixed", "a.update", "u.update", "p.update", "a.late", "l.late", "|"}},
        {"a game class on a hookless engine component, beside the plain one",
         [] {
             SceneObject* a = SceneObject::Create("A");
             a->AddComponent<CanvasGroup>();
             // The plain CanvasGroup adds nothing to the journal. GameGroup needs a mask of its
             // own: with its base's mask of 0, "g" would not be visited.
             Add<GameGroup>(a, "g");
             Add<UpdateOnly>(a, "u");
         },
         nullptr, 2, {"g.fixed", "g.update", "u.update", "|", "g.fixed", "g.update", "u.update", "|"}},
        {"attached without its type known",
         [] {
             SceneObject* a = SceneObject::Create("A");
             // The object is handed over as a plain Component made by new, so it counts as
             // overriding all four hooks. AllHooks really does, which makes its calls the same as
             // if it had been added by type.
             auto* c = static_cast<AllHooks*>(a->AttachComponent(std::unique_ptr<Component>(new AllHooks)));
             c->label = "x";
             Add<LateOnly>(a, "l");
         },
         nullptr, 1, {"x.fixed", "x.start", "x.update", "x.late", "l.late", "|"}},
        {"enabled after two frames: starts on its first enabled frame, once",
         [&held] {
             SceneObject* a = SceneObject::Create("A");
             held = Add<AllHooks>(a, "x");
             held->SetEnabled(false);
             Add<LateOnly>(a, "l");
         },
         [&held](int frame) {
             // Frames count from 0, so x sits out frames 0 and 1. It starts in frame 2, rests in
             // frame 3 and is back in frame 4 without a second "x.start".
             if (frame == 2) held->SetEnabled(true);
             if (frame == 3) held->SetEnabled(false);
             if (frame == 4) held->SetEnabled(true);
         },
         5,
         {"l.late", "|", "l.late", "|", "x.fixed", "x.start", "x.update", "x.late", "l.late", "|", "l.late", "|",
          "x.fixed", "x.update", "x.late", "l.late", "|"}},
        {"disabled in its own OnStart: no update or late, and no second start",
         [&held] {
             SceneObject* a = SceneObject::Create("A");
             auto* s = Add<Script>(a, "s");
             // The component is off by the time the updates of frame 0 come round, so only its
             // start is noted. Enabled again before frame 1, it goes straight to its update,
             // because the start has already been used up.
             s->onStart = [s] { s->SetEnabled(false); };
             held = s;
             Add<LateOnly>(a, "l");
         },
         [&held](int frame) {
             if (frame == 1) held->SetEnabled(true);
         },
         2, {"s.start", "l.late", "|", "s.update", "l.late", "|"}},
        {"disabled by an earlier OnStart, enabled again by an earlier OnUpdate",
         [] {
             SceneObject* a = SceneObject::Create("A");
             SceneObject* b = SceneObject::Create("B");
             // A is made before B, so c has its turn ahead of everything on B. Its OnStart
             // switches s, l and n off before the start pass reaches them. Its OnUpdate switches
             // them on again, and n notes "n.enable" at that moment. In the second frame they are
             // already on, so the same calls change nothing.
             auto* c = Add<Script>(a, "c");
             auto* s = Add<StartOnly>(b, "s");
             auto* l = Add<LateOnly>(b, "l");
             auto* n = Add<NoHooks>(b, "n");
             Add<UpdateOnly>(b, "u");
             // The pointers are captured by value, since these local variables are gone when build
             // returns and the callbacks run later.
             c->onStart = [=] {
                 s->SetEnabled(false);
                 l->SetEnabled(false);
                 n->SetEnabled(false);
             };
             c->onUpdate = [=] {
                 s->SetEnabled(true);
                 l->SetEnabled(true);
                 n->SetEnabled(true);
             };
         },
         nullptr, 2,
         // s starts in its place among the updates; l, started there too,
         // has its late update in the same frame.
         {"c.start", "c.update", "n.enable", "s.start", "u.update", "l.late", "|", "c.update", "u.update",
          "l.late", "|"}},
        {"added during an update: nothing more that frame, all from the next",
         [] { AddSpawner(&Script::onUpdate); }, nullptr, 2,
         {"c.start", "c.update", "|", "x.fixed", "x.start", "c.update", "x.update", "x.late", "l.late", "|"}},
        {"added during a fixed step: starts and updates the same frame",
         [] { AddSpawner(&Script::onFixed); }, nullptr, 1,
         {"c.start", "x.start", "c.update", "x.update", "x.late", "l.late", "|"}},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh world; components left from the case before would go on writing
        // into the journal.
        Restart();
        Recorder::Journal().clear();
        c.build();
        Recorder::Journal().clear();
        // The whole journal is compared, so an extra call fails a case just as a missing or
        // misplaced one does.
        EXPECT_EQ(Run(c.frames, c.before), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace lg::test
