/*
 * Opens font faces on demand and keeps them open, keyed by face and weight, until the files are
 * replaced or the library is destroyed. A request first starts SDL_ttf if that was not tried yet,
 * then reuses an open font by changing its size, and otherwise maps the file and opens the face
 * from memory. The mutex is recursive, so a caller that already holds the lock can ask for a font.
 */
#include "Engine/Text/FontLibrary.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "Engine/Core/Log.h"

namespace lg {
namespace {

long CollectionIndex(FontFace face) {
    switch (face) {
        case FontFace::Japanese: return 0;
        case FontFace::Korean: return 1;
        case FontFace::SimplifiedChinese: return 2;
        case FontFace::TraditionalChinese: return 3;
        default: return 0;
    }
}

}  // namespace

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

// Fonts have to be closed before TTF_Quit, which is called only if the start succeeded.
FontLibrary::~FontLibrary() {
    CloseAll();
    if (mInitOk) TTF_Quit();
}

void FontLibrary::CloseAll() {
    for (auto& [key, open] : mFonts) TTF_CloseFont(open.font);
    mFonts.clear();
    mMapped.clear();  // after the fonts that read them
}

// Font pointers handed out earlier dangle after this. Forgetting the reported failures lets a path
// that failed be tried again.
void FontLibrary::SetFiles(FontFiles files) {
    std::lock_guard lock(mMutex);
    CloseAll();
    mReported.clear();
    mFiles = std::move(files);
}

const char* FontLibrary::Name(FontFace face) {
    switch (face) {
        case FontFace::Latin: return "Latin";
        case FontFace::Japanese: return "Japanese";
        case FontFace::Korean: return "Korean";
        case FontFace::SimplifiedChinese: return "Simplified Chinese";
        case FontFace::TraditionalChinese: return "Traditional Chinese";
    }
    return "?";
}

std::vector<FontFace> FontLibrary::Chain(const std::string& language) {
    std::string lang;
    for (char c : language) lang.push_back(char(std::tolower(static_cast<unsigned char>(c))));
    std::replace(lang.begin(), lang.end(), '_', '-');
    auto starts = [&](const char* prefix) { return lang.rfind(prefix, 0) == 0; };
    FontFace cjk = FontFace::SimplifiedChinese;
    bool isCjk = true;
    // Regions are tested before the general "zh-" prefix, which would catch them too: "zh_TW"
    // becomes "zh-tw" and gets Traditional, "zh-CN" gets Simplified.
    if (lang == "zh-tw" || lang == "zh-hk" || lang == "zh-mo" || starts("zh-hant")) cjk = FontFace::TraditionalChinese;
    else if (lang == "zh" || starts("zh-")) cjk = FontFace::SimplifiedChinese;
    else if (lang == "ja" || starts("ja-")) cjk = FontFace::Japanese;
    else if (lang == "ko" || starts("ko-")) cjk = FontFace::Korean;
    else isCjk = false;
    // The CJK faces carry Latin letters too, so a CJK text stays in one face.
    if (isCjk) return {cjk, FontFace::Latin};
    return {FontFace::Latin, FontFace::SimplifiedChinese};
}

TTF_Font* FontLibrary::Get(FontFace face, bool bold, int pixelSize) {
    std::lock_guard lock(mMutex);
    pixelSize = std::clamp(pixelSize, 1, 1024);
    // SDL_ttf gets one try: a failed start is logged once, and later calls return null.
    if (!mInitTried) {
        mInitTried = true;
        mInitOk = TTF_Init() == 0;
        if (!mInitOk) Log::Error("Text cannot be drawn: SDL_ttf did not start: {}", TTF_GetError());
    }
    if (!mInitOk) return nullptr;
    auto key = std::make_pair(face, bold);
    if (auto it = mFonts.find(key); it != mFonts.end()) {
        // One face per file and collection index serves every size.
        if (it->second.size != pixelSize && TTF_SetFontSize(it->second.font, pixelSize) == 0)
            it->second.size = pixelSize;
        // If resizing failed, the stored size is still the old one, so null is returned and not a
        // font of the wrong size.
        return it->second.size == pixelSize ? it->second.font : nullptr;
    }

    const std::string& file = face == FontFace::Latin ? (bold ? mFiles.latinBold : mFiles.latin)
                                                      : (bold ? mFiles.cjkBold : mFiles.cjk);
    // The CJK faces of one weight share a file, so one failure also turns away those not yet open.
    if (mReported.count(file)) return nullptr;
    // Opened from the file mapped into memory: through a file stream,
    // FreeType's every read of a glyph was a seek and a read call (some
    // thousands for the first screen's texts).
    auto mapped = mMapped.find(file);
    if (mapped == mMapped.end()) mapped = mMapped.emplace(file, std::make_unique<MappedFile>(file)).first;
    const MappedFile& bytes = *mapped->second;
    // The font reads from the mapping for as long as it is open; the 1 passed below frees only the
    // SDL stream. The length is capped because SDL takes it as an int.
    TTF_Font* font = nullptr;
    if (bytes.Data())
        font = TTF_OpenFontIndexRW(SDL_RWFromConstMem(bytes.Data(), int(std::min<size_t>(bytes.Size(), INT32_MAX))), 1,
                                   pixelSize, face == FontFace::Latin ? 0 : CollectionIndex(face));
    if (!font) {
        if (!bytes.Data()) SDL_SetError("%s", bytes.Error().c_str());
        mReported.insert(file);
        Log::Error("Font file '{}' cannot be opened ({}); {} text falls back to other fonts or is not drawn. "
                   "scripts/setup installs the fonts.",
                   file, TTF_GetError(), Name(face));
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    mFonts.emplace(key, OpenFont{font, pixelSize});
    return font;
}

}  // namespace lg
