/*
 * Breaks a text into lines and single-face runs, measures them with the fonts that will draw them,
 * and caches the result. On a cache miss the text is split into paragraphs, each code point is
 * given a face, and the paragraph is wrapped. Line starts are then shifted from paragraph to
 * whole-text positions, and heights are taken from the faces used. Building holds the font
 * library's lock throughout, while the cache has a mutex of its own, held just around access to
 * the map.
 */
#include "Engine/Text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>

#include "Engine/Text/TextLanguage.h"
#include "Engine/Text/Utf8.h"

namespace lg {
namespace {

constexpr size_t kMaxCachedLayouts = 1024;

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0; }

/// Lines may break before and after these (ideographs, kana, hangul, full-width forms).
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Picks faces and measures for one paragraph at a time. Assign must run before Line or Width, and
// the paragraph must outlive those calls, since just a pointer to it is kept. The font library's
// lock has to be held while a builder is in use.
class Builder {
public:
    /// The chain's fonts are opened as a text needs them: Latin text never
    /// opens the CJK collection it falls back to (some 4 ms at the first text).
    Builder(std::vector<FontFace> chain, bool bold, int px)
        : mChain(std::move(chain)), mFonts(mChain.size()), mTried(mChain.size()), mBold(bold), mPx(px) {}

    /// The chain's font `i` (null when its file cannot be opened).
    TTF_Font* Font(size_t i) const {
        if (!mTried[i]) {
            mTried[i] = true;
            mFonts[i] = FontLibrary::Instance().Get(mChain[i], mBold, mPx);
        }
        return mFonts[i];
    }

    int FirstFont() const {
        for (size_t i = 0; i < mChain.size(); ++i)
            if (Font(i)) return int(i);
        return -1;
    }

    /// The chain index that draws `c`; spaces and controls follow the text around them (-1).
    int FaceOf(char32_t c) const {
        if (IsSpace(c) || c < 0x20) return -1;
        for (size_t i = 0; i < mChain.size(); ++i)
            if (TTF_Font* font = Font(i); font && TTF_GlyphIsProvided32(font, uint32_t(c))) return int(i);
        // No face has the glyph: the first font that opens takes it, so the run still has a font
        // to be measured with.
        return FirstFont();
    }

    void Assign(const std::u32string& text) {
        mFaces.resize(text.size());
        for (size_t i = 0; i < text.size(); ++i) mFaces[i] = FaceOf(text[i]);
        // Spaces take the face before them; leading ones the face after them.
        int prev = -1;
        // With Latin at 0 and Chinese at 1, " a 中" starts as -1, 0, -1, 1; this pass gives -1, 0,
        // 0, 1 and the backward one 0, 0, 0, 1.
        for (int& f : mFaces) {
            if (f >= 0) prev = f;
            else f = prev;
        }
        // A paragraph of spaces alone has no neighbour to copy, so it takes the first font that
        // opens.
        int next = FirstFont();
        for (size_t i = mFaces.size(); i-- > 0;) {
            if (mFaces[i] >= 0) next = mFaces[i];
            else mFaces[i] = next;
        }
        mText = &text;
    }

