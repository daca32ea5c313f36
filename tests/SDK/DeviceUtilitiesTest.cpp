// The device utilities: the performance tiers, the quality each tier gets,
// and the two adaptors and the compatibility switch as scenes use them.

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Platform/DeviceInfo.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/QualitySettings.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/UI/Canvas.h"
#include "SDK/Device/CameraXAdaptor.h"
#include "SDK/Device/DevicePerformanceUtil.h"
#include "SDK/Device/UICompatibility.h"
#include "SDK/Device/XAdaptor.h"
#include "support/UIRect.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

using L = DevicePerformanceLevel;

// Builds a device from the values the tier rules look at, on a 1080 x 1920 portrait screen. The
// default vendor is one that can reach High, so a row that leaves it out is judged by its
// processors and memory. Tests about screens pass 0 for both memories and overwrite the width and
// height.
DeviceInfo Machine(int processors, int graphicsMB, int systemMB, int vendor = 0x10DE) {
    DeviceInfo d;
    d.model = "Test machine";
    d.processorCount = processors;
    d.graphicsMemoryMB = graphicsMB;
    d.systemMemoryMB = systemMB;
    d.graphicsVendorId = vendor;
    d.screenWidth = 1080;
    d.screenHeight = 1920;
    return d;
}

// The weaker value decides the tier. High needs 6000 MB of graphics and 8000 MB of system memory,
// Mid needs 2000 and 4000, and less of either is Low: 6144 with 6144 is Mid because the system
// memory falls short of High. Rows one unit below a limit, such as 5999, 3999 and 1999, pin where
// the tier changes.
TEST(DevicePerformanceTest, TierRules) {
    struct Row {
        DeviceInfo device;
        L tier;
    };
    const Row rows[] = {
        {Machine(8, 6144, 8192), L::High},
        {Machine(8, 6144, 6144), L::Mid},
        {Machine(8, 6144, 3000), L::Low},
        {Machine(8, 6000, 8000), L::High},   // both limits are inclusive
        {Machine(8, 6000, 4000), L::Mid},
        {Machine(8, 6000, 3999), L::Low},
        {Machine(8, 1024, 8192), L::Low},
        {Machine(8, 3000, 4000), L::Mid},
        {Machine(8, 2000, 4000), L::Mid},
        {Machine(8, 1999, 16000), L::Low},
        {Machine(8, 5999, 3999), L::Low},
        {Machine(5, 5999, 16000), L::Mid},
        {Machine(4, 16000, 32000), L::Low},  // four processors or fewer
        {Machine(0, 16000, 32000), L::Low},
        {Machine(16, 16000, 32000, 0x8086), L::Low},  // Intel graphics, whatever the memory
        {Machine(16, 0, 32000), L::Low},               // graphics memory untold
    };
    for (const Row& r : rows)
        EXPECT_EQ(DevicePerformanceUtil::GetDevicePerformanceLevel(r.device), r.tier)
            << r.device.processorCount << " cpus, " << r.device.graphicsMemoryMB << " MB graphics, "
            << r.device.systemMemoryMB << " MB, vendor " << r.device.graphicsVendorId;
}

// The pretended device, the quality settings and the touch switch are global and outlive a scene,
// so this fixture puts them back around each test.
class DeviceSceneTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        QualitySettings::ResetForTests();
    }
    void TearDown() override {
        // An empty override ends the pretence, so later tests no longer see the made-up device.
        Device::SetOverrideForTests(std::nullopt);
        QualitySettings::ResetForTests();
        // The switch test turns this off on its way. Setting it here restores it even if that test
        // stops early.
        Input::SetUICompatibility(true);
        WorldTest::TearDown();
    }
    // Holds until the next call or TearDown. Call it before adding an adaptor, which reads the
    // screen as it starts.
    void Pretend(const DeviceInfo& d) { Device::SetOverrideForTests(d); }
};

