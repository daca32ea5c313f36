/*
 * Reads single pixels out of an RGBA buffer and writes the whole buffer as a PNG through SDL and
 * SDL_image.
 */
#include <SDL2/SDL.h>

#include "Engine/RenderBackend/ImageLibrary.h"
#include "Engine/RenderBackend/RenderDevice.h"

namespace lg {

Color PixelImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    // Four bytes per pixel, rows packed: in an image 10 wide, (3, 2) starts at byte 92.
    const uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
    return {float(p[0]) / 255.0f, float(p[1]) / 255.0f, float(p[2]) / 255.0f, float(p[3]) / 255.0f};
}

bool PixelImage::SavePng(const std::string& path, std::string& error) const {
    if (Empty()) {
        error = "there is no picture to save";
        return false;
    }
    const ImageLibrary* images = Images();
    if (!images) {
        error = "SDL_image is not loaded";
        return false;
    }
    // The surface borrows the buffer instead of copying it, so rgba must hold width * height * 4
    // bytes, and SDL_FreeSurface leaves it alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    bool ok = images->savePng(surface, path.c_str()) == 0;
    if (!ok) error = SDL_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace lg
