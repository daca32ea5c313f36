// The ripple: stamping bumps, spreading and calming, borders that stay
// still; the worker thread taking pops through its queue, handing out whole
// pictures, sleeping while the water is still and stopping on destroy; the
// water component stirred by a body through its trigger.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/RenderBackend/DynamicTexture.h"
#include "Game/UI/HUD/RippleField.h"
#include "Game/UI/HUD/RippleWorker.h"
#include "Game/UI/HUD/WaveTexture.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

/// Waits for another thread's progress; the limit only keeps a broken build from hanging.
template <typename Pred>
bool Eventually(Pred pred) {
    // Returns as soon as the condition holds, so a passing test waits about as long as the other
    // thread needs. The limit is 20000 pauses of at least 1 ms, some 20 seconds or more.
    for (int i = 0; i < 20000; ++i) {
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One more look, since the condition may have come true during the last pause.
    return pred();
}

// Takes troughs as well as crests into account. A grid without cells gives 0.
float MaxAbs(const RippleField& f) {
    float m = 0;
    for (int x = 0; x < f.Width(); ++x)
        for (int y = 0; y < f.Height(); ++y) m = std::max(m, std::fabs(f.HeightAt(x, y)));
    return m;
}

bool BordersZero(const RippleField& f) {
    for (int x = 0; x < f.Width(); ++x)
        for (int y = 0; y < f.Height(); ++y) {
            bool border = x == 0 || y == 0 || x == f.Width() - 1 || y == f.Height() - 1;
            // Compared exactly, without tolerance: a border cell is not merely small but still at
            // its initial 0.
            if (border && f.HeightAt(x, y) != 0) return false;
        }
    return true;
}

bool PixelBordersZero(const std::vector<uint8_t>& rgba, int w, int h) {
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            // Skips the interior; on a border pixel all four bytes, alpha included, must be 0.
            if (x != 0 && y != 0 && x != w - 1 && y != h - 1) continue;
            for (int c = 0; c < 4; ++c)
                if (rgba[(size_t(y) * w + x) * 4 + c] != 0) return false;
        }
    return true;
}

TEST(RippleFieldTest, APopStampsARoundBumpOnInteriorCellsOnly) {
    RippleField f(32, 32);
    f.Pop(16, 16);
    EXPECT_FLOAT_EQ(f.HeightAt(16, 16), 1.0f);
    // A cell at distance 3 of the radius 5 has height cos(0.6 * pi), about -0.309: the bump is a
    // crest at the centre with a trough around it.
    EXPECT_NEAR(f.HeightAt(19, 16), std::cos(0.6f * std::numbers::pi_v<float>), 1e-6f);
    EXPECT_NEAR(f.HeightAt(16, 13), -0.309017f, 1e-5f);
    EXPECT_EQ(f.HeightAt(21, 16), 0.0f) << "distance 5 is outside";
    // The offset (4, 4) lies within the stamped square, but its distance is about 5.66 and so
    // beyond the radius.
    EXPECT_EQ(f.HeightAt(20, 20), 0.0f) << "so is the corner of the square";

    struct Case {
        const char* what;
        int x, y;
    };
    // A centre off the grid can still reach inside it: from (-2, -2) the cell (1, 1) is about 4.24
    // away and is covered. Stamping must therefore clip cell by cell and not turn the whole pop
    // away.
    const Case offGrid[] = {{"centre off the low corner", -2, -2}, {"centre off the high edge", 33, 10},
                            {"on the low border", 0, 8}, {"far away", -1000, 5}};
    for (const Case& c : offGrid) {
        SCOPED_TRACE(c.what);
        RippleField g(32, 32);
        g.Pop(c.x, c.y);
        EXPECT_TRUE(BordersZero(g)) << "a border cell never moves";
        for (int x = 1; x < 31; ++x)
            for (int y = 1; y < 31; ++y) {
                float dx = float(x - c.x), dy = float(y - c.y);
                // Offsets run from -5 to 4, and the distance must be below 5, which also rules out
                // -5 itself. The test demands 0 outside this area and leaves the heights inside it
                // open.
                bool covered = x - c.x >= -5 && x - c.x < 5 && y - c.y >= -5 && y - c.y < 5 &&
                               std::sqrt(dx * dx + dy * dy) < 5;
                if (!covered) {
                    EXPECT_EQ(g.HeightAt(x, y), 0.0f) << x << "," << y;
                }
            }
    }
}

