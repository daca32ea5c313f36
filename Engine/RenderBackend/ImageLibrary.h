#pragma once
// SDL_image, loaded at run time rather than linked: Debian's library brings
// seven more (JPEG, TIFF and its codecs, WebP) to map and relocate before
// main() on every run, while a window's first frame draws its sprites from
// the disk's rasters (RasterDiskCache). It loads when a sprite is first
// decoded or a picture first saved, from any thread. Only the functions the
// game calls are resolved; the types are the header's own.

#include <SDL2/SDL_image.h>

namespace lg {

struct ImageLibrary {
    decltype(&::IMG_Load_RW) loadRw;
    decltype(&::IMG_LoadSizedSVG_RW) loadSizedSvgRw;
    decltype(&::IMG_SavePNG) savePng;
};

/// The soname the game loads.
inline constexpr const char* kImageSoname = "libSDL2_image-2.0.so.0";

/// SDL_image, loaded on the first call and kept for the process's life;
/// null, with one error line, when the library or one of its functions is
/// missing: sprites from files are then not drawn and pictures not saved.
const ImageLibrary* Images();

/// Loads `soname` as SDL_image, each call anew (Images' work; tests load a
/// missing one). Null, with one error line, when it cannot.
const ImageLibrary* LoadImages(const char* soname);

}  // namespace lg
