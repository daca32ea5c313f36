#pragma once
// A text in its rectangle. The size is in design units; with best fit the
// text shrinks from `maxSize` down to `minSize` until it fits the rectangle
// (measured by TextMetrics). The text is set from code, or from a
// localisation key through the localiser the localisation module installs.

#include <functional>
#include <optional>
#include <string>

#include "Engine/Text/TextStyle.h"
#include "Engine/UI/Graphic.h"

namespace lg {

class Text : public Graphic {
public:
    using Localizer = std::function<std::string(const std::string& key)>;
    /// The lookup used for texts with a key; empty until localisation starts.
    static void SetLocalizer(Localizer localizer);

    Text() { mCatchesPointer = false; }

    const std::string& GetText() const { return mText; }
    void SetText(std::string text) { mText = std::move(text); }
    const std::string& Key() const { return mKey; }
    /// Sets the key and, with a localiser, the text.
    void SetKey(std::string key);
    /// Looks the key up again (after a language change).
    void RefreshLocalized();

    float FontSize() const { return mFontSize; }
    void SetFontSize(float size) { mFontSize = size; }
    TextAlign Alignment() const { return mAlignment; }
    void SetAlignment(TextAlign a) { mAlignment = a; }
    bool BestFit() const { return mBestFit; }
    void SetBestFit(bool on) { mBestFit = on; }
    float MinSize() const { return mMinSize; }
    float MaxSize() const { return mMaxSize; }
    void SetBestFitRange(float minSize, float maxSize);
    bool Wrap() const { return mWrap; }
    void SetWrap(bool on) { mWrap = on; }
    bool Bold() const { return mBold; }
    void SetBold(bool on) { mBold = on; }
    /// The language this text is drawn in ("zh", "ja", ...); empty: the current one.
    const std::string& Language() const { return mLanguage; }
    void SetLanguage(std::string language) { mLanguage = std::move(language); }

    /// The style at a size in design units.
    TextStyle StyleAt(float size) const;
    /// The size the text is drawn at: the font size, or the best fit.
    virtual float FittedSize() const;
    /// The size of the text in design units at `size`, wrapped at the width when wrapping.
    Vec2 Measure(float size) const;
    /// The width the text takes on one line at the font size.
    float PreferredWidth() const;
    float PreferredHeight() const;

    void Draw(const UIDrawContext& ctx) override;

    static void DefineType(TypeBuilder<Text>& t);

protected:
    void OnEnable() override;

    std::string mText;
    std::string mKey;
    float mFontSize = 32;
    TextAlign mAlignment = TextAlign::MiddleCenter;
    bool mBestFit = false;
    float mMinSize = 10;
    float mMaxSize = 40;
    bool mWrap = false;
    bool mBold = false;
    std::string mLanguage;

private:
    /// What the best fit last measured for, and the size it found.
    struct FitMemo {
        std::string text;
        Vec2 box;
        float minSize = 0, maxSize = 0;
        TextStyle style;
        std::string language;
        bool wrap = false;
        uint64_t metrics = 0;
        bool operator==(const FitMemo&) const = default;
    };
    mutable std::optional<std::pair<FitMemo, float>> mFit;
};

}  // namespace lg
