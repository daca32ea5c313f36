/*
 * Stacks the active children that have a RectTransform from the top down, sets each to the padded
 * width, and can then fit the parent's height to the stack.
 */
#include "Engine/UI/VerticalLayout.h"

#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIWalk.h"

namespace lg {

void VerticalLayout::ApplyLayout() {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    const float width = rt->Size().x - mPadding.left - mPadding.right;
    float top = mPadding.top;
    bool first = true;
    for (size_t i = 0; i < Owner().ChildCount(); ++i) {
        SceneObject* c = Owner().Child(i);
        if (!c->IsAlive() || !c->ActiveSelf()) continue;
        auto* crt = c->GetComponent<RectTransform>();
        if (!crt) continue;
        crt->SetAnchors({0, 1}, {0, 1});
        crt->SetSizeDelta({width, crt->SizeDelta().y});
        UIWalk::ApplyLayouts(*c);  // a grid that fits its cells takes its height now
        const Vec2 size = crt->Size();
        if (!first) top += mSpacing;
        first = false;
        const Vec2 pivot = crt->Pivot();
        // Positions are measured down from the parent's top-left corner to the pivot: with top 10,
        // height 40 and pivot y 0.5, y is -(10 + 20) = -30.
        crt->SetAnchoredPosition({mPadding.left + pivot.x * size.x, -(top + (1 - pivot.y) * size.y)});
        top += size.y;
    }
    // Two children 40 high with spacing 5 and paddings of 10 give 10 + 40 + 5 + 40 + 10 = 105.
    if (mFitToChildren) {
        const Vec2 fitted{rt->Size().x, top + mPadding.bottom};
        if (fitted != rt->Size()) rt->SetSize(fitted);
    }
}

void VerticalLayout::DefineType(TypeBuilder<VerticalLayout>& t) {
    t.Field("spacing", &VerticalLayout::mSpacing);
    t.Field("padding", &VerticalLayout::mPadding);
    t.Field("fitToChildren", &VerticalLayout::mFitToChildren);
}

LG_REGISTER_COMPONENT(VerticalLayout) { VerticalLayout::DefineType(t); }

}  // namespace lg
