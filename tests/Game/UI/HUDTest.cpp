// HUD items: made per type from pools under their own layers, following
// their target through the camera, hidden when the target goes, and back to
// their pool when hidden, emptied or faded out; the health bar's fills and
// fades.

#include <gtest/gtest.h>

#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/Pool/ObjectPool.h"
#include "Framework/Pool/SpawnPool.h"
#include "Game/UI/HUD/HUDComponent.h"
#include "Game/UI/HUD/HpStateBar.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

// Shows health bars over a target and follows them from pool to layer and back. ShowHUD takes an
// item from the pool of its type and ties it to a transform; the item then places itself through
// the camera until HideHUD, DespawnAll or its own fade-out returns it. SetUp's order matters: the
// object pool exists first, the HUD component is filled in while its holder is inactive, and
// frames pass until the pool has made its spare items. The last test activates a second HUD that
// lacks its root.
class HUDTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SceneObject* app = SceneObject::Create("App");
        SceneObject::Create("Pools", app)->AddComponent<ObjectPool>();
        SceneObject* cam = SceneObject::Create("Camera");
        camera = cam->AddComponent<Camera>();
        SceneObject* canvas = SceneObject::Create("HUDCanvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        SceneObject* holder = SceneObject::Create("HUD");
        // Held inactive so that the component does its setup at the activation below, when root
        // and configuration are in place. AMissingRootIsOneErrorAndNoItems shows what activation
        // does without a root.
        holder->SetActive(false);
        hud = holder->AddComponent<HUDComponent>();
        hud->mHUDInstanceRoot = canvas;
        // The 3 shows up as sorting order 30 on the layer, the 2 as the number of idle items made
        // in advance.
        hud->mConfigs.push_back({"HpStateBar", TemplateRef("HUD/HpStateBar"), 3, 2});
        holder->SetActive(true);
        hud->SetUsedCamera(camera);
        target = SceneObject::Create("Hero");
        // The spare items are made over several frames; without these steps the idle counts in the
        // tests would depend on timing.
        Step(ObjectPool::kAdvanceFrames);
        pool = hud->Pool("HpStateBar");
        ASSERT_TRUE(pool);
    }
    HpStateBar* Show(float offset = 1.0f) { return hud->ShowHUD<HpStateBar>(&target->GetTransform(), offset); }
    /// Where the item should sit: the target's raised point in the layer's space.
    Vec2 Expected(float offset) {
        // The offset is added in world units before the projection. The screen point is then
        // turned into the space of the pool's group, the parent of the items, so that it compares
        // directly with an item's LocalPosition.
        Vec2 screen = camera->WorldToScreenPoint(target->GetTransform().Position() + Vec2{0, offset});
        Vec2 local;
        EXPECT_TRUE(pool->Group().GetComponent<RectTransform>()->PixelToLocal(screen, local));
        return local;
    }
    static float Alpha(HpStateBar* bar) { return bar->canvasGroup->Alpha(); }

    Camera* camera = nullptr;
    HUDComponent* hud = nullptr;
    SceneObject* target = nullptr;
    SpawnPool* pool = nullptr;
};

TEST_F(HUDTest, EachTypeGetsASortedLayerAndAPool) {
    RectTransform* layer = hud->Layer("HpStateBar");
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->Owner().Name(), std::string("HpStateBar") + HUDComponent::kLayerSuffix);
    auto* canvas = layer->GetComponent<Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 30);
    // The nesting is layer, then pool group, then item.
    EXPECT_EQ(pool->Group().Parent(), &layer->Owner());
    EXPECT_EQ(pool->IdleCount(), 2) << "the capacity made in advance";
}

TEST_F(HUDTest, AShownItemFollowsItsTarget) {
    HpStateBar* bar = Show(1.5f);
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->Owner().ActiveInHierarchy());
    EXPECT_TRUE(bar->IsInit());
    EXPECT_EQ(hud->ActiveItems("HpStateBar"), std::vector<HUDBase*>{bar});
    // No Step since Show: a new item is placed at once and does not appear for a frame at an old
    // position.
    Vec2 at = bar->GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, Expected(1.5f).x, 1e-3f);
    EXPECT_NEAR(at.y, Expected(1.5f).y, 1e-3f);

    target->GetTransform().SetPosition({2, -3});
    Step();
    at = bar->GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, Expected(1.5f).x, 1e-3f);
    EXPECT_NEAR(at.y, Expected(1.5f).y, 1e-3f);
    // Checked without Expected, whose own mistakes could otherwise match the item's and go
    // unnoticed.
    EXPECT_GT(at.x, 0) << "right of centre";
}

TEST_F(HUDTest, AnItemWhoseTargetIsDestroyedHidesAndStaysListed) {
    HpStateBar* bar = Show();
    Destroy(target);
    Step();
    EXPECT_FALSE(bar->HasTarget());
    EXPECT_FALSE(bar->Owner().ActiveSelf());
    EXPECT_EQ(hud->ActiveItems("HpStateBar").size(), 1u) << "until it is hidden";
    // Hiding has to work for an item that has already lost its target, or it would stay spawned.
    hud->HideHUD(bar);
    EXPECT_TRUE(hud->ActiveItems("HpStateBar").empty());
    EXPECT_EQ(pool->SpawnedCount(), 0);
}

