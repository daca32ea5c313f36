#pragma once
// The fonts text is drawn with: DejaVu Sans for Latin scripts and the faces
// of the Noto Sans CJK collection for Chinese, Japanese and Korean, each in
// regular and bold, opened per pixel size on first use. Process-wide, since
// SDL_ttf is. A font file missing on the machine is one error line; text
// that needs it falls back to the other faces or is not drawn.

#include <SDL2/SDL_ttf.h>

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace lg {

enum class FontFace { Latin, Japanese, Korean, SimplifiedChinese, TraditionalChinese };

struct FontFiles {
    std::string latin = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string latinBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // Collections; face 0 Japanese, 1 Korean, 2 Simplified, 3 Traditional Chinese.
    std::string cjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    std::string cjkBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
};

class FontLibrary {
public:
    static FontLibrary& Instance();
    ~FontLibrary();

    /// Replaces the font files (closing what was open); for other machines and tests.
    void SetFiles(FontFiles files);
    const FontFiles& Files() const { return mFiles; }

    /// The font of a face at a pixel size (1..1024), or null when its file
    /// cannot be opened. Call with Lock() held.
    TTF_Font* Get(FontFace face, bool bold, int pixelSize);
    /// Closes every open font when many sizes are open. Fonts got before
    /// stay valid only until the next Trim, so callers trim before a layout.
    void Trim();
    /// Faces to try for a language, in order: its own face first, then the
    /// others that cover what it lacks.
    static std::vector<FontFace> Chain(const std::string& language);
    static const char* Name(FontFace face);

    /// SDL_ttf is not thread-safe: hold this while using fonts.
    std::unique_lock<std::recursive_mutex> Lock() { return std::unique_lock(mMutex); }

private:
    FontLibrary() = default;
    void CloseAll();

    std::recursive_mutex mMutex;
    FontFiles mFiles;
    bool mInitTried = false;
    bool mInitOk = false;
    std::map<std::tuple<FontFace, bool, int>, TTF_Font*> mFonts;
    std::set<std::string> mReported;  // files whose failure was logged
};

}  // namespace lg
