// The engine's device ports: what the machine tells about itself, the
// tall-screen test every notch inset shares, the quality switches and what
// the renderer does with them, and a rectangle's upper-right offset.

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/DeviceInfo.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Platform/TallScreen.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/QualitySettings.h"
#include "Engine/UI/Canvas.h"
#include "support/UIRect.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

TEST(DeviceInfoTest, TheDesktopTellsItsProcessorsMemoryModelAndScreen) {
    const DeviceInfo info = Device::Current();
    EXPECT_GE(info.processorCount, 1);
    EXPECT_GT(info.systemMemoryMB, 0);
    EXPECT_FALSE(info.model.empty());
    EXPECT_FALSE(info.graphicsDeviceName.empty());
    EXPECT_GE(info.graphicsMemoryMB, 0) << "0 when the machine does not tell";
    EXPECT_EQ(info.screenWidth, kDesignResolution.width) << "no world: the design screen";
    EXPECT_EQ(info.screenHeight, kDesignResolution.height);

    DeviceInfo phone;
    phone.model = "iPhone12,3";
    // The override stays until it is cleared with nullopt. Left in place, it would answer for the
    // phone in later tests of the same process.
    Device::SetOverrideForTests(phone);
    EXPECT_EQ(Device::Current().model, "iPhone12,3");
    Device::SetOverrideForTests(std::nullopt);
    EXPECT_EQ(Device::Current().model, info.model);
}

// One device and the answers expected for the two aspect questions. Where the model decides, both
// answers are the same.
struct TallRow {
    const char* model;
    int width, height;
    bool ui;      // height / width > 1.95
    bool camera;  // height / width near 2.1653
};

TEST(TallScreenTest, TheModelDecidesWhereItCanAndTheAspectElsewhere) {
    // A screen of 750x1334 has an aspect of 1.78, which fails both questions, so a row of that
    // size expecting true shows that the model decided. The 12,8 row works the other way round:
    // 1080x2340 gives 2.1667, which would pass both, yet false is expected.
    const TallRow rows[] = {
        // No marker: the aspect alone.
        {"Pixel 7", 1080, 2340, true, true},    // 2.1667
        {"Pixel 7", 1080, 2160, true, false},   // 2.0
        {"Pixel 7", 1080, 1920, false, false},  // 1.78
        {"Pixel 7", 1000, 1950, false, false},  // exactly 1.95 is not taller
        {"", 0, 0, false, false},               // no screen
        // Marker and "major,minor": the model's rules.
        {"iPhone12,8", 1080, 2340, false, false},  // 12,8 is false even on a tall screen
        {"iPhone12,1", 750, 1334, true, true},
        {"iPhone11,2", 750, 1334, true, true},
        {"iPhone13,4", 750, 1334, true, true},
        {"iPhone15,2", 750, 1334, true, true},
        {"iPhone10,3", 750, 1334, true, true},
        {"iPhone10,6", 750, 1334, true, true},
        // Left open by the model: on to the aspect.
        {"iPhone10,4", 750, 1334, false, false},
        {"iPhone10,4", 1125, 2436, true, true},  // 2.1653
        {"iPhone9,1", 1125, 2436, true, true},
        {"iPhone", 1125, 2436, true, true},       // no comma
        {"iPhoneX", 750, 1334, false, false},     // no numbers
        {"iPhone12,b", 750, 1334, false, false},  // minor does not parse
        {"iPhone,8", 750, 1334, false, false},    // major missing
        {"iPhone 12 , 1", 750, 1334, true, true},  // blanks around the numbers are read past
    };
    for (const TallRow& r : rows) {
        EXPECT_EQ(TallScreen::Test(r.model, r.width, r.height, TallScreen::Aspect::TallerThan195), r.ui)
            << r.model << " " << r.width << "x" << r.height;
        EXPECT_EQ(TallScreen::Test(r.model, r.width, r.height, TallScreen::Aspect::Near2165), r.camera)
            << r.model << " " << r.width << "x" << r.height;
    }
    // ByModel has three answers: true, false, and nullopt for a model that leaves the matter to
    // the aspect. An empty optional does not equal false, so this line tells a decided no from an
    // open question.
    EXPECT_EQ(TallScreen::ByModel("iPhone12,8"), false) << "decided without the aspect";
    EXPECT_EQ(TallScreen::ByModel("iPhone10,4"), std::nullopt);
    EXPECT_EQ(TallScreen::ByModel("Pixel 7"), std::nullopt);
}

class QualityTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The settings are static and outlive the world, so they are reset on both sides of a
        // test. TearDown resets them before the base class takes the world down, the reverse of
        // the order here.
        QualitySettings::ResetForTests();
    }
    void TearDown() override {
        QualitySettings::ResetForTests();
        WorldTest::TearDown();
    }
};