TEST_F(HUDTest, HiddenAndEmptiedItemsGoBackToThePoolAndAreReused) {
    HpStateBar* first = Show();
    HpStateBar* second = Show();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(pool->SpawnedCount(), 2);
    hud->HideHUD(first);
    EXPECT_FALSE(first->IsInit()) << "it stops following";
    EXPECT_EQ(pool->SpawnedCount(), 1);
    EXPECT_EQ(pool->IdleCount(), 1);
    // Of the two items made in advance, second is still out and first is the one idle, so the pool
    // has to hand first back.
    EXPECT_EQ(Show(), first) << "reused from the pool";
    hud->DespawnAll();
    EXPECT_TRUE(hud->ActiveItems("HpStateBar").empty());
    EXPECT_EQ(pool->SpawnedCount(), 0);
    EXPECT_FALSE(second->IsInit());

    LogCapture log;
    EXPECT_EQ(hud->ShowHUD<HpStateBar>(nullptr, 1), nullptr);
    // Counted before the unknown name is tried, so whatever that call logs plays no part.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(hud->ShowHUDNamed("NoSuchItem", &target->GetTransform(), 1), nullptr);
}

TEST_F(HUDTest, AnEmptyBarDrainsFadesOutAndReturnsToItsPool) {
    HpStateBar* bar = Show();
    bar->InitStateBar(false, 1.0f, {1, 0, 0, 1}, 2.0f);
    EXPECT_EQ(bar->mRectBar->Size(), Vec2(240, 30));
    // The trailing fill takes the bar's colour at half its alpha: 1 becomes 0.5.
    EXPECT_FLOAT_EQ(bar->mImgStay->GetColor().a, 0.5f);
    bar->RefreshHP(0);
    EXPECT_FLOAT_EQ(bar->mImgCurrent->FillAmount(), 0.0f) << "the health empties at once";
    EXPECT_FLOAT_EQ(bar->mImgStay->FillAmount(), 1.0f);
    // The frames from the change add up: 10 is amid the 18 of draining, 19 just past it, 28 in the
    // fade and 40 after it. The fade starts when the trailing fill is empty, so a longer drain
    // moves the later checks too.
    Step(10);
    float draining = bar->mImgStay->FillAmount();
    EXPECT_GT(draining, 0.0f);
    EXPECT_LT(draining, 1.0f);
    EXPECT_FLOAT_EQ(Alpha(bar), 1.0f);
    Step(9);  // 0.3 s, 18 frames, of draining done
    EXPECT_FLOAT_EQ(bar->mImgStay->FillAmount(), 0.0f);
    EXPECT_TRUE(bar->IsInit());
    Step(9);
    EXPECT_LT(Alpha(bar), 1.0f) << "fading out";
    EXPECT_GT(Alpha(bar), 0.0f);
    Step(12);
    EXPECT_FALSE(bar->IsInit());
    EXPECT_TRUE(hud->ActiveItems("HpStateBar").empty()) << "no longer shown";
    EXPECT_EQ(pool->SpawnedCount(), 0) << "back in its pool";
    // The fade ended at 0, so the alpha has to be put back before reuse or the next bar would come
    // up invisible.
    EXPECT_FLOAT_EQ(Alpha(bar), 1.0f) << "ready for its next use";
}

TEST_F(HUDTest, AHiddenBarFadesInAtItsFirstChange) {
    HpStateBar* bar = Show();
    // With true the bar starts invisible; the test above passes false and has full alpha from the
    // start.
    bar->InitStateBar(true, 1.0f, {0, 1, 0, 1}, 1.0f);
    EXPECT_FLOAT_EQ(Alpha(bar), 0.0f);
    // The change starts two things: the fade-in, partly done after 9 frames, and the trailing
    // fill's way down to 0.6. Both are over by frame 39.
    bar->RefreshHP(0.6f);
    Step(9);
    EXPECT_GT(Alpha(bar), 0.0f);
    EXPECT_LT(Alpha(bar), 1.0f);
    Step(30);
    EXPECT_FLOAT_EQ(Alpha(bar), 1.0f);
    EXPECT_FLOAT_EQ(bar->mImgStay->FillAmount(), 0.6f);
    EXPECT_TRUE(bar->IsInit()) << "a bar with health left stays";

    Destroy(target);
    Step();
    // 0.1 must leave no trace: the fill keeps the 0.6 set while the target was alive.
    bar->RefreshHP(0.1f);
    EXPECT_FLOAT_EQ(bar->mImgCurrent->FillAmount(), 0.6f) << "a bar without a target ignores changes";
}

TEST_F(HUDTest, AMissingRootIsOneErrorAndNoItems) {
    LogCapture log;
    SceneObject* holder = SceneObject::Create("OtherHUD");
    holder->SetActive(false);
    auto* other = holder->AddComponent<HUDComponent>();
    other->mConfigs.push_back({"HpStateBar", TemplateRef("HUD/HpStateBar"), 1, 1});
    holder->SetActive(true);
    // Read right after the activation, before the calls below can add messages of their own.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(other->Layer("HpStateBar"), nullptr);
    EXPECT_EQ(other->ShowHUD<HpStateBar>(&target->GetTransform(), 1), nullptr);
}

}  // namespace
}  // namespace lg::test
