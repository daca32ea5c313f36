#include "Engine/RenderBackend/ImageLibrary.h"

#include "Engine/Core/SharedLibrary.h"

namespace lg {

const ImageLibrary* LoadImages(const char* soname) {
    return SharedLibrary::LoadTable<ImageLibrary>(
        soname, "Sprites: SDL_image", "sprite files are not drawn", [](auto Resolve, ImageLibrary& api) {
            return Resolve("IMG_Load_RW", api.loadRw) && Resolve("IMG_LoadSizedSVG_RW", api.loadSizedSvgRw) &&
                   Resolve("IMG_SavePNG", api.savePng);
        });
}

const ImageLibrary* Images() {
    // Loaded by the first caller, whatever its thread; the others wait for it.
    static const ImageLibrary* const api = LoadImages(kImageSoname);
    return api;
}

}  // namespace lg