TEST_F(DeviceSceneTest, EachTierSetsItsQualityInOrder) {
    struct Row {
        QualityLevel level;
        int lights, textureLimit, samples;
        bool softParticles, probes, billboards;
        ShadowQuality shadows;
        int vsync;
    };
    const Row rows[] = {
        {QualityLevel::High, 4, 0, 8, true, true, true, ShadowQuality::All, 2},
        {QualityLevel::Mid, 4, 0, 2, false, true, true, ShadowQuality::HardOnly, 2},
        {QualityLevel::Low, 2, 1, 0, false, false, false, ShadowQuality::Disable, 0},
    };
    for (const Row& r : rows) {
        // Each row starts from fresh settings. Without this a value that a tier leaves alone would
        // still hold what the row before had set.
        QualitySettings::ResetForTests();
        DevicePerformanceUtil::SetQualitySettings(r.level);
        const QualityValues& q = QualitySettings::Current();
        EXPECT_EQ(q.pixelLightCount, r.lights) << int(r.level);
        EXPECT_EQ(q.masterTextureLimit, r.textureLimit) << int(r.level);
        EXPECT_EQ(q.antiAliasing, r.samples) << int(r.level);
        EXPECT_EQ(q.softParticles, r.softParticles) << int(r.level);
        EXPECT_EQ(q.realtimeReflectionProbes, r.probes) << int(r.level);
        EXPECT_EQ(q.billboardsFaceCameraPosition, r.billboards) << int(r.level);
        EXPECT_EQ(q.shadows, r.shadows) << int(r.level);
        EXPECT_EQ(q.vSyncCount, r.vsync) << int(r.level);
    }

    // High and Mid leave the texture limit as it was: after Low it stays 1.
    DevicePerformanceUtil::SetQualitySettings(QualityLevel::High);
    EXPECT_EQ(QualitySettings::Current().masterTextureLimit, 1);
    // A copy, not a reference: a reference could follow the settings as they change and the
    // comparison below would prove nothing.
    const QualityValues before = QualitySettings::Current();
    // 7 is none of the three levels, so it takes the path for unknown values.
    DevicePerformanceUtil::SetQualitySettings(QualityLevel(7));
    EXPECT_EQ(QualitySettings::Current(), before) << "any other level changes nothing";
}

TEST_F(DeviceSceneTest, ThePresetOfTheDevicesTierIsSwitchedTo) {
    struct Row {
        DeviceInfo device;
        // Trace: a High device takes the third argument, preset 1; a Mid device the second, preset
        // 0; a Low device the first, preset 2. The shuffled order would expose arguments used by
        // position or mixed up.
        int preset;  // of (low 0, mid 1, high 2) passed as (2, 0, 1)
        int tierNumber;
    };
    const Row rows[] = {
        {Machine(8, 6144, 8192), 1, 2},
        {Machine(8, 3000, 4000), 0, 1},
        {Machine(2, 3000, 4000), 2, 0},
    };
    for (const Row& r : rows) {
        Pretend(r.device);
        DevicePerformanceUtil::ModifySettingsBasedOnPerformance(2, 0, 1);
        EXPECT_EQ(QualitySettings::Level(), r.preset);
        EXPECT_EQ(QualitySettings::Current(), QualitySettings::Presets()[size_t(r.preset)].values);

        // Second half: with no presets given, the call must have the same effect as
        // SetQualitySettings for the device's tier. Both runs start from reset settings so that
        // they can be compared as a whole.
        QualitySettings::ResetForTests();
        DevicePerformanceUtil::ModifySettingsBasedOnPerformance();
        QualityValues expected = QualitySettings::Current();
        QualitySettings::ResetForTests();
        DevicePerformanceUtil::SetQualitySettings(QualityLevel(r.tierNumber));
        EXPECT_EQ(QualitySettings::Current(), expected) << "the tier's own switches";
    }
}

struct Screen {
    const char* model;
    int width, height;
};

// Height over width decides for ordinary models: 2340/1080 is 2.17 and 2160/1080 is exactly 2.0,
// both moved, while 1280/720 is 1.78 and stays. Some model names outrank the shape: "iPhone12,8"
// stays even on a tall screen, and "iPhone10,3" moves at 1334/750, where "iPhone10,4" does not.
TEST_F(DeviceSceneTest, XAdaptorMovesTheTopEdgeOnTallScreensOnly) {
    struct Row {
        Screen screen;
        bool moved;
    };
    const Row rows[] = {
        {{"Pixel 7", 1080, 2340}, true},
        {{"Pixel 7", 1080, 2160}, true},
        {{"Pixel 7", 720, 1280}, false},
        {{"iPhone12,8", 1080, 2340}, false},
        {{"iPhone10,3", 750, 1334}, true},
        {{"iPhone10,4", 750, 1334}, false},
    };
    for (const Row& r : rows) {
        DeviceInfo d = Machine(8, 0, 0);
        d.model = r.screen.model;
        d.screenWidth = r.screen.width;
        d.screenHeight = r.screen.height;
        Pretend(d);
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        RectTransform* rt = MakeRect(canvas, "Panel", {0, 0}, {1, 1}, {0, 0});
        // The object is active, so the adaptor does its work while it is being added; the check
        // follows without a frame in between.
        rt->Owner().AddComponent<XAdaptor>();
        // The default offset is 65, and it is negative because the top edge moves down.
        EXPECT_NEAR(rt->OffsetMax().y, r.moved ? -65.0f : 0.0f, 1e-3) << r.screen.model << " " << r.screen.height;
        EXPECT_NEAR(rt->OffsetMax().x, 0, 1e-3);
        Destroy(canvas);
        // A frame for the destroyed canvas to go before the next row builds its own.
        Step();
    }

    // The scene's own offset, and an object without a rectangle.
    DeviceInfo tall = Machine(8, 0, 0);
    tall.screenHeight = 2400;
    Pretend(tall);
    SceneObject* o = SceneObject::Create("Sized");
    // Kept inactive while it is put together, so that OffsetY is already 80 when activation starts
    // the adaptor. On an active object the default would have been applied first.
    o->SetActive(false);
    o->AddComponent<RectTransform>();
    o->AddComponent<XAdaptor>()->OffsetY = 80;
    o->SetActive(true);
    EXPECT_NEAR(o->GetComponent<RectTransform>()->OffsetMax().y, -80, 1e-3);
    // The pretended screen is still tall here, so the adaptor has a reason to move something and
    // must cope with finding no RectTransform.
    EXPECT_NO_FATAL_FAILURE(SceneObject::Create("Plain")->AddComponent<XAdaptor>());
}

