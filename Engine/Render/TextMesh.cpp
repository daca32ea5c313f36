#include "Engine/Render/TextMesh.h"

#include <cmath>

#include "Engine/Core/Transform.h"
#include "Engine/Template/Register.h"

namespace lg {
namespace {
// Below this a text is not legible; drawing it would only fill the cache.
constexpr float kMinPixelSize = 1.0f;
}  // namespace

LG_REGISTER_COMPONENT(TextMesh) {
    t.Base<WorldRenderer>();
    t.Field("text", &TextMesh::mText);
    t.Field("size", &TextMesh::mSize);
    t.Field("color", &TextMesh::mColor);
    t.Field("anchor", &TextMesh::mAnchor);
    t.Field("bold", &TextMesh::mBold);
    t.Field("language", &TextMesh::mLanguage);
}

TextStyle TextMesh::StyleIn(const RenderView& view) const {
    TextStyle style;
    style.size = mSize * std::fabs(GetTransform().LossyScale().y) * view.pixelsPerUnit;
    style.color = mColor;
    style.align = mAnchor;
    style.bold = mBold;
    style.language = mLanguage;
    return style;
}

void TextMesh::Draw(const RenderView& view, DrawList& out) {
    if (mText.empty() || mColor.a <= 0) return;
    TextStyle style = StyleIn(view);
    if (!(style.size >= kMinPixelSize)) return;
    // A box of no size at the anchor: the alignment then places the text's
    // corner, edge or centre on the object.
    Vec2 at = view.worldToPixels.Apply(GetTransform().Position());
    out.AddText(mText, Rect{at.x, at.y, 0, 0}, style);
}

}  // namespace lg