TEST(RippleFieldTest, ARippleSpreadsAndCalmsWithStillBorders) {
    RippleField f(48, 48);
    std::vector<uint8_t> rgba(48 * 48 * 4, 0);
    f.Pop(24, 24);
    // Twelve sweeps carry the wave from the bump's radius of 5 to the cell 14 away that is checked
    // next.
    for (int i = 0; i < 12; ++i) f.Sweep(rgba);
    EXPECT_GT(std::fabs(f.HeightAt(24 + 14, 24)), 1e-3f) << "it reached beyond the bump";
    // 128 stands for no slope. The pixel is ten cells to the right of the centre, and its index is
    // row * width + column, times four bytes.
    EXPECT_NE(rgba[(size_t(24) * 48 + 34) * 4], 128) << "and shows as a slope";
    EXPECT_EQ(rgba[(size_t(24) * 48 + 34) * 4 + 3], 255);
    EXPECT_TRUE(BordersZero(f));
    EXPECT_TRUE(PixelBordersZero(rgba, 48, 48));

    float early = MaxAbs(f);
    for (int i = 0; i < 200; ++i) f.Sweep(rgba);
    EXPECT_LT(MaxAbs(f), early * 0.5f) << "it calms";
    // The 12 and the 200 sweeps already done; the count only feeds the message and the limit of
    // 5000.
    int sweeps = 212;
    while (!f.AtRest() && sweeps < 5000) f.Sweep(rgba), ++sweeps;
    EXPECT_TRUE(f.AtRest()) << "and comes to rest, after " << sweeps;
    EXPECT_TRUE(BordersZero(f));
}

TEST(RippleFieldTest, APopAtTheBorderStillComesToRest) {
    // A bump left on a border cell, which no sweep touches, would stir the
    // water for ever.
    RippleField f(16, 16);
    std::vector<uint8_t> rgba(16 * 16 * 4, 0);
    f.Pop(0, 0);
    for (int i = 0; i < 5000 && !f.AtRest(); ++i) f.Sweep(rgba);
    EXPECT_TRUE(f.AtRest());
}

TEST(RippleFieldTest, TinyGrids) {
    // The smallest grid with an interior: one cell, whose neighbours are all border.
    RippleField three(3, 3);
    std::vector<uint8_t> rgba(3 * 3 * 4, 0);
    three.Pop(1, 1);
    EXPECT_FLOAT_EQ(three.HeightAt(1, 1), 1.0f) << "one interior cell";
    three.Sweep(rgba);
    EXPECT_EQ(rgba[(1 * 3 + 1) * 4 + 3], 255) << "its pixel is written";
    EXPECT_TRUE(PixelBordersZero(rgba, 3, 3));

    // Up to side 2 each cell is a border cell, and side 0 has no cells and an empty buffer. Pop
    // and Sweep must get through without touching memory, and the field counts as at rest.
    for (int side : {2, 1, 0}) {
        RippleField tiny(side, side);
        std::vector<uint8_t> none(size_t(side * side * 4), 0);
        tiny.Pop(0, 0);
        tiny.Sweep(none);
        EXPECT_TRUE(tiny.AtRest()) << side;
        EXPECT_TRUE(std::all_of(none.begin(), none.end(), [](uint8_t b) { return b == 0; }));
    }
}

