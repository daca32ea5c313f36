#pragma once
// The world's draw layer (order 0, under every UI canvas): the main
// camera's background over the design area, then every active world
// renderer through that camera, by sorting order, then tree order. Nothing
// is drawn without a main camera.

#include <cstdint>
#include <vector>

#include "Engine/Core/WorldSystem.h"
#include "Engine/RenderBackend/DrawList.h"

namespace lg {

class WorldRenderer;

class WorldRenderLayer : public WorldSystem, public DrawLayer {
public:
    static constexpr int kDrawOrder = 0;
    int DrawOrder() const override { return kDrawOrder; }
    void BuildDrawList(DrawList& out) override;

private:
    /// The enabled renderers in tree order, kept while SceneObject::RunnableVersion holds.
    std::vector<WorldRenderer*> mTreeOrder;
    uint64_t mTreeVersion = ~uint64_t(0);
    std::vector<WorldRenderer*> mSorted;
};

}  // namespace lg
