/*
 * Uploads a batch's vertices and indices once per draw, then issues one draw call for each run
 * with the texture, program and clip that the run asks for. The programs are variants of one
 * shader pair, compiled on first need and kept under a small integer key. Without perspective, the
 * mip level of each textured triangle is worked out on the CPU and travels in its last vertex.
 * Clips narrow the caller's scissor, which comes back when the draw ends.
 */
#include "engine/render/gl/batch_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <span>
#include <string>

#include <fmt/format.h>

#include "engine/core/screen.h"
#include "engine/render/gl/texture_store.h"

namespace engine::gl {
namespace {

constexpr int PictureUnit = 0;
constexpr int GlyphUnit = 1;

// The flat outputs reach the fragment shader unblended from one corner, so a level needs writing
// to that corner alone. `point` keeps the position from before the projection, the units in which
// the hole is measured. The locations must match the constructor's SetAttribute calls.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in vec2 cornerSampling;
uniform mat4 viewProjection;
out vec2 uv;
out vec4 color;
flat out float glyph;
flat out float mipBias;
out vec2 point;

void main() {
    uv = cornerUv;
    color = cornerColor;
    glyph = cornerSampling.x;
    mipBias = cornerSampling.y;
    point = position.xy;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// The hole is a centre in xy and a full size in zw. For one of 200 by 100 the radius is 32; a
// point 110 to the right of the centre gives beyond = (42, 0), so it lies 10 outside the edge and
// shows at about 0.12 strength. The spotlight scales alpha too, because colours are premultiplied.
constexpr const char* FragmentShader = R"(
uniform sampler2D picture;
uniform sampler2D glyphSheet;
uniform vec4 hole;
in vec2 uv;
in vec4 color;
flat in float glyph;
flat in float mipBias;
in vec2 point;
out vec4 result;

#ifdef CHOSEN_LEVEL
// The level was picked for each triangle beforehand, which spares the rasteriser its slopes.
vec4 PictureTexel() { return textureLod(picture, uv, mipBias); }
#else
vec4 PictureTexel() { return texture(picture, uv, mipBias + SharperLevels); }
#endif
vec4 GlyphTexel() { return texture(glyphSheet, uv).rrrr; }

// 0 inside the hole's rounded rectangle, rising to 1 just outside it.
float OutsideHole() {
    vec2 reach = hole.zw * 0.5;
    float radius = min(32.0, min(reach.x, reach.y));
    vec2 beyond = max(abs(point - hole.xy) - reach + radius, 0.0);
    return radius > 0.0 ? smoothstep(4.0, 32.0, length(beyond) - radius) : 1.0;
}

void main() {
#if defined(PICTURE) && defined(GLYPHS)
    if (glyph > 0.5) {
        result = color * GlyphTexel();
    } else {
        result = color * PictureTexel();
    }
#elif defined(PICTURE)
    result = color * PictureTexel();
#else
    result = color * GlyphTexel();
#endif
#ifdef GRAYSCALE
    result.rgb = vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114)));
#endif
#ifdef SPOTLIGHT
    result *= OutsideHole();
#endif
}
)";

/// Added to each level that a texture is read at: it keeps the sharper level until a sprite is
/// shown at well under its size.
constexpr float SharperLevels = -0.35f;

// Each choice made here has its own bit in the key of UseProgramFor. A new define needs one as
// well, or two different programs would share an entry.
std::string DefinesFor(const Batch::Run& run, bool chosenLevels) {
    std::string defines = fmt::format("#define SharperLevels {:.2f}\n", SharperLevels);
    if (run.texture) defines += "#define PICTURE\n";
    if (run.texture && chosenLevels) defines += "#define CHOSEN_LEVEL\n";
    if (run.hasGlyphs) defines += "#define GLYPHS\n";
    if (run.shading == Shading::Grayscale) defines += "#define GRAYSCALE\n";
    if (run.shading == Shading::Spotlight) defines += "#define SPOTLIGHT\n";
    return defines;
}

/// Narrows the caller's scissor to one clip after another, and puts it back at the end.
class Clipper {
public:
    explicit Clipper(const Mat4& viewProjection) : viewProjection(viewProjection) {
        glGetIntegerv(GL_VIEWPORT, &viewport.x);
        glGetIntegerv(GL_SCISSOR_BOX, &scissor.x);
    }
    ~Clipper() { Set(std::nullopt); }

