// The utilities that work on the scene: the counting text, the rise and
// fade, the particle restart, conversions between the world, the window and
// the UI canvas, and the counter label.

#include <gtest/gtest.h>

#include <climits>

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/TextMesh.h"
#include "Engine/Render/Viewport.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Framework/UI/UIManager.h"
#include "Framework/Util/CommonTool.h"
#include "Framework/Util/Utilities.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

class UtilitiesSceneTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // One canvas unit is one pixel at this size, the design size; the conversion test below
        // picks a smaller window to make the scale count.
        GetWorld().System<Screen>().SetWindowSize({720, 1280});
    }
    template <typename T>
    T* Ui(const char* name) {
        SceneObject* o = SceneObject::Create(name);
        // The rect goes on before the component, so a graphic such as Image has one to work with
        // from the start.
        o->AddComponent<RectTransform>();
        return o->AddComponent<T>();
    }
};

TEST_F(UtilitiesSceneTest, CountingShowsWholeNumbersFromTheFirstToTheLast) {
    struct Case {
        int from, to;
        const char *prefix, *suffix;
    };
    // The cases count up, count down, and run right up to INT_MAX, where a step past the end would
    // overflow.
    for (Case c : {Case{0, 100, "x", ""}, Case{250, 40, "", " coins"}, Case{INT_MAX - 3, INT_MAX, "", ""}}) {
        Text* text = Ui<Text>("Count");
        Utilities::SetTextNumAnim(c.from, c.to, *text, 1.0f, c.prefix, c.suffix);
        auto number = [&] {
            std::string s = text->GetText();
            EXPECT_EQ(s.rfind(c.prefix, 0), 0u) << s;
            EXPECT_TRUE(s.ends_with(c.suffix)) << s;
            // Cuts off both ends before parsing: "250 coins" has 9 characters, less 0 and 6 leaves
            // "250". stoll reads into a wider type, so a value beyond int would be reported and
            // not wrapped.
            return std::stoll(s.substr(std::strlen(c.prefix), s.size() - std::strlen(c.prefix) - std::strlen(c.suffix)));
        };
        EXPECT_EQ(number(), c.from) << "at the start";
        long long last = c.from;
        // One second is 60 frames. The first 59 may only move towards the end value without
        // passing it; the 60th, below, must show it exactly.
        for (int frame = 0; frame < 59; ++frame) {
            Step();
            long long n = number();
            EXPECT_TRUE(c.to >= c.from ? (n >= last && n <= c.to) : (n <= last && n >= c.to)) << n;
            last = n;
        }
        Step();
        EXPECT_EQ(text->GetText(), c.prefix + std::to_string(c.to) + c.suffix) << "at the end";
        Destroy(&text->Owner());
    }
}

TEST_F(UtilitiesSceneTest, CountingEndsQuietlyWithItsText) {
    Text* text = Ui<Text>("Count");
    TweenHandle count = Utilities::SetTextNumAnim(0, 10, *text, 1.0f, "", "");
    Step(10);
    Destroy(&text->Owner());
    // Ten frames have passed, so these 60 run beyond the frame in which the count would have
    // ended.
    Step(60);  // under ASan a write into the dead text would fail here
    EXPECT_FALSE(count.IsActive());
}

TEST_F(UtilitiesSceneTest, FlyToRisesFadesAndCallsBackAfterTwoSecondsAndLetsAnEarlierOneFinish) {
    Image* first = Ui<Image>("First");
    Image* second = Ui<Image>("Second");
    float y = first->GetTransform().Position().y;
    std::vector<std::string> done;
    Utilities::FlyTo(*first, 200, 400, [&] { done.push_back("first"); });
    // The static handle is overwritten by the next FlyTo, so the first sequence has to be copied
    // out now to be checked later.
    TweenHandle firstSequence = Utilities::mySequence;
    EXPECT_FLOAT_EQ(first->Alpha(), 0);
    Step(30);
    EXPECT_FLOAT_EQ(first->Alpha(), 1);
    EXPECT_FLOAT_EQ(first->GetTransform().Position().y, y + 200);
    Utilities::FlyTo(*second, 10, 20, [&] { done.push_back("second"); });
    EXPECT_TRUE(firstSequence.IsActive()) << "an earlier sequence runs on";
    // 30 + 90 = 120 frames end the first flight, while the second, begun at frame 30, is only 90
    // frames old and ends at 150.
    Step(90);
    EXPECT_EQ(done, (std::vector<std::string>{"first"}));
    EXPECT_NEAR(first->GetTransform().Position().y, y + 400, 1e-3);
    EXPECT_FLOAT_EQ(first->Alpha(), 0);
    Step(30);
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
    Utilities::FlyTo(*first, 1, 2, nullptr);  // no callback: nothing to call
    // Runs past frame 120, where the missing callback would have been called.
    Step(121);
}

