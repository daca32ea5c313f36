/*
 * Finds the font size at which a text fits its rectangle and draws it there. Draw and the read
 * methods all go through UseFitSettings, which compares the current inputs with those of the last
 * layout and measures again only on a difference. The result is kept in mutable members, so const
 * readers can refresh it.
 */
#include "Game/UI/Widgets/ShrinkText.h"

#include <cmath>

#include "Engine/Template/Register.h"
#include "Engine/Text/TextLines.h"
#include "Engine/Text/Utf8.h"
#include "Engine/UI/RectTransform.h"

namespace lg {
namespace {

// Tolerance for float rounding, so a line that exactly fills the box still counts as inside.
constexpr float kSlack = 1e-3f;

bool IsBlank(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0x3000 || c == 0xA0; }

}  // namespace

ShrinkText::Fit ShrinkText::LayOutAt(float size, Vec2 box) const {
    float wrapWidth = mWrap ? box.x : 0.0f;
    TextLineInfo info = TextLines::Of(StyleAt(size), mText, wrapWidth);
    Fit fit;
    fit.size = size;
    fit.lines = int(info.lines.size());
    fit.length = int(info.codePoints);
    // A line shows when it lies inside the rectangle: below the top by whole
    // lines, and within the width when the text does not wrap.
    for (size_t l = 0; l < info.lines.size(); ++l) {
        // With a line height of 20 and a box 50 high, two lines fit and the third would need 60.
        // Later lines lie lower still, so the loop ends.
        if (float(l + 1) * info.lineHeight > box.y + kSlack) break;
        const TextLineSpan& span = info.lines[l];
        // Skips only this line, since a later one may be narrower.
        if (!mWrap && span.width > box.x + kSlack) continue;
        fit.visible += int(span.count);
    }
    bool anyGlyph = false;
    for (char32_t c : utf8::Decode(mText))
        if (!IsBlank(c)) {
            anyGlyph = true;
            break;
        }
    fit.glyphs = info.fonts && anyGlyph;
    return fit;
}

const ShrinkText::Fit& ShrinkText::UseFitSettings() const {
    RectTransform* rt = GetRect();
    Inputs in{mText, rt ? rt->Size() : Vec2{}, mFontSize, mMinSize, mMaxSize, mBestFit, mWrap, mBold, mLanguage};
    // Text, box, style settings and language all take part in the comparison; a new property that
    // affects layout must be added to Inputs or the old fit stays.
    if (mHasLayout && in == mLaidOut) return mFit;
    if (!mBestFit) {
        mFit = LayOutAt(mFontSize, in.box);
    } else {
        bool fitted = false;
        // With limits 20.5 and 11.2 the sizes tried are 20 down to 12; if none fits, the fallback
        // below uses 11.2 itself.
        for (float size = std::floor(mMaxSize); size >= std::ceil(mMinSize) && size >= 1.0f; size -= 1.0f) {
            Fit fit = LayOutAt(size, in.box);
            // An empty text passes at the first size tried, as 0 equals 0.
            if (fit.visible == fit.length) {
                mFit = fit;
                fitted = true;
                break;
            }
        }
        if (!fitted) mFit = LayOutAt(mMinSize, in.box);
    }
    mLaidOut = std::move(in);
    mHasLayout = true;
    // A text without glyphs keeps the previous line count.
    if (mFit.glyphs) mVisibleLines = mFit.lines;
    return mFit;
}

int ShrinkText::VisibleLines() const {
    UseFitSettings();
    return mVisibleLines;
}

float ShrinkText::FittedSize() const { return UseFitSettings().size; }
int ShrinkText::VisibleCharacters() const { return UseFitSettings().visible; }
int ShrinkText::CharacterCount() const { return UseFitSettings().length; }
bool ShrinkText::HasGlyphs() const { return UseFitSettings().glyphs; }

void ShrinkText::Draw(const UIDrawContext& ctx) {
    const Fit& fit = UseFitSettings();
    RectTransform* rt = GetRect();
    if (!fit.glyphs || !rt) return;
    Vec2 pivot;
    Rect box = ctx.PixelRectUnrotated(rt->LocalRect(), pivot);
    // The box on whole pixels, so glyph edges stay crisp wherever the rectangle sits.
    box.x = std::round(box.x);
    box.y = std::round(box.y);
    // Fitting is done in local units and only the result is scaled to pixels, so the chosen size
    // does not depend on the screen scale.
    TextStyle style = StyleAt(fit.size * ctx.PixelScale().y);
    style.color = ctx.Tint(DrawColor());
    ctx.out.AddText(mText, box, style);
}

void ShrinkText::DefineType(TypeBuilder<ShrinkText>& t) { t.Base<Text>(); }

LG_REGISTER_COMPONENT(ShrinkText) { ShrinkText::DefineType(t); }

}  // namespace lg