// Width over height decides, and a narrow screen gets the fixed size 12 whatever the ratio.
// 1000/1786 is just under 0.56 and widens, 1080/1920 is 0.5625 and keeps 6.4, so the limit lies
// between these two.
TEST_F(DeviceSceneTest, CameraXAdaptorWidensTheViewOnNarrowScreens) {
    struct Row {
        int width, height;
        float size;
    };
    const Row rows[] = {
        {720, 1280, 6.4f},   // 0.5625 keeps its size
        {1080, 1920, 6.4f},
        {1080, 2400, 12},    // 0.45
        {1080, 2340, 12},
        {1000, 1786, 12},    // 0.5599
        {1280, 720, 6.4f},   // landscape
    };
    for (const Row& r : rows) {
        DeviceInfo d = Machine(8, 0, 0);
        d.screenWidth = r.width;
        d.screenHeight = r.height;
        Pretend(d);
        SceneObject* o = SceneObject::Create("Main Camera");
        // Activated last, so the camera has its size of 6.4 before the adaptor decides whether to
        // replace it.
        o->SetActive(false);
        o->AddComponent<Camera>()->SetOrthographicSize(6.4f);
        o->AddComponent<CameraXAdaptor>();
        o->SetActive(true);
        EXPECT_FLOAT_EQ(o->GetComponent<Camera>()->OrthographicSize(), r.size) << r.width << "x" << r.height;
        // The rule is a ratio above 1.5, which a portrait screen can't reach. In this table 1280 x
        // 720, at 1.78, is the one row that answers true.
        EXPECT_EQ(CameraXAdaptor::IsPhone(), float(r.width) / float(r.height) > 1.5f);
        Destroy(o);
        Step();
    }
    DeviceInfo wide = Machine(8, 0, 0);
    wide.screenWidth = 2400;
    wide.screenHeight = 1080;
    Pretend(wide);
    EXPECT_TRUE(CameraXAdaptor::IsPhone());
    wide.screenWidth = 1080;
    wide.screenHeight = 2340;
    Pretend(wide);
    // 2340/1080 is about 2.17. The next screen is exactly 2.0, where the two adaptors answer
    // differently, so their rules can't be swapped for one another.
    EXPECT_TRUE(CameraXAdaptor::IsIphoneX());
    wide.screenHeight = 2160;
    Pretend(wide);
    EXPECT_FALSE(CameraXAdaptor::IsIphoneX()) << "2.0 is tall for rectangles, not for the camera's rule";
    EXPECT_TRUE(XAdaptor::IsIphoneX());
}

TEST_F(DeviceSceneTest, UICompatibilityIsABindableSwitchOfTouchInput) {
    SceneObject* o = SceneObject::Create("Switch");
    auto* c = o->AddComponent<UICompatibility>();
    // Found by its text name, the way a binding finds it, so renaming the component or the
    // operation breaks this lookup even if the C++ still compiles.
    const ComponentType* type = TypeRegistry::Find("UICompatibility");
    ASSERT_TRUE(type);
    const OperationInfo* op = type->FindOperation("SetCompatibility");
    ASSERT_TRUE(op);
    EXPECT_EQ(op->argKind, ArgKind::Bool);
    // Off comes first: the switch is normally on, so setting it on first could pass without having
    // changed anything.
    op->call(*c, OpArg(false));
    EXPECT_FALSE(Input::UICompatibility());
    c->SetCompatibility(true);
    EXPECT_TRUE(Input::UICompatibility());
}

}  // namespace
}  // namespace lg::test
