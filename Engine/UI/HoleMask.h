#pragma once
// A cover over its rectangle with a hole cut where another rectangle lies
// (a tutorial's highlighted control). The covered area is drawn and catches
// every touch; inside the hole nothing is drawn and touches reach whatever
// lies beneath.

#include <string>

#include "Engine/Core/Handle.h"
#include "Engine/UI/Graphic.h"

namespace lg {

class HoleMask : public Graphic {
public:
    RectTransform* Hole() const { return mHole.Get(); }
    void SetHole(RectTransform* hole) { mHole = hole; }
    const std::string& Sprite() const { return mSprite; }

    /// The hole in this object's local space, clipped to the cover; empty without a hole.
    Rect HoleRect() const;
    bool HitLocal(Vec2 local) const override;
    void Draw(const UIDrawContext& ctx) override;

    static void DefineType(TypeBuilder<HoleMask>& t);

private:
    Handle<RectTransform> mHole;
    std::string mSprite;
};

}  // namespace lg