    // `current` starts empty, which stands for the caller's own scissor, so runs without a clip
    // make no GL calls until a clip was set. An empty clip brings back both the caller's box and
    // whether the test was on.
    void Set(const std::optional<Rect>& clip) {
        if (clip == current) return;
        current = clip;
        const glm::ivec4 box = clip ? BoxOf(*clip) : scissor;
        glScissor(box.x, box.y, box.z, box.w);
        (clip || wasOn ? glEnable : glDisable)(GL_SCISSOR_TEST);
    }

private:
    // Takes the point at z 0 and does not divide by w, so it relies on a projection that leaves w
    // at 1. In a viewport that starts at x 100 and is 800 wide, a projected x of 0 becomes the
    // fraction 0.5 and pixel 500.
    Vec2i PixelOf(Vec2 point) const {
        const Vec2 fraction = Vec2{viewProjection * Vec4{point, 0, 1}} / 2.0f + 0.5f;
        return glm::round(Vec2{viewport} + fraction * Vec2{viewport.z, viewport.w});
    }

    glm::ivec4 BoxOf(const Rect& clip) const {
        const glm::ivec4 limit = wasOn ? scissor : viewport;
        const Vec2i min = glm::max(PixelOf(clip.min), Vec2i{limit});
        const Vec2i max = glm::min(PixelOf(clip.Max()), Vec2i{limit} + Vec2i{limit.z, limit.w});
        // A clip wholly outside the limit would give a negative size, which glScissor rejects; 0
        // makes it hide everything instead.
        return {min, glm::max(max - min, 0)};
    }

    Mat4 viewProjection;
    glm::ivec4 viewport{0};
    glm::ivec4 scissor{0};
    bool wasOn = glIsEnabled(GL_SCISSOR_TEST);
    std::optional<Rect> current;
};

/// Whether `viewProjection` has no perspective, so that each triangle keeps one scale over its
/// whole area.
bool IsFlat(const Mat4& viewProjection) {
    // glm indexes by column first, so these are the entries of the row that makes w. With the
    // first three at 0, w is the same for every point.
    return viewProjection[0][3] == 0 && viewProjection[1][3] == 0 && viewProjection[2][3] == 0 &&
           viewProjection[3][3] != 0;
}

/// The mip level that the graphics card would read a triangle at, given its corners in pixels and
/// in texels, with the nearest level chosen as for GL_LINEAR_MIPMAP_NEAREST.
float LevelOf(const std::array<Vec2, 3>& pixels, const std::array<Vec2, 3>& texels, float bias) {
    const glm::mat2 across{pixels[1] - pixels[0], pixels[2] - pixels[0]};
    const float area = glm::determinant(across);
    // The negated comparison catches NaN as well as a triangle seen edge on, whose matrix has no
    // usable inverse.
    if (!(std::abs(area) > 1e-6f)) return 0;
    // Texels per pixel to the right and upwards.
    const glm::mat2 slopes =
        glm::mat2{texels[1] - texels[0], texels[2] - texels[0]} * glm::inverse(across);
    const float scale = std::max(glm::length(slopes[0]), glm::length(slopes[1]));
    // The piecewise straight logarithm of software rasterisers, which leans to the sharper level.
    int exponent = 0;
    const float mantissa = 2 * std::frexp(scale, &exponent);
    // For 3 texels to a pixel, frexp gives 0.75 and exponent 2, so the mantissa is 1.5 and the
    // level 1 + 0.5 = 1.5. A bias of -0.35 makes that 1.15, and the rounding below picks level 1.
    // Exact halves go down, to the sharper level.
    const float level = static_cast<float>(exponent - 1) + (mantissa - 1) + bias;
    return level <= 0.5f ? 0 : std::ceil(level + 0.5f) - 1;
}

}  // namespace

struct BatchPainter::Parts {
    /// The program with only what the run needs, set up for it.
    void UseProgramFor(const Batch::Run& run, const Mat4& viewProjection, bool chosenLevels) {
        // The same choices as the defines, without making them each time.
        const auto shading = static_cast<int>(run.shading);
        // The texture takes bit 0, chosen levels bit 1, glyphs bit 2 and the shading the bits
        // above. Chosen levels count only with a texture, so runs of glyphs alone share one
        // program whether or not there is perspective.
        const int choice = (shading << 3) | (run.hasGlyphs << 2) |
                           ((run.texture && chosenLevels) << 1) | (run.texture != nullptr);
        auto entry = programs.find(choice);
        const bool isNew = entry == programs.end();
        if (isNew) {
            entry = programs
                        .try_emplace(choice, VertexShader, FragmentShader,
                                     DefinesFor(run, chosenLevels))
                        .first;
        }
        const Program& program = entry->second;
        program.Use();
        // A program keeps its sampler uniforms, so they are set once; the matrix and the hole can
        // differ with each use.
        if (isNew) {
            program.Set("picture", PictureUnit);
            program.Set("glyphSheet", GlyphUnit);
        }
        program.Set("viewProjection", viewProjection);
        // The run gives its hole as fractions of the screen. On a screen of 1920 by 1080, (0.5,
        // 0.5, 0.1, 0.2) becomes a centre of (960, 540) and a size of (192, 216).
        program.Set("hole", run.hole * Vec4{Screen::Size(), Screen::Size()});
    }

