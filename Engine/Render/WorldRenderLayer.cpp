#include "Engine/Render/WorldRenderLayer.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Viewport.h"
#include "Engine/Render/WorldRenderer.h"

namespace lg {

void WorldRenderLayer::BuildDrawList(DrawList& out) {
    World* world = World::Current();
    Camera* camera = Camera::Main();
    if (!world || !camera) return;
    const Viewport& viewport = Screen::Current();
    RenderView view{camera->WorldToScreenMatrix(viewport), camera->PixelsPerUnit(viewport)};

    // Which renderers there are changes only with the tree, activation and
    // enabling; their sorting orders may change any frame.
    if (mTreeVersion != SceneObject::RunnableVersion()) {
        mTreeOrder.clear();
        world->FindAll(mTreeOrder);  // tree order: the active scene, then the persistent one
        std::erase_if(mTreeOrder, [](WorldRenderer* r) { return !r->Enabled(); });
        mTreeVersion = SceneObject::RunnableVersion();
    }
    std::vector<WorldRenderer*>& renderers = mSorted;
    renderers = mTreeOrder;
    std::stable_sort(renderers.begin(), renderers.end(),
                     [](WorldRenderer* a, WorldRenderer* b) { return a->SortingOrder() < b->SortingOrder(); });

    // The camera sees the design area only; the bars stay clear.
    out.PushClip(viewport.content);
    out.AddRect(viewport.content, camera->BackgroundColor());
    for (WorldRenderer* r : renderers) r->Draw(view, out);
    out.PopClip();
}

}  // namespace lg
