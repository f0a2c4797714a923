/*
 * Uploads pictures to the graphics card when they are first bound, and afterwards only binds them.
 * Sprite textures are kept under their engine texture's id, so a known id is neither read nor
 * uploaded again. The glyph sheet is one texture of fixed size that is patched with the rows that
 * changed.
 */
#include "engine/render/gl/texture_store.h"

#include <stdexcept>

#include "engine/core/guard.h"
#include "engine/render/text/glyph_sheet.h"

namespace engine::gl {
namespace {

/// Smaller levels would blend a sprite of the atlas with its neighbours.
constexpr int LastMipLevel = 2;

// Runs before the mipmaps are made, or the hidden colour of transparent texels would bleed into
// the smaller levels. A channel of 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
void Premultiply(Picture& picture) {
    for (Picture::Pixel& pixel : picture.pixels) {
        for (int i = 0; i < 3; ++i) pixel[i] = (pixel[i] * pixel[3] + 127) / 255;
    }
}

Texture Upload(Picture picture) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (picture.pixels.empty() || std::max(picture.size.x, picture.size.y) > largest) {
        throw std::runtime_error("The picture is empty, or too large for this graphics card");
    }
    Premultiply(picture);
    Texture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    // Also stops `glGenerateMipmap` at this level, so it is set first.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LastMipLevel);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.size.x, picture.size.y, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, picture.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    // Blending two levels would double a software rasteriser's work.
    SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR);
    return texture;
}

}  // namespace

Vec2i TextureStore::Bind(const engine::Texture& texture) {
    if (!uploaded.contains(texture.id)) {
        const auto keep = [&](Picture picture) {
            // Taken before the picture is moved away.
            const Vec2i size = picture.size;
            uploaded.emplace(texture.id, Uploaded{Upload(std::move(picture)), size});
        };
        // `Upload` throws before `emplace` runs, so a failure leaves no entry. The single texel is
        // then kept under the same id, and the next call finds it instead of trying again.
        if (!Guarded(nullptr, "reading a texture", [&] { keep(texture.read()); })) {
            keep(Picture({1, 1}));
        }
    }
    const Uploaded& known = uploaded.at(texture.id);
    glBindTexture(GL_TEXTURE_2D, known.texture);
    return known.size;
}

void TextureStore::BindGlyphSheet() {
    constexpr int Side = GlyphSheet::Side;
    if (!glyphSheet) {
        glBindTexture(GL_TEXTURE_2D, glyphSheet.emplace());
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, Side, Side);
        SetSampling(GL_LINEAR, GL_LINEAR);
    }
    glBindTexture(GL_TEXTURE_2D, *glyphSheet);
    const GlyphSheet& sheet = GlyphSheet::Shared();
    const GlyphSheet::Rows rows = sheet.ChangedSince(glyphRevision);
    // The sheet is already bound here, so a call without new glyphs is done.
    if (rows.count == 0) return;
    // One byte per texel and whole rows, so the data begins `rows.first * Side` bytes into the
    // sheet.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, Side, rows.count, GL_RED, GL_UNSIGNED_BYTE,
                    sheet.Pixels().subspan(static_cast<size_t>(rows.first) * Side).data());
}

}  // namespace engine::gl
