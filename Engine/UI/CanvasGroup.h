#pragma once
// Fades a whole subtree and switches its pointer handling: `alpha` multiplies
// down the tree, `interactable` off keeps every control below from reacting,
// `blocksPointer` off lets every touch through to what lies beneath.

#include <cstdint>

#include "Engine/Core/Component.h"

namespace lg {

template <typename T>
class TypeBuilder;

class CanvasGroup : public Component {
public:
    float Alpha() const { return mAlpha; }
    void SetAlpha(float a) { mAlpha = a; }
    bool Interactable() const { return mInteractable; }
    void SetInteractable(bool on);
    bool BlocksPointer() const { return mBlocksPointer; }
    void SetBlocksPointer(bool on) { mBlocksPointer = on; }

    /// Whether the groups at and above `object` let its controls react.
    static bool AllowsInteraction(const SceneObject& object);
    /// Grows whenever a group's interactable switch changes, anywhere; with
    /// the tree's version it tells when AllowsInteraction may answer anew.
    static uint64_t InteractionVersion() { return sInteractionVersion; }

    static void DefineType(TypeBuilder<CanvasGroup>& t);

private:
    float mAlpha = 1.0f;
    bool mInteractable = true;
    bool mBlocksPointer = true;
    static inline uint64_t sInteractionVersion = 0;
};

}  // namespace lg
