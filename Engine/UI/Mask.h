#pragma once
// Clips the object's subtree to its rectangle, for drawing and for touches:
// a child outside the mask is neither seen nor hit. `showMaskGraphic` off
// hides the graphic on the mask's own object while it still clips.

#include "Engine/Core/Component.h"

namespace lg {

template <typename T>
class TypeBuilder;

class Mask : public Component {
public:
    bool ShowMaskGraphic() const { return mShowMaskGraphic; }
    void SetShowMaskGraphic(bool on) { mShowMaskGraphic = on; }

    static void DefineType(TypeBuilder<Mask>& t);

private:
    bool mShowMaskGraphic = true;
};

}  // namespace lg