    /// A copy of the batch's vertices whose bias is replaced by the level that each triangle is
    /// read at. The flat value comes from a triangle's last corner.
    const std::vector<Batch::Vertex>& WithLevels(const Batch& batch, const Mat4& viewProjection) {
        glm::ivec4 viewport{0};
        glGetIntegerv(GL_VIEWPORT, &viewport.x);
        const Vec2 halfViewport = Vec2{viewport.z, viewport.w} / 2.0f;
        const auto pixelOf = [&](const Batch::Vertex& vertex) {
            const Vec4 clip = viewProjection * Vec4{vertex.position, 1};
            // The viewport's origin is left out, since LevelOf uses only differences between
            // corners.
            return Vec2{clip} / clip.w * halfViewport;
        };
        leveled = batch.Vertices();
        for (const Batch::Run& run : batch.Runs()) {
            if (!run.texture) continue;
            // Bound here for its size in texels, which turns uv differences into texel
            // differences. Draw binds it again before the run is drawn.
            const Vec2 size = textures.Bind(*run.texture);
            const std::span<const std::uint32_t> indices =
                std::span(batch.Indices()).subspan(run.firstIndex, run.indexCount);
            for (size_t i = 0; i + 2 < indices.size(); i += 3) {
                std::array<Vec2, 3> pixels;
                std::array<Vec2, 3> texels;
                for (int corner = 0; corner < 3; ++corner) {
                    const Batch::Vertex& vertex = batch.Vertices()[indices[i + corner]];
                    pixels[corner] = pixelOf(vertex);
                    texels[corner] = vertex.uv * size;
                }
                Batch::Vertex& last = leveled[indices[i + 2]];
                if (last.glyph < 0.5f)
                    last.mipBias = LevelOf(pixels, texels, last.mipBias + SharperLevels);
            }
        }
        return leveled;
    }

    VertexArray layout;
    // Kept between draws for its storage. WithLevels returns a reference to it, which holds the
    // new levels only until the next call.
    std::vector<Batch::Vertex> leveled;
    StreamBuffer vertices;
    StreamBuffer indices;
    TextureStore textures;
    /// By what they are chosen for, each compiled when it is first needed.
    std::map<int, Program> programs;
};

BatchPainter::BatchPainter() : parts(std::make_unique<Parts>()) {
    using Vertex = Batch::Vertex;
    // Each attribute remembers the buffer that is bound to GL_ARRAY_BUFFER when it is set, so the
    // buffer is bound first.
    glBindVertexArray(parts->layout);
    glBindBuffer(GL_ARRAY_BUFFER, parts->vertices);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    // Attribute 3 reads both floats as one vec2, so they must lie side by side.
    static_assert(offsetof(Vertex, mipBias) == offsetof(Vertex, glyph) + sizeof(float));
    SetAttribute(3, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, glyph));
    glBindVertexArray(0);
}

// Defined here because unique_ptr needs the whole of Parts to delete it.
BatchPainter::~BatchPainter() = default;

void BatchPainter::Draw(const Batch& batch, const Mat4& viewProjection,
                        DrawStatistics& statistics) {
    // Set before the early return, so that an empty batch leaves the same state behind as a full
    // one.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    if (batch.Runs().empty()) return;

    if (std::ranges::any_of(batch.Runs(), &Batch::Run::hasGlyphs)) {
        glActiveTexture(GL_TEXTURE0 + GlyphUnit);
        parts->textures.BindGlyphSheet();
    }
    // Texture binds go to the active unit. This must follow the glyph sheet's bind and precede
    // WithLevels, which binds pictures too.
    glActiveTexture(GL_TEXTURE0 + PictureUnit);
    // The index buffer's binding belongs to the vertex array, so the layout has to be bound before
    // the indices are filled.
    glBindVertexArray(parts->layout);
    // With perspective the scale changes within a triangle, so the level is left to the graphics
    // card.
    const bool chosenLevels = IsFlat(viewProjection);
    parts->vertices.Fill<Batch::Vertex>(
        GL_ARRAY_BUFFER,
        chosenLevels ? parts->WithLevels(batch, viewProjection) : batch.Vertices());
    parts->indices.Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, batch.Indices());

    Clipper clipper(viewProjection);
    for (const Batch::Run& run : batch.Runs()) {
        if (run.texture) parts->textures.Bind(*run.texture);
        parts->UseProgramFor(run, viewProjection, chosenLevels);
        clipper.Set(run.clip);
        // The last argument is an offset in bytes into the index buffer: a run that starts at
        // index 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, run.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(run.firstIndex * sizeof(std::uint32_t)));
        ++statistics.drawCalls;
        statistics.triangles += run.indexCount / 3;
    }
    glBindVertexArray(0);
}

}  // namespace engine::gl