TEST_F(UtilitiesSceneTest, PlayParticleShowsAnEffectAgainFromItsStart) {
    SceneObject* o = SceneObject::Create("Fx");
    auto* p = o->AddComponent<ParticleSystem>();
    p->mBursts = {{0, 12}};
    // With no steady rate and a lifetime of five seconds, longer than the test, the particle count
    // depends only on the burst and on Emit.
    p->mRate = 0;
    p->mLooping = false;
    p->mLifetime = {5, 5};
    Step(20);
    p->Emit(7);
    o->SetActive(false);
    Utilities::PlayParticle(*p);
    EXPECT_TRUE(o->ActiveSelf());
    EXPECT_TRUE(p->IsPlaying());
    // No step lies between the call and this check, so the burst fires within PlayParticle.
    // Keeping the seven emitted ones would give at least 19.
    EXPECT_EQ(p->ParticleCount(), 12) << "what was in flight is gone; the burst at 0 fired once";
}

TEST_F(UtilitiesSceneTest, ConversionsMeetInTheRootCanvas) {
    GetWorld().System<Screen>().SetWindowSize({360, 640});  // half the design: 0.5 pixels a unit
    ASSERT_TRUE(UIManager::GetInstance()->Init());
    auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform().SetPosition({10, 0});

    auto near = [](Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; };
    EXPECT_TRUE(near(Utilities::World2UI({10, 0}), {0, 0}));
    // Half the view is 5 world units and 640 canvas units, so one world unit is 128, as the next
    // check shows. The camera at x = 10 makes world x = 10 the middle.
    EXPECT_TRUE(near(Utilities::World2UI({10, 5}), {0, 640})) << "the top of the view";
    EXPECT_TRUE(near(Utilities::World2UI({11, 0}), {128, 0}));
    // Window pixels start at the top left with y down; canvas units start in the middle with y up.
    EXPECT_TRUE(near(Utilities::Screen2UI({0, 0}), {-360, 640}));

    auto* canvas = UIManager::GetInstance()->UICanvas()->GetComponent<RectTransform>();
    RectTransform* target = Ui<Image>("Target")->GetRect();
    target->SetAnchoredPosition({360, 320});
    Vec2 screen = Utilities::UI2Screen(*target, *canvas);
    // The window's middle is (180, 320). At half a pixel a unit, x is 180 + 180 = 360 and y is 320
    // - 160 = 160.
    EXPECT_TRUE(near(screen, {360, 160})) << screen.x << ", " << screen.y;
    EXPECT_TRUE(near(Utilities::Screen2UI(screen), {360, 320})) << "and back";

    // With no camera the result is the zero vector and one warning. No step is needed first: a
    // destroyed camera stops counting at once.
    Destroy(&camera->Owner());
    LogCapture log;
    EXPECT_EQ(Utilities::World2UI({3, 3}), (Vec2{}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(UtilitiesSceneTest, TheCounterLabelCountsIntoItsWorldText) {
    SceneObject* o = SceneObject::Create("Counter");
    auto* mesh = o->AddComponent<TextMesh>();
    auto* counter = o->AddComponent<CommonTool>();
    // Every placeholder in the format is replaced, not just the first.
    counter->strFomat = "Hits: {0} ({0})";
    counter->AddNum();
    counter->AddNum();
    EXPECT_EQ(mesh->GetText(), "Hits: 2 (2)");
    counter->strFomat = "{1} {";  // no placeholder: shown as it stands
    counter->AddNum();
    EXPECT_EQ(mesh->GetText(), "{1} {");
    // The count has to wrap to INT_MIN. Overflow of a plain signed addition is undefined in C++,
    // so the increment must not rely on it.
    counter->bil = INT_MAX;
    counter->strFomat = CommonTool::kPlaceholder;
    counter->AddNum();
    EXPECT_EQ(mesh->GetText(), std::to_string(INT_MIN));

    // Without a TextMesh on the object the count still goes up; only the display is skipped, with
    // a warning.
    auto* bare = SceneObject::Create("Bare")->AddComponent<CommonTool>();
    LogCapture log;
    bare->AddNum();
    EXPECT_EQ(bare->bil, 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace lg::test
