#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/render/gl/gl.h"
#include "engine/render/sprite.h"

namespace engine::gl {

/// The graphics card's copies of the sprites' textures and of the glyph sheet, each made when it is
/// first needed. Both calls bind to the active texture unit.
class TextureStore {
public:
    /// Premultiplied and mipmapped. One that cannot be read is reported once, and is transparent.
    /// Returns its size in texels.
    Vec2i Bind(const engine::Texture& texture);
    /// Brings it up to date first.
    void BindGlyphSheet();

private:
    struct Uploaded {
        Texture texture;
        Vec2i size;
    };

    std::unordered_map<int, Uploaded> uploaded;
    std::optional<Texture> glyphSheet;
    std::uint64_t glyphRevision = 0;
};

}  // namespace engine::gl
