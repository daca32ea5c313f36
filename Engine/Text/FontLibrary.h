#pragma once
// The fonts text is drawn with: DejaVu Sans for Latin scripts and the faces
// of the Noto Sans CJK collection for Chinese, Japanese and Korean, each in
// regular and bold, each opened once on first use and set to the pixel size
// asked for. Process-wide, since
// SDL_ttf is. A font file missing on the machine is one error line; text
// that needs it falls back to the other faces or is not drawn.

#include <SDL2/SDL_ttf.h>

#include "Engine/Core/MappedFile.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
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

    /// The font of a face set to a pixel size (1..1024), or null when its
    /// file cannot be opened. A face is one font whatever the size: what was
    /// got for one size measures and draws at the size of the last Get, so
    /// use it before asking for the same face at another size. Call with
    /// Lock() held.
    TTF_Font* Get(FontFace face, bool bold, int pixelSize);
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
    struct OpenFont {
        TTF_Font* font = nullptr;
        int size = 0;  // the pixel size it is set to
    };
    std::map<std::pair<FontFace, bool>, OpenFont> mFonts;
    std::map<std::string, std::unique_ptr<MappedFile>> mMapped;  // font files, by path, while fonts read them
    std::set<std::string> mReported;  // files whose failure was logged
};

}  // namespace lg
