#pragma once
// Stacks the active children from the top down, each at its own height and
// at the full width inside the padding, with `spacing` between them. A
// child that lays out its own length (a grid with `fitToCells`) is asked
// first, so the stack follows it in the same pass. With `fitToChildren`
// the stack's own height becomes the children's plus the padding, as a
// scroll view's content needs. A hidden child leaves no gap.

#include "Engine/Core/Component.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/PointerTarget.h"

namespace lg {

template <typename T>
class TypeBuilder;

class VerticalLayout : public Component, public LayoutController {
public:
    float Spacing() const { return mSpacing; }
    void SetSpacing(float s) { mSpacing = s; }
    bool FitToChildren() const { return mFitToChildren; }
    void SetFitToChildren(bool on) { mFitToChildren = on; }
    void SetPadding(Padding p) { mPadding = p; }

    void ApplyLayout() override;

    static void DefineType(TypeBuilder<VerticalLayout>& t);

private:
    float mSpacing = 0;
    Padding mPadding;
    bool mFitToChildren = false;
};

}  // namespace lg
