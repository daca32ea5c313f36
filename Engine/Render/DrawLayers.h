#pragma once
// The draw layers of a world. Owners add themselves when they start drawing
// and remove themselves before they go; the renderer draws them in order.

#include <algorithm>
#include <vector>

#include "Engine/Core/WorldSystem.h"
#include "Engine/RenderBackend/DrawList.h"

namespace lg {

class DrawLayers : public WorldSystem {
public:
    void Add(DrawLayer* layer) {
        if (std::find(mLayers.begin(), mLayers.end(), layer) == mLayers.end()) mLayers.push_back(layer);
    }
    void Remove(DrawLayer* layer) { std::erase(mLayers, layer); }
    /// The layers by ascending DrawOrder; equal orders keep the order they were added in.
    std::vector<DrawLayer*> Sorted() const {
        std::vector<DrawLayer*> sorted = mLayers;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](DrawLayer* a, DrawLayer* b) { return a->DrawOrder() < b->DrawOrder(); });
        return sorted;
    }

private:
    std::vector<DrawLayer*> mLayers;
};

}  // namespace lg
