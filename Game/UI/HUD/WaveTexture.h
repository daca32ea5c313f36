#pragma once
// A water surface that bodies stir. The object's local square from -5 to +5
// on x and y maps onto a grid of SiezVe2 cells (mirrored: local +5 is cell
// 0); a body inside the object's trigger stamps a bump under it every
// physics step, and a worker thread spreads and damps the heights. The
// result, slopes as colours, is a DynamicTexture shown by the object's
// SpriteRenderer (or UI Image), uploaded every frame while a body touches.
//
// The worker is stopped and joined when the component is destroyed.

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/SceneObject.h"

namespace lg {

class Collider2D;
class DynamicTexture;
class RippleWorker;

struct GridSize {
    int32_t x = 0;
    int32_t y = 0;
};

class WaveTexture : public Component {
public:
    /// Largest grid side accepted from a template.
    static constexpr int32_t kMaxSide = 1024;
    /// Half the side of the local square the grid covers.
    static constexpr float kHalfExtent = 5.0f;

    WaveTexture();
    ~WaveTexture() override;

    /// Queues a bump centred on cell (x, y) for the worker.
    void Pop(int x, int y);
    /// The cell under a point in the object's local space.
    void CellAt(Vec2 local, int& x, int& y) const;

    bool IsTouched() const { return !mTouching.empty(); }
    const DynamicTexture* Texture() const { return waveTexture.get(); }
    RippleWorker* Worker() const { return mWorker.get(); }

    GridSize SiezVe2{64, 64};

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerStay(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;

private:
    static SceneObject* BodyOf(Collider2D& other);

    std::shared_ptr<DynamicTexture> waveTexture;
    std::unique_ptr<RippleWorker> mWorker;
    std::vector<uint8_t> pixels;
    // The bodies inside the trigger; the water counts as touched while any is.
    std::vector<Handle<SceneObject>> mTouching;
};

}  // namespace lg
