#pragma once
// A text placed in the world: drawn by the world layer through the main
// camera, at its object's position, as large as `size` world units per line
// (times the object's scale), and anchored there by `anchor` (MiddleCenter:
// centred on the object; UpperLeft: the text's top-left corner at the
// object). Counters and labels that belong to the scene rather than to a
// screen use it. The text stays upright; the object's rotation is ignored.

#include <string>

#include "Engine/Render/WorldRenderer.h"
#include "Engine/Text/TextStyle.h"

namespace lg {

class TextMesh : public WorldRenderer {
public:
    const std::string& GetText() const { return mText; }
    void SetText(std::string text) { mText = std::move(text); }
    float Size() const { return mSize; }
    void SetSize(float worldUnits) { mSize = worldUnits; }
    Color GetColor() const { return mColor; }
    void SetColor(Color c) { mColor = c; }
    TextAlign Anchor() const { return mAnchor; }
    void SetAnchor(TextAlign a) { mAnchor = a; }
    void SetBold(bool on) { mBold = on; }
    /// "zh", "ja", "ko", "en"; empty: the current language.
    void SetLanguage(std::string language) { mLanguage = std::move(language); }

    /// The style the text is drawn with in `view` (its pixel size and colour).
    TextStyle StyleIn(const RenderView& view) const;
    void Draw(const RenderView& view, DrawList& out) override;

    std::string mText;
    float mSize = 0.5f;
    Color mColor;
    TextAlign mAnchor = TextAlign::MiddleCenter;
    bool mBold = false;
    std::string mLanguage;
};

}  // namespace lg
