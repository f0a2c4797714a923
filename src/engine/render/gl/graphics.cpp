#include "engine/render/graphics.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <malloc.h>

#include "engine/core/guard.h"
#include "engine/core/screen.h"
#include "engine/render/gl/camera_view.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// Stretches a texture over the viewport.
constexpr const char* CopyFragment = R"(
uniform sampler2D picture;
in vec2 uv;
out vec4 pixel;
void main() {
    pixel = texture(picture, uv);
})";

/// The parts of `screen` outside `hole`, which lies within it.
std::vector<Rect> Around(const Rect& screen, const Rect& hole) {
    const Vec2 low = hole.min;
    const Vec2 high = hole.Max();
    const std::array<Rect, 4> bands{{
        {screen.min, {screen.size.x, low.y - screen.min.y}},
        {{screen.min.x, high.y}, {screen.size.x, screen.Max().y - high.y}},
        {{screen.min.x, low.y}, {low.x - screen.min.x, hole.size.y}},
        {{high.x, low.y}, {screen.Max().x - high.x, hole.size.y}},
    }};
    std::vector<Rect> around;
    for (const Rect& band : bands) {
        if (band.size.x > 0 && band.size.y > 0) around.push_back(band);
    }
    return around;
}

Rect Within(const Rect& area, const Rect& limit) {
    const Vec2 min = glm::max(area.min, limit.min);
    return {min, glm::max(glm::min(area.Max(), limit.Max()) - min, Vec2{0})};
}

/// A camera or a canvas.
struct Layer {
    int sortOrder = 0;
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
    /// While a picture is drawn: the camera's view and where it shows, once its picture is begun.
    gl::CameraView* view = nullptr;
    Rect pixels;
    /// The widgets of the canvases that follow each other from here, which are painted together.
    Batch* widgets = nullptr;
};

void PutLayersInOrder(std::vector<Layer>& layers) {
    layers.clear();
    Camera::Active().ForEach([&](Camera& camera) {
        layers.push_back({camera.sortOrder, &camera, nullptr});
    });
    for (const Ref<Canvas>& canvas : Canvas::Active()) {
        layers.push_back({canvas->sortOrder, nullptr, &*canvas});
    }
    std::ranges::stable_sort(layers, {}, &Layer::sortOrder);
}

/// The whole pixels of the window that a rectangle of the screen covers.
Rect ToPixels(const Rect& area) {
    const Rect screen = Screen::PixelArea();
    const Vec2 scale = screen.size / Screen::Size();
    const Vec2 min = glm::round(area.min * scale);
    return {screen.min + min, glm::round(area.Max() * scale) - min};
}

/// A software rasteriser takes megabytes in blocks of 64 KB for each picture and frees them once it
/// is drawn. By default the allocator would give them back to the system at the end of each frame
/// and fault them in again in the next; this keeps up to `Kept` of freed memory at the top of the
/// heap. Setting it stops the allocator from adjusting its limits by itself, so the one for blocks
/// that come straight from the system is set too: above every block that a frame takes, and below
/// the pictures and buffers that are read once, which then go back to the system when freed.
void KeepFreedMemoryAcrossFrames() {
#ifdef __GLIBC__
    constexpr int Kept = 16 << 20;
    constexpr int Mapped = 256 << 10;
    mallopt(M_TRIM_THRESHOLD, Kept);
    mallopt(M_MMAP_THRESHOLD, Mapped);
#endif
}

void RequireContext() {
    GLint version = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &version);
    if (version < 3) throw std::runtime_error("The game needs OpenGL ES 3.0");
}

}  // namespace

struct Graphics::Parts {
    void DrawInto(GLuint target, Color backdrop);
    void StartCamera(Layer& layer);
    void ShowCamera(const Layer& layer);
    void LayOutWidgets();
    /// The one camera's picture in the window, if only one is drawn.
    std::optional<Rect> OnlyPicture() const;
    /// Within `areas` of the window.
    void PaintWidgets(const Batch& widgets, std::span<const Rect> areas);
    /// Aims at a part of the window, and keeps what is drawn within `shown`, by default the
    /// screen, so that the bars beside it stay clean.
    void Aim(const Rect& pixels, std::optional<Rect> shown = std::nullopt) const;

    gl::Quality quality = gl::Quality::OfDevice();
    gl::MeshPainter meshPainter{quality.shadowTaps, quality.sendEvery};
    gl::BatchPainter batchPainter;
    gl::EdgeFilter edgeFilter;
    gl::Program copyProgram{gl::FullScreenVertex, CopyFragment};
    gl::VertexArray noVertices;
    /// One for each camera of the last picture, in the order of drawing.
    std::deque<gl::CameraView> views;
    size_t viewsUsed = 0;
    // Kept from frame to frame for their storage.
    std::vector<Layer> layers;
    std::deque<Batch> widgetRuns;
    GLuint framebuffer = 0;
    /// Stands in for the window where the context has none.
    std::optional<gl::ColorTarget> offscreen;
    DrawStatistics statistics;
};