    TextLine Line(size_t from, size_t to) const {
        TextLine line;
        size_t i = from;
        while (i < to) {
            size_t j = i;
            while (j < to && mFaces[j] == mFaces[i]) ++j;
            TextRun run;
            run.face = mChain[size_t(mFaces[i])];
            run.utf8 = utf8::Encode(std::u32string_view(*mText).substr(i, j - i));
            int w = 0, h = 0;
            if (TTF_SizeUTF8(Font(size_t(mFaces[i])), run.utf8.c_str(), &w, &h) != 0) w = 0;
            run.x = line.width;
            run.width = float(w);
            line.width += run.width;
            line.runs.push_back(std::move(run));
            i = j;
        }
        return line;
    }
    float Width(size_t from, size_t to) const { return Line(from, to).width; }

private:
    std::vector<FontFace> mChain;
    mutable std::vector<TTF_Font*> mFonts;
    mutable std::vector<bool> mTried;
    bool mBold;
    int mPx;
    std::vector<int> mFaces;
    const std::u32string* mText = nullptr;
};

struct Break {
    size_t end;    // the line's content ends here
    size_t start;  // the next line starts here
};

/// Lines of one paragraph; each records where it starts in the paragraph.
void WrapParagraph(const std::u32string& p, const Builder& b, float wrap, std::vector<TextLine>& out) {
    auto emit = [&](size_t from, size_t to) {
        out.push_back(b.Line(from, to));
        out.back().first = from;
    };
    if (wrap <= 0) {
        emit(0, p.size());
        return;
    }
    // Places where a line may end. "ab 中文" gives {2,3} for the space, {4,4} twice between the
    // ideographs and {5,5} for the end; the repeat does no harm, as it measures the same.
    std::vector<Break> breaks;
    for (size_t i = 0; i < p.size();) {
        if (IsSpace(p[i])) {
            size_t j = i;
            while (j < p.size() && IsSpace(p[j])) ++j;
            breaks.push_back({i, j});
            i = j;
            continue;
        }
        if (IsCjk(p[i]) && i > 0 && !IsSpace(p[i - 1])) breaks.push_back({i, i});
        if (IsCjk(p[i]) && i + 1 < p.size() && !IsSpace(p[i + 1])) breaks.push_back({i + 1, i + 1});
        ++i;
    }
    breaks.push_back({p.size(), p.size()});

    size_t lineStart = 0;
    std::optional<Break> good;
    for (size_t k = 0; k < breaks.size();) {
        Break o = breaks[k];
        if (o.end < lineStart) {
            ++k;
            continue;
        }
        float w = b.Width(lineStart, o.end);
        if (w <= wrap) {
            good = o;
            ++k;
            continue;
        }
        if (good) {
            emit(lineStart, good->end);
            lineStart = good->start;
            // With no fitting break left, the retry either fits or goes on to the split below, so
            // the loop cannot spin on one break.
            good.reset();
            continue;  // the same break again, on the new line
        }
        // One word wider than the line: break it between letters.
        size_t from = lineStart;
        // At 8 pixels a letter and a wrap of 20, "abcd" emits "ab" and leaves "cd" to open the
        // next line. The c - 1 > from test keeps at least one letter on a line, even one wider
        // than the wrap.
        for (size_t c = lineStart + 1; c <= o.end; ++c) {
            if (c - 1 > from && b.Width(from, c) > wrap) {
                emit(from, c - 1);
                from = c - 1;
            }
        }
        lineStart = from;
        // The tail stays pending so that following words can join it.
        good = Break{o.end, o.start};
        ++k;
    }
    emit(lineStart, good ? good->end : p.size());
}

using Key = std::tuple<std::string, int, bool, std::string, int>;

std::mutex& CacheMutex() {
    static std::mutex m;
    return m;
}
std::map<Key, std::shared_ptr<const TextLayout>>& Cache() {
    static std::map<Key, std::shared_ptr<const TextLayout>> cache;
    return cache;
}

std::shared_ptr<TextLayout> Build(const std::u32string& text, int px, bool bold, const std::string& language,
                                  float wrap) {
    auto layout = std::make_shared<TextLayout>();
    layout->pixelSize = px;
    layout->bold = bold;
    FontLibrary& library = FontLibrary::Instance();
    auto lock = library.Lock();
    std::vector<FontFace> chain = FontLibrary::Chain(language);
    Builder builder(chain, bold, px);
    if (builder.FirstFont() < 0) return layout;
    layout->ok = true;

    size_t from = 0;
    // Runs one past the end so that the last paragraph, or an empty text, gets its line too. In
    // "ab\r\ncd" the paragraphs start at 0 and 4, the \r is left out of the runs, and the counts
    // below come out as 4 and 2.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n') continue;
        size_t to = (i > from && text[i - 1] == '\r') ? i - 1 : i;
        std::u32string paragraph = text.substr(from, to - from);
        builder.Assign(paragraph);
        size_t firstLine = layout->lines.size();
        WrapParagraph(paragraph, builder, wrap, layout->lines);
        for (size_t l = firstLine; l < layout->lines.size(); ++l) layout->lines[l].first += from;
        from = i + 1;
    }
    // A line takes everything up to the next one, so spaces at a wrap and
    // line breaks count with the line before them.
    for (size_t l = 0; l < layout->lines.size(); ++l) {
        size_t next = l + 1 < layout->lines.size() ? layout->lines[l + 1].first : text.size();
        layout->lines[l].count = next - layout->lines[l].first;
    }

    std::vector<FontFace> used = layout->Faces();
    // Text with no runs still needs a line height, so it borrows the first font that opens.
    if (used.empty()) used.push_back(chain[size_t(builder.FirstFont())]);
    for (FontFace f : used) {
        TTF_Font* font = builder.Font(size_t(std::find(chain.begin(), chain.end(), f) - chain.begin()));
        layout->lineHeight = std::max(layout->lineHeight, float(TTF_FontLineSkip(font)));
        layout->ascent = std::max(layout->ascent, float(TTF_FontAscent(font)));
    }
    float widest = 0;
    for (const TextLine& l : layout->lines) widest = std::max(widest, l.width);
    layout->size = {widest, layout->lineHeight * float(layout->lines.size())};
    return layout;
}

}  // namespace

std::vector<FontFace> TextLayout::Faces() const {
    std::vector<FontFace> faces;
    for (const TextLine& l : lines)
        for (const TextRun& r : l.runs)
            if (std::find(faces.begin(), faces.end(), r.face) == faces.end()) faces.push_back(r.face);
    return faces;
}

int TextLayouts::PixelSize(float size) { return std::clamp(int(std::lround(size)), 1, 1024); }

std::shared_ptr<const TextLayout> TextLayouts::Get(const TextStyle& style, std::string_view utf8Text,
                                                   float wrapWidth) {
    int px = PixelSize(style.size);
    std::string language = TextLanguage::Resolve(style.language);
    // Widths are whole pixels, so a wrap width is too.
    int wrap = wrapWidth > 0 ? std::max(1, int(std::floor(wrapWidth + 1e-3f))) : 0;
    // In the wrap above, 99.9995 becomes 100, and 0.4 becomes 1 because 0 would turn wrapping off.
    Key key{std::string(utf8Text), px, style.bold, language, wrap};
    {
        std::lock_guard lock(CacheMutex());
        if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    }
    // Built with the cache unlocked, so two threads may lay out the same text at once; emplace
    // keeps the entry that came first, and each caller gets the layout it built.
    std::shared_ptr<const TextLayout> layout = Build(utf8::Decode(utf8Text), px, style.bold, language, float(wrap));
    std::lock_guard lock(CacheMutex());
    // A full cache is dropped whole; layouts still held by callers live on through their shared
    // pointers.
    if (Cache().size() >= kMaxCachedLayouts) Cache().clear();
    Cache().emplace(std::move(key), layout);
    return layout;
}

// Has to follow a change of font files, since FontLibrary::SetFiles leaves cached layouts alone.
void TextLayouts::ClearCache() {
    TextMetrics::Changed();
    std::lock_guard lock(CacheMutex());
    Cache().clear();
}

}  // namespace lg