TEST(RippleWorkerTest, SleepsWhileStillAndTakesPopsThroughItsQueue) {
    RippleWorker worker(32, 32);
    ASSERT_TRUE(Eventually([&] { return worker.Idle(); })) << "still water: the worker waits";
    // Idle alone would not show this: the worker could have swept first and gone to sleep
    // afterwards.
    EXPECT_EQ(worker.Sweeps(), 0u) << "not one sweep spent on still water";
    std::vector<uint8_t> picture(32 * 32 * 4, 0);
    EXPECT_FALSE(worker.TakePixels(picture)) << "no picture yet";

    worker.Pop(16, 16);
    ASSERT_TRUE(Eventually([&] { return worker.Sweeps() > 0; }));
    // Waited for separately, so the test does not assume that a counted sweep already has its
    // picture ready to take.
    ASSERT_TRUE(Eventually([&] { return worker.TakePixels(picture); }));
    EXPECT_TRUE(PixelBordersZero(picture, 32, 32));
    int moved = 0;
    for (int y = 1; y < 31; ++y)
        for (int x = 1; x < 31; ++x) {
            const uint8_t* p = &picture[(size_t(y) * 32 + x) * 4];
            // The buffer began as zeros, so an alpha of 255 throughout the interior shows that no
            // part of the picture was left out.
            EXPECT_EQ(p[3], 255) << "a whole picture: every interior pixel written";
            if (p[0] != 128 || p[1] != 128) ++moved;
        }
    EXPECT_GT(moved, 0) << "the bump shows";

    ASSERT_TRUE(Eventually([&] { return worker.Idle(); })) << "calm again: back to sleep";
    uint64_t done = worker.Sweeps();
    EXPECT_GT(done, 10u);
    EXPECT_TRUE(worker.Idle());
    // The count must stand still while idle; a worker that slept but woke to sweep calm water
    // would raise it.
    EXPECT_EQ(worker.Sweeps(), done);
}

TEST(RippleWorkerTest, StopsAndJoinsInEveryState) {
    {
        // The end of the scope is the test: the destructor has to wake the waiting thread and join
        // it.
        RippleWorker idle(16, 16);
    }  // asleep on still water
    {
        RippleWorker pausing(16, 16);
        // Set before the pop, so the pause that follows the first sweep is already the long one.
        // Waiting for that sweep brings the thread there, and a destructor that sat the pause out
        // would hold the test for an hour.
        pausing.SetSleepMillis(60 * 60 * 1000);
        pausing.Pop(8, 8);
        ASSERT_TRUE(Eventually([&] { return pausing.Sweeps() > 0; }));
    }  // in an hour-long pause: a stop ends it at once
    {
        RippleWorker busy(64, 64);
        // A queue of 50 pops at x from 10 to 49, the first ten places used twice, so the stop
        // arrives with work outstanding.
        for (int i = 0; i < 50; ++i) busy.Pop(10 + i % 40, 30);
    }  // mid-sweep
    RippleWorker twice(8, 8);
    twice.Stop();
    // A second stop must do nothing, and the destructor follows with one more; joining a thread
    // twice would fail.
    twice.Stop();
    twice.Pop(4, 4);  // after the stop: queued, never stamped
    EXPECT_EQ(twice.Sweeps(), 0u);
}

class WaveTextureTest : public WorldTest {
protected:
    WaveTexture* MakeWater(int side) {
        water = SceneObject::Create("Water");
        water->AddComponent<SpriteRenderer>()->SetSize({10, 10});
        auto* zone = water->AddComponent<BoxCollider2D>();
        zone->SetSize({10, 10});
        // As a trigger the zone reports bodies without pushing them out.
        zone->SetTrigger(true);
        auto* wave = water->AddComponent<WaveTexture>();
        // Set before the first frame, so the water's grid and texture can take this size.
        wave->SiezVe2 = {side, side};
        Step();
        return wave;
    }
    SceneObject* Drop(Vec2 at) {
        SceneObject* rock = SceneObject::Create("Rock");
        rock->GetTransform().SetPosition(at);
        // Without gravity the rock stays where the test puts it, and contact changes only when the
        // test moves or destroys it.
        rock->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        rock->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
        return rock;
    }
    SceneObject* water = nullptr;
};

