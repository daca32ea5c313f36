#pragma once
// The layout pass of every frame: each shown rectangle is brought in line
// with its anchors and the layout controllers (grids, scroll views) place
// their children, canvas by canvas, parents before children.
//
// Where a rectangle lands follows only from the rectangles' anchors, pivots
// and sizes, the canvases' layering, the tree with its activation and
// enabling, and the window's size. While none of these changed since the
// last pass, no rectangle can have moved, and the pass only notes where each
// one stands now (a tween or code may have moved it), exactly as a full pass
// would. Layout controllers overwrite their children on every pass, so a
// pass that met one runs in full again the next time.

#include <cstdint>
#include <vector>

#include "Engine/Core/Math.h"

namespace lg {

class Canvas;
class RectTransform;
class SceneObject;

class UILayout {
public:
    /// Lays out the canvases in this order, in full unless the last pass still holds.
    template <typename Canvases>
    void Update(Canvases&& canvases) {
        if (Holds()) return KeepPlaces();
        Run(canvases());
    }
    /// Lays out every canvas in full.
    void Run(const std::vector<Canvas*>& canvases);
    /// Whether nothing the last pass read changed and it met no layout controller.
    bool Holds() const;

    /// Counts a change to anything a rectangle's place follows from;
    /// rectangles and canvases call it when their own values change.
    static void NoteEdit() { ++sEdits; }

private:
    struct Stamp {
        uint64_t tree = 0;   // SceneObject::RunnableVersion
        uint64_t edits = 0;  // NoteEdit
        Vec2 canvas{};       // the size of a root canvas
        bool operator==(const Stamp&) const = default;
    };
    static Stamp Now();
    void Visit(SceneObject& o, bool layerRoot);
    /// What a full pass does to a rectangle whose reference point stayed.
    void KeepPlaces();

    static inline uint64_t sEdits = 0;
    std::vector<RectTransform*> mPlaced;  // valid while the tree part of the stamp holds
    Stamp mStamp;
    bool mHeld = false;    // a pass ran and may be kept
    bool mAlways = false;  // the last pass cannot be kept (a controller, a rectangle that never settles)
};

}  // namespace lg
