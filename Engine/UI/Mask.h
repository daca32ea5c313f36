#pragma once
// Clips the object's subtree to its rectangle, for drawing and for touches:
// a child outside the mask is neither seen nor hit. `showGraphic` off
// hides the graphic on the mask's own object while it still clips.

#include "Engine/Core/Component.h"

namespace lg {

template <typename T>
class TypeBuilder;

class Mask : public Component {
public:
    bool ShowGraphic() const { return mShowGraphic; }
    void SetShowGraphic(bool on) { mShowGraphic = on; }

    static void DefineType(TypeBuilder<Mask>& t);

private:
    bool mShowGraphic = true;
};

}  // namespace lg