TEST_F(WaveTextureTest, CellsMirrorTheLocalSquare) {
    WaveTexture* wave = MakeWater(64);
    struct Case {
        Vec2 local;
        int x, y;
    };
    const Case cases[] = {{{5, 5}, 0, 0}, {{0, 0}, 32, 32}, {{-4.99f, -4.99f}, 63, 63}, {{-5, 2.5f}, 64, 16},
                          {{1e30f, -1e30f}, -1000000, 1000000}};
    // The square of 10 units has 64 cells and both axes are mirrored: cell = (5 - local) / 10 *
    // 64, rounded down. So 2.5 gives 16, and -4.99 gives 63.9 and thus 63. At -5 the result is 64,
    // one past the last cell, which Pop allows. Huge inputs stop at a million either way, as a
    // float of that size has no int value.
    for (const Case& c : cases) {
        int x = 0, y = 0;
        wave->CellAt(c.local, x, y);
        EXPECT_EQ(x, c.x) << c.local.x;
        EXPECT_EQ(y, c.y) << c.local.y;
    }
}

TEST_F(WaveTextureTest, ABodyInTheWaterStirsTheTextureItShows) {
    WaveTexture* wave = MakeWater(32);
    const DynamicTexture* texture = wave->Texture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(water->GetComponent<SpriteRenderer>()->Sprite(), texture->Path());
    EXPECT_EQ(texture->Version(), 0u);

    SceneObject* rock = Drop({1, 1});
    Step(2);
    EXPECT_TRUE(wave->IsTouched());
    ASSERT_TRUE(Eventually([&] {
        // The upload happens in the game's frame and not on the worker's thread, so waiting alone
        // would not raise the version; each try has to run a frame.
        Step();
        return texture->Version() > 0;
    })) << "pictures are uploaded while touched";
    EXPECT_EQ(wave->Worker()->SleepMillis(), 16) << "the worker paces itself to the frame";
    // The bump sits under the rock: local (1, 1) is cell (12.8, 12.8) mirrored.
    bool stirred = false;
    // The mirrored cell (12.8, 12.8) comes from (5 - 1) / 10 * 32. The window of 8 to 17 takes in
    // the bump around it, and a red between 0.49 and 0.51 is the flat 128 of 255.
    for (int y = 8; y < 18; ++y)
        for (int x = 8; x < 18; ++x) stirred |= !(texture->At(x, y).r > 0.49f && texture->At(x, y).r < 0.51f);
    EXPECT_TRUE(stirred);
    EXPECT_EQ(texture->At(0, 5), Color::Clear()) << "border pixels stay transparent black";

    // Far outside the water, which reaches 5 units from its centre.
    rock->GetTransform().SetPosition({30, 30});
    Step(2);
    EXPECT_FALSE(wave->IsTouched());
    // Taken after the body has left, so uploads from the time of contact do not count.
    uint64_t shown = texture->Version();
    Step(10);
    EXPECT_EQ(texture->Version(), shown) << "nothing uploads while untouched";
}

TEST_F(WaveTextureTest, TwoBodiesKeepItTouchedUntilBothLeaveAndDestroyEndsTheWorker) {
    WaveTexture* wave = MakeWater(16);
    SceneObject* a = Drop({1, 0});
    SceneObject* b = Drop({-1, 0});
    Step(2);
    ASSERT_TRUE(wave->IsTouched());
    a->GetTransform().SetPosition({40, 0});
    Step(2);
    // Contact has to be counted and not kept as a plain flag, or the first body to leave would end
    // it for both.
    EXPECT_TRUE(wave->IsTouched()) << "one body still stirs";
    // This body does not move out of the zone; the destruction itself has to count as leaving, or
    // the water would stay touched with nobody in it.
    Destroy(b);
    Step(2);
    EXPECT_FALSE(wave->IsTouched()) << "a body destroyed inside leaves too";

    // The handle does not keep the component alive and turns false once it is gone, which a raw
    // pointer could not show.
    Handle<WaveTexture> handle = wave;
    Destroy(water);
    Step();
    EXPECT_FALSE(handle) << "the component, its worker joined, is gone";
}

}  // namespace
}  // namespace lg::test
