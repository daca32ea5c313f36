#pragma once
// A canvas draws its UI subtree as one draw layer in window pixels, above
// the world. A root canvas (no canvas above it) covers the whole window; a
// nested canvas with `overrideSorting` draws its subtree as a layer of its
// own with its own sorting order (an overlay inside a screen). Hit tests go
// through the canvases in the reverse of their drawing order.

#include "Engine/Core/Component.h"
#include "Engine/RenderBackend/DrawList.h"

namespace lg {

template <typename T>
class TypeBuilder;

class Canvas : public Component, public DrawLayer {
public:
    /// Canvases draw at this order plus their sorting order; the world draws at 0.
    static constexpr int kDrawOrderBase = 1000;

    int SortingOrder() const { return mSortingOrder; }
    void SetSortingOrder(int order);
    bool OverrideSorting() const { return mOverrideSorting; }
    void SetOverrideSorting(bool on);

    /// No canvas above it.
    bool IsRoot() const;
    /// Draws as a layer of its own: a root, or a nested canvas that overrides sorting.
    bool IsLayer() const;

    int DrawOrder() const override { return kDrawOrderBase + mSortingOrder; }
    void BuildDrawList(DrawList& out) override;

    static void DefineType(TypeBuilder<Canvas>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int mSortingOrder = 0;
    bool mOverrideSorting = false;
    bool mRegistered = false;
};

}  // namespace lg
