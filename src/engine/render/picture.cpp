/*
 * Moves pictures between SDL surfaces and plain RGBA pixel rows. Reading and rasterizing both end
 * in one conversion, while writing lends the pixels to a surface. Each failed SDL call becomes an
 * exception that carries SDL's message.
 */
#include "engine/render/picture.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership of the surface. A null one throws.
Surface Checked(SDL_Surface* surface, std::string_view what) {
    if (!surface) throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
    return {surface, SDL_FreeSurface};
}

Picture ToPicture(Surface surface) {
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface = Checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0),
                          "Cannot convert a picture");
    }
    Picture picture({surface->w, surface->h});
    // Rows are copied singly because a surface may pad them, so that `pitch` exceeds four bytes
    // per pixel. At zero width there is no pixel for `At` to refer to.
    for (int y = 0; y < surface->h && surface->w > 0; ++y) {
        std::memcpy(&picture.At(0, y), static_cast<char*>(surface->pixels) + y * surface->pitch,
                    surface->w * sizeof(Picture::Pixel));
    }
    return picture;
}

}  // namespace

Picture ReadPng(const std::filesystem::path& file) {
    return ToPicture(Checked(IMG_Load(file.c_str()), "Cannot read " + file.string()));
}

void WritePng(const Picture& picture, const std::filesystem::path& file) {
    const std::string failure = "Cannot write " + file.string();
    // Borrows the picture's memory, which freeing the surface leaves alone.
    const Surface surface =
        Checked(SDL_CreateRGBSurfaceWithFormatFrom(
                    const_cast<Picture::Pixel*>(picture.pixels.data()), picture.size.x,
                    picture.size.y, 32, picture.size.x * 4, SDL_PIXELFORMAT_RGBA32),
                failure);
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) Checked(nullptr, failure);
}

Picture RasterizeSvg(std::string_view svg, int height) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = source ? IMG_LoadSizedSVG_RW(source, 0, height) : nullptr;
    // Closed before the check, which may throw. A width of 0 above lets the height set the scale.
    if (source) SDL_RWclose(source);
    return ToPicture(Checked(surface, "Cannot draw the SVG"));
}

}  // namespace engine
