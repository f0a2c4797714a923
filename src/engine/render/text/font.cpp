/*
 * Finds letters in two faces that are opened once, and turns their outlines into 8-bit coverage
 * with FreeType. A glyph is loaded in font units, scaled, emboldened and shifted as an outline,
 * and only then drawn into a bitmap measured around it. The outlined form merges the coverage of a
 * stroke and of the letter, each at two heights, and then hollows out the letter. The calls share
 * one FreeType library and its faces, whose glyph slots are overwritten by each load, so they must
 * not run in parallel.
 */
#include "engine/render/text/font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "engine/storage/resources.h"

namespace engine::Font {
namespace {

/// FreeType's outlines count in 64ths of a pixel.
constexpr float Fine = 64;

template <auto Free>
struct Release {
    // The freeing function is a template argument, so the deleter holds no state.
    void operator()(auto* resource) const { Free(resource); }
};
using Library = std::unique_ptr<FT_LibraryRec_, Release<FT_Done_FreeType>>;
using Stroker = std::unique_ptr<FT_StrokerRec_, Release<FT_Stroker_Done>>;
using Drawing = std::unique_ptr<FT_GlyphRec, Release<FT_Done_Glyph>>;

/// The library owns the faces.
struct Fonts {
    Library library;
    // Closing the library frees these too, so they need no owner of their own.
    std::array<FT_Face, 2> faces{};
};

FT_Face OpenFace(FT_Library library, std::string_view resource) {
    const auto file = RequireResource(resource);
    FT_Face face = nullptr;
    // Fonts that hold only bitmaps are refused, since the drawing below works on outlines.
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0 || !FT_IS_SCALABLE(face)) {
        throw ResourceError(fmt::format("{} is not a font that can be read", file.string()));
    }
    return face;
}

const Fonts& OpenFonts() {
    static const Fonts fonts = [] {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw ResourceError("FreeType does not start");
        // Takes ownership before the faces are opened, so that a throw from OpenFace still closes
        // the library. The static then stays unset, and the next call tries again.
        Library owner(library);
        const std::array faces{OpenFace(library, "Fonts/Main"),
                               OpenFace(library, "Fonts/Fallback")};
        return Fonts{std::move(owner), faces};
    }();
    return fonts;
}

FT_Outline& OutlineOf(const Drawing& drawing) {
    return reinterpret_cast<FT_OutlineGlyph>(drawing.get())->outline;
}

/// Null for a glyph that has no ink.
Drawing DrawLetter(const GlyphShape& shape, float em) {
    FT_Face face = OpenFonts().faces.at(shape.glyph.face);
    FT_Glyph glyph = nullptr;
    // FT_Get_Glyph copies the outline out of the face's slot, so later loads leave it alone. A
    // space has no contours and ends here.
    if (FT_Load_Glyph(face, shape.glyph.index, FT_LOAD_NO_SCALE) != 0 ||
        face->glyph->outline.n_contours == 0 || FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return nullptr;
    }
    Drawing drawing(glyph);
    FT_Outline& outline = OutlineOf(drawing);
    // A 16.16 fixed-point factor from font units to 64ths of a pixel: an em of 16 pixels in a face
    // of 2048 units gives 0.5, stored as 32768.
    const FT_Fixed scale = std::lround(em * Fine / face->units_per_EM * 65536);
    const FT_Matrix matrix{scale, 0, 0, scale};
    FT_Outline_Transform(&outline, &matrix);
    // Widens sideways only, so the height stays. At an em of 40 pixels the gain is 64 units, which
    // is one pixel.
    if (shape.bold) FT_Outline_EmboldenXY(&outline, std::lround(BoldGain * em * Fine), 0);
    FT_Outline_Translate(&outline, std::lround(shape.shift * Fine / GlyphShape::Steps), 0);
    return drawing;
}

/// A round pen's trace along the letter's edges.
Drawing DrawStroke(const Drawing& letter, float reach) {
    FT_Stroker pen = nullptr;
    if (FT_Stroker_New(OpenFonts().library.get(), &pen) != 0) return nullptr;
    const Stroker owner(pen);
    FT_Stroker_Set(pen, std::lround(reach * Fine), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // FT_Glyph_Stroke puts a new glyph in this pointer; passing false keeps the letter alive for
    // its own owner.
    FT_Glyph stroke = letter.get();
    return Drawing(FT_Glyph_Stroke(&stroke, pen, false) == 0 ? stroke : nullptr);
}

/// A clear bitmap with room for the drawing and for a copy of it `drop` pixels lower.
GlyphBitmap BitmapAround(const Drawing& drawing, float drop) {
    FT_BBox box;
    FT_Outline_Get_CBox(&OutlineOf(drawing), &box);
    // Rounds outwards and adds the clear pixel: without a drop, a drawing from 0.5 to 5.2 runs
    // from -1 to 7, so its size is 8.
    const Vec2i min = Vec2i{glm::floor(Vec2{box.xMin, box.yMin} / Fine - Vec2{0, drop})} - 1;
    const Vec2i size = Vec2i{glm::ceil(Vec2{box.xMax, box.yMax} / Fine)} + 1 - min;
    return {min, size, std::vector<std::uint8_t>(size.x * size.y)};
}

/// What the drawing, `drop` pixels lower, covers of the bitmap's area.
std::vector<std::uint8_t> Coverage(const Drawing& drawing, const GlyphBitmap& area, float drop) {
    std::vector<std::uint8_t> coverage(area.coverage.size());
    FT_Bitmap target{};
    target.width = area.size.x;
    target.rows = area.size.y;
    // A positive pitch makes FreeType write the top row first.
    target.pitch = area.size.x;
    target.buffer = coverage.data();
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    const FT_Pos x = std::lround(area.corner.x * Fine);
    const FT_Pos y = std::lround((area.corner.y + drop) * Fine);
    FT_Outline& outline = OutlineOf(drawing);
    FT_Outline_Translate(&outline, -x, -y);
    FT_Outline_Get_Bitmap(OpenFonts().library.get(), &outline, &target);
    // Puts the outline back. The drawing is const, but the outline behind it is not, and the next
    // call measures from the same place.
    FT_Outline_Translate(&outline, x, y);
    return coverage;
}

/// Clears what the letter hides, but for a rim of one pixel that keeps the seam closed.
void Hollow(GlyphBitmap& bitmap, const std::vector<std::uint8_t>& letter) {
    const size_t row = bitmap.size.x;
    // Skipping the first and last rows keeps the neighbours above and below in range. In the outer
    // columns a side neighbour belongs to another row, but the pixel itself is clear there, so the
    // minimum is 0.
    for (size_t i = row; i + row < letter.size(); ++i) {
        const int hidden =
            std::min({letter[i], letter[i - 1], letter[i + 1], letter[i - row], letter[i + row]});
        // A pixel counts as hidden only as far as its least covered neighbour: with 51 there, full
        // coverage drops to 204.
        bitmap.coverage[i] = bitmap.coverage[i] * (255 - hidden) / 255;
    }
}

GlyphBitmap RasterizeOutline(const Drawing& letter, float em) {
    const Drawing stroke = DrawStroke(letter, OutlineReach * em);
    if (!stroke) return {};
    GlyphBitmap bitmap = BitmapAround(stroke, OutlineDrop * em);
    for (const float drop : {0.0f, OutlineDrop * em}) {
        for (const Drawing* drawing : {&stroke, &letter}) {
            // Takes the larger value, not the sum, so that overlapping drawings cannot overflow a
            // byte.
            std::ranges::transform(bitmap.coverage, Coverage(*drawing, bitmap, drop),
                                   bitmap.coverage.begin(), std::ranges::max);
        }
    }
    // Only the letter at its own height is cut out, so the lowered copy still shows beneath it.
    Hollow(bitmap, Coverage(letter, bitmap, 0));
    return bitmap;
}

}  // namespace

Glyph GlyphOf(char32_t letter) {
    const auto& faces = OpenFonts().faces;
    for (std::uint8_t face = 0; face < faces.size(); ++face) {
        const auto index = static_cast<std::uint16_t>(FT_Get_Char_Index(faces[face], letter));
        // FreeType gives index 0 for a letter that the face lacks, so the search goes on to the
        // next face.
        if (index != 0) return {index, face};
    }
    return {};
}

float Advance(Glyph glyph) {
    FT_Face face = OpenFonts().faces.at(glyph.face);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, glyph.index, FT_LOAD_NO_SCALE, &advance);
    // From font units to ems: 1024 of 2048 units is 0.5. The gain of bold is not included.
    return static_cast<float>(advance) / face->units_per_EM;
}

GlyphBitmap Rasterize(const GlyphShape& shape) {
    const float em = static_cast<float>(shape.size) / GlyphShape::Steps;
    const Drawing letter = DrawLetter(shape, em);
    if (!letter) return {};
    if (shape.outline) return RasterizeOutline(letter, em);
    GlyphBitmap bitmap = BitmapAround(letter, 0);
    bitmap.coverage = Coverage(letter, bitmap, 0);
    return bitmap;
}

}  // namespace engine::Font