TEST_F(QualityTest, PresetsSwitchEveryValueAndABadIndexChangesNothing) {
    ASSERT_EQ(QualitySettings::Presets().size(), 3u);
    EXPECT_EQ(QualitySettings::Level(), 2) << "the game starts on the high preset";
    const QualityValues start = QualitySettings::Current();

    // The version is a change counter. Going from level 2 to 0 must raise it, and the last check
    // of this test relies on it standing still when nothing changes.
    const uint64_t before = QualitySettings::Version();
    EXPECT_TRUE(QualitySettings::SetQualityLevel(0, true));
    EXPECT_EQ(QualitySettings::Level(), 0);
    EXPECT_EQ(QualitySettings::Current(), QualitySettings::Presets()[0].values);
    EXPECT_GT(QualitySettings::Version(), before);

    LogCapture log;
    // With three presets the valid indices are 0 to 2, so 3 and -1 lie just outside at either end.
    // Both calls must return false, log one warning and leave the low preset in force.
    const QualityValues low = QualitySettings::Current();
    EXPECT_FALSE(QualitySettings::SetQualityLevel(3));
    EXPECT_FALSE(QualitySettings::SetQualityLevel(-1));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_EQ(QualitySettings::Current(), low);
    EXPECT_EQ(QualitySettings::Level(), 0);

    QualitySettings::SetQualityLevel(2);
    // Going back to the first level must bring back the whole set of values, not just the level
    // number.
    EXPECT_EQ(QualitySettings::Current(), start);
    const uint64_t same = QualitySettings::Version();
    QualitySettings::SetVSyncCount(start.vSyncCount);
    EXPECT_EQ(QualitySettings::Version(), same) << "setting a value to itself is no change";
}

TEST_F(QualityTest, TheParticleBudgetCapsEveryParticleSystem) {
    SceneObject* o = SceneObject::Create("Fx");
    auto* fx = o->AddComponent<ParticleSystem>();
    // The requests for 500 are far above this limit, so the counts below show the cap and not the
    // amount asked for.
    fx->mMaxParticles = 100;
    fx->Emit(500);
    EXPECT_EQ(fx->ParticleCount(), 100);

    QualitySettings::SetQualityLevel(0);  // the low preset halves the budget
    fx->Clear();
    fx->Emit(500);
    // The cap is the system's own maximum times the budget: 100 * 0.5 = 50.
    EXPECT_EQ(fx->ParticleCount(), 50);

    QualitySettings::SetParticleBudget(0.001f);
    fx->Clear();
    fx->Emit(500);
    // 100 * 0.001 is a tenth of a particle. A budget above zero still leaves room for one.
    EXPECT_EQ(fx->ParticleCount(), 1) << "an effect still shows";
    // There is no Clear here: the particle from the step before is still alive, so a count that
    // stays at 1 means Emit(5) added none.
    QualitySettings::SetParticleBudget(0);
    fx->Emit(5);
    EXPECT_EQ(fx->ParticleCount(), 1) << "a budget of nothing emits nothing more";
    EXPECT_EQ(QualitySettings::ParticleCap(0), 0);
}

TEST_F(QualityTest, TheUpperRightOffsetMovesOnlyTheTopRightCorner) {
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    // Stretched over the whole canvas, and pinned in its middle.
    RectTransform* full = MakeRect(canvas, "Full", {0, 0}, {1, 1}, {0, 0});
    RectTransform* box = MakeRect(canvas, "Box", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {10, 20});
    // The pivot is moved away from the middle, so the corner checks below also cover a rectangle
    // whose position is measured from an edge.
    box->SetPivot({0, 1});
    for (RectTransform* rt : {full, box}) {
        // Of the four corners, index 0 is the lower left and index 2 the upper right. Together
        // they fix all four edges, so the other two need no check.
        Vec2 before[4], after[4];
        rt->CanvasCorners(before);
        const Vec2 offset = rt->OffsetMax();
        // Lowering the offset's y by 65 takes 65 off the height from above: Box, 100 high, is left
        // with 35.
        rt->SetOffsetMax({offset.x, offset.y - 65});
        rt->CanvasCorners(after);
        EXPECT_NEAR(rt->OffsetMax().y, offset.y - 65, 1e-3);
        EXPECT_NEAR(after[0].x, before[0].x, 1e-3) << "the lower-left corner stays";
        EXPECT_NEAR(after[0].y, before[0].y, 1e-3);
        EXPECT_NEAR(after[2].x, before[2].x, 1e-3) << "the right edge stays";
        EXPECT_NEAR(after[2].y, before[2].y - 65, 1e-3) << "the top edge moves down";
    }
    // The stretched rectangle began with an upper-right offset of 0, so the whole -65 is left.
    EXPECT_NEAR(full->OffsetMax().y, -65, 1e-3);
}

}  // namespace
}  // namespace lg::test