void Graphics::Parts::DrawInto(GLuint target, Color backdrop) {
    framebuffer = target;
    statistics = {};
    viewsUsed = 0;
    meshPainter.FreeUnused();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(backdrop.r, backdrop.g, backdrop.b, backdrop.a);
    glClear(GL_COLOR_BUFFER_BIT);
    PutLayersInOrder(layers);
    // The cameras' meshes go first, so that a rasteriser with threads of its own draws them while
    // the widgets are laid out.
    for (Layer& layer : layers) {
        if (layer.camera) StartCamera(layer);
    }
    LayOutWidgets();
    // Where no picture shows, the order of the widgets alone counts. Painted there now, they are
    // drawn while the pictures still are.
    const Rect screen = Screen::PixelArea();
    std::vector<Rect> mixed{screen};
    if (const std::optional<Rect> picture = OnlyPicture()) {
        mixed = {*picture};
        const std::vector<Rect> apart = Around(screen, *picture);
        // Each widget is counted once, when it is painted over the picture.
        const int triangles = statistics.triangles;
        for (const Layer& layer : layers) {
            if (layer.widgets) PaintWidgets(*layer.widgets, apart);
        }
        statistics.triangles = triangles;
    }
    for (const Layer& layer : layers) {
        if (layer.view) ShowCamera(layer);
        if (layer.widgets) PaintWidgets(*layer.widgets, mixed);
    }
    while (views.size() > viewsUsed) views.pop_back();
}

void Graphics::Parts::StartCamera(Layer& layer) {
    const Camera& camera = *layer.camera;
    layer.pixels = ToPixels(camera.ViewportRect());
    if (!(layer.pixels.size.x >= 1 && layer.pixels.size.y >= 1)) return;
    if (viewsUsed == views.size())
        views.emplace_back(quality, meshPainter, batchPainter, edgeFilter);
    // A viewport that is blown up far beyond the window is stretched, not given the memory.
    const Vec2i size = glm::min(layer.pixels.size, 2.0f * Screen::PixelArea().size);
    layer.view = &views[viewsUsed++];
    layer.view->Start(camera, size, statistics);
}

void Graphics::Parts::LayOutWidgets() {
    size_t runs = 0;
    Batch* run = nullptr;
    for (Layer& layer : layers) {
        if (!layer.canvas) {
            run = nullptr;
            continue;
        }
        if (!run) {
            if (runs == widgetRuns.size()) widgetRuns.emplace_back();
            run = layer.widgets = &widgetRuns[runs++];
            run->Clear();
        }
        Guarded(layer.canvas, "Draw", [&] { layer.canvas->Draw(*run); });
    }
}

std::optional<Rect> Graphics::Parts::OnlyPicture() const {
    std::optional<Rect> found;
    for (const Layer& layer : layers) {
        if (!layer.view) continue;
        if (found) return std::nullopt;
        found = Within(layer.pixels, Screen::PixelArea());
    }
    return found;
}

void Graphics::Parts::ShowCamera(const Layer& layer) {
    const GLuint picture = layer.view->Finish(statistics);
    const Camera& camera = *layer.camera;
    const Rect& pixels = layer.pixels;

    Aim(pixels);
    const bool opaque = camera.background && camera.background->a >= 1;
    (opaque ? glDisable : glEnable)(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    copyProgram.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDisable(GL_SCISSOR_TEST);
    ++statistics.drawCalls;
}

void Graphics::Parts::PaintWidgets(const Batch& widgets, std::span<const Rect> areas) {
    if (widgets.Indices().empty()) return;
    constexpr float Depth = 10'000;
    const Mat4 projection =
        glm::orthoLH_NO(0.0f, Screen::Width, 0.0f, Screen::Height(), -Depth, Depth);
    for (const Rect& area : areas) {
        Aim(Screen::PixelArea(), area);
        batchPainter.Draw(widgets, projection, statistics);
    }
    glDisable(GL_SCISSOR_TEST);
}

void Graphics::Parts::Aim(const Rect& pixels, std::optional<Rect> shown) const {
    const Rect area = shown.value_or(Screen::PixelArea());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(pixels.min.x, pixels.min.y, pixels.size.x, pixels.size.y);
    glScissor(area.min.x, area.min.y, area.size.x, area.size.y);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
}

Graphics::Graphics() {
    RequireContext();
    KeepFreedMemoryAcrossFrames();
    parts = std::make_unique<Parts>();
}

Graphics::~Graphics() = default;

void Graphics::Draw() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_UNDEFINED) {
        parts->DrawInto(0, colors::Black);
        return;
    }
    std::optional<gl::ColorTarget>& target = parts->offscreen;
    if (!target || target->size != Screen::WindowPixels()) target.emplace(Screen::WindowPixels());
    parts->DrawInto(target->framebuffer, colors::Black);
    // Nothing will show this picture and so wait for it.
    glFinish();
}

Picture Graphics::Capture(bool transparent) {
    const gl::ColorTarget target(Screen::WindowPixels());
    parts->DrawInto(target.framebuffer, transparent ? colors::Clear : colors::Black);
    return target.Read();
}

DrawStatistics Graphics::Statistics() const {
    return parts->statistics;
}

}  // namespace engine
