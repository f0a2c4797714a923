#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// sRGB pixels with straight alpha, row by row from the top.
struct Picture {
    using Pixel = std::array<std::uint8_t, 4>;

    Picture() = default;
    /// Transparent.
    explicit Picture(Vec2i size) : size(size), pixels(static_cast<size_t>(size.x) * size.y) {}

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }

    Vec2i size{0};
    std::vector<Pixel> pixels;
};

// These throw `std::runtime_error` with the cause.
Picture ReadPng(const std::filesystem::path& file);
void WritePng(const Picture& picture, const std::filesystem::path& file);
/// At the drawing's own size, or scaled to `height` pixels.
Picture RasterizeSvg(std::string_view svg, int height = 0);

}  // namespace engine
