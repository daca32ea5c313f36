/*
 * Draws a string in its rectangle, at the font size or, with best fit, at a size found by
 * measuring. Draw() asks FittedSize() each time, which keeps its last result until something it
 * depends on changes. Texts with a key share one localiser and look their key up in SetKey(), on
 * enabling and in RefreshLocalized().
 */
#include "Engine/UI/Text.h"

#include "Engine/Template/Register.h"
#include "Engine/Text/TextLanguage.h"
#include "Engine/UI/RectTransform.h"

namespace lg {
namespace {
Text::Localizer& InstalledLocalizer() {
    static Text::Localizer localizer;
    return localizer;
}
}  // namespace

// Texts already enabled are not refreshed by this; they keep their string until their next lookup.
void Text::SetLocalizer(Localizer localizer) { InstalledLocalizer() = std::move(localizer); }

void Text::SetKey(std::string key) {
    mKey = std::move(key);
    RefreshLocalized();
}

void Text::RefreshLocalized() {
    // Without a key or a localiser the current text stays. With both, each lookup replaces what
    // SetText() put there.
    if (!mKey.empty() && InstalledLocalizer()) mText = InstalledLocalizer()(mKey);
}

void Text::OnEnable() { RefreshLocalized(); }

void Text::SetBestFitRange(float minSize, float maxSize) {
    mMinSize = minSize;
    mMaxSize = maxSize;
}

TextStyle Text::StyleAt(float size) const {
    TextStyle s;
    s.size = size;
    s.color = mColor;
    s.align = mAlignment;
    s.bold = mBold;
    s.wrap = mWrap;
    s.language = mLanguage;
    return s;
}

Vec2 Text::Measure(float size) const {
    RectTransform* rt = GetRect();
    // A width of 0 measures without a wrapping limit.
    float wrapWidth = (mWrap && rt) ? rt->Size().x : 0.0f;
    return TextMetrics::Measure(StyleAt(size), mText, wrapWidth);
}

float Text::FittedSize() const {
    if (!mBestFit) return mFontSize;
    RectTransform* rt = GetRect();
    if (!rt || mText.empty()) return mMaxSize;
    Vec2 box = rt->Size();
    // Drawn every frame, measured again only when something it follows changed.
    FitMemo key{mText, box, mMinSize, mMaxSize, StyleAt(mMaxSize), TextLanguage::Resolve(mLanguage), mWrap,
                TextMetrics::Version()};
    // The key holds the resolved language besides the style, because an empty mLanguage stays
    // empty when the current language changes, yet the fit must then be measured again.
    if (mFit && mFit->first == key) return mFit->second;
    // Absorbs rounding, so a text exactly as wide as the box still fits.
    constexpr float kSlack = 1e-3f;
    // Whole sizes from the largest down; the smallest stays when none fits.
    float fitted = mMinSize;
    // With a range of 10 to 40.5 this tries 40, 39 and so on down to 11. The size 10 is never
    // measured, only used when the others fail; a minimum at or above the maximum skips the loop
    // and is the result.
    for (float size = std::floor(mMaxSize); size > mMinSize; size -= 1.0f) {
        Vec2 m = Measure(size);
        if (m.x <= box.x + kSlack && m.y <= box.y + kSlack) {
            fitted = size;
            break;
        }
    }
    mFit.emplace(std::move(key), fitted);
    return fitted;
}

// Passes 0 instead of the rectangle's width, so the result is for one line even when wrapping is
// on.
float Text::PreferredWidth() const { return TextMetrics::Measure(StyleAt(mFontSize), mText, 0).x; }

float Text::PreferredHeight() const { return Measure(mFontSize).y; }

void Text::Draw(const UIDrawContext& ctx) {
    RectTransform* rt = GetRect();
    if (!rt || mText.empty()) return;
    Vec2 pivot;
    Rect box = ctx.PixelRectUnrotated(rt->LocalRect(), pivot);
    // The fit is found in design units and only then turned into pixels by the vertical scale: 20
    // at a scale of 1.5 is drawn at 30.
    TextStyle style = StyleAt(FittedSize() * ctx.PixelScale().y);
    // Replaces the plain colour from StyleAt() with the draw colour, tinted by the context.
    style.color = ctx.Tint(DrawColor());
    ctx.out.AddText(mText, box, style);
}

LG_REGISTER_ENUM(TextAlign, {{"UpperLeft", TextAlign::UpperLeft},
                             {"UpperCenter", TextAlign::UpperCenter},
                             {"UpperRight", TextAlign::UpperRight},
                             {"MiddleLeft", TextAlign::MiddleLeft},
                             {"MiddleCenter", TextAlign::MiddleCenter},
                             {"MiddleRight", TextAlign::MiddleRight},
                             {"LowerLeft", TextAlign::LowerLeft},
                             {"LowerCenter", TextAlign::LowerCenter},
                             {"LowerRight", TextAlign::LowerRight}});

void Text::DefineType(TypeBuilder<Text>& t) {
    t.Base<Graphic>();
    t.Field("text", &Text::mText);
    t.Field("key", &Text::mKey);
    t.Field("fontSize", &Text::mFontSize);
    t.Field("alignment", &Text::mAlignment);
    t.Field("bestFit", &Text::mBestFit);
    t.Field("minSize", &Text::mMinSize);
    t.Field("maxSize", &Text::mMaxSize);
    t.Field("wrap", &Text::mWrap);
    t.Field("bold", &Text::mBold);
    t.Field("language", &Text::mLanguage);
}

LG_REGISTER_COMPONENT(Text) { Text::DefineType(t); }

}  // namespace lg
