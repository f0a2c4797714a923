/*
 * Runs an ImGui panel as a view of the engine, each view with a context of its own and all of them
 * sharing one sheet of letters. Each update feeds the frame's input to ImGui, lets `build` lay out
 * the widgets, and then claims the keys and the pointer area that the panel needs. Draw later
 * turns the finished lists into triangles for the engine's batch. ImGui counts y downwards from
 * the top and the engine upwards from the bottom, so y is flipped on the way in and on the way
 * out.
 */
#include "engine/imgui/imgui_view.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/batch.h"
#include "engine/render/sprite.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

/// In screen units, of which the screen is 1080 wide: 15 pixels in a window 540 pixels wide.
constexpr float TextSize = 30;
/// ImGui's spacing is laid out for its own 13-pixel letters.
constexpr float SpacingScale = TextSize / 13;
// RealDelta can be 0, but ImGui requires a frame length above zero after its first frame.
constexpr float ShortestFrame = 1.0f / 1000;

/// The letters' sheet, which every view shares, made the first time one is needed.
ImFontAtlas& Letters() {
    // Made once and never deleted. A context that is handed an atlas does not own it, so
    // destroying one view leaves the letters to the others.
    static ImFontAtlas* const atlas = [] {
        auto* letters = new ImFontAtlas();
        // The bytes stay with us: the sheet is made at once, and the font is never read again.
        static const std::optional<std::string> font = [] {
            try {
                return FindResourceText("Fonts/Fallback");
            } catch (const ResourceError& error) {
                LogWarning("The panel's font: {}", error.what());
                return std::optional<std::string>{};
            }
        }();
        ImFontConfig config;
        // Otherwise the atlas would free the string's buffer, which the string frees itself.
        config.FontDataOwnedByAtlas = false;
        config.OversampleH = 2;
        ImFont* added = nullptr;
        if (font) {
            added = letters->AddFontFromMemoryTTF(
                const_cast<char*>(font->data()), static_cast<int>(font->size()), TextSize, &config);
        }
        // Reached both when the resource is missing and when ImGui returns no font for its bytes;
        // the built-in font then takes its place at the same size.
        if (!added) {
            ImFontConfig plain;
            plain.SizePixels = TextSize;
            letters->AddFontDefault(&plain);
        }
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        letters->GetTexDataAsRGBA32(&pixels, &width, &height);
        Picture sheet({width, height});
        // Relies on Picture::Pixel having the same layout as ImGui's four-byte RGBA pixels. The
        // copy must come before ClearTexData, which frees the source.
        std::memcpy(sheet.pixels.data(), pixels, sheet.pixels.size() * sizeof(Picture::Pixel));
        letters->ClearTexData();
        const Texture& texture = NewTexture([sheet = std::move(sheet)] { return sheet; });
        // ImGui hands this pointer back with each draw command, where AddDrawData casts it to a
        // const Texture again.
        letters->SetTexID(const_cast<Texture*>(&texture));
        return letters;
    }();
    return *atlas;
}

/// ImGui's names for the keys that its text fields and windows heed.
constexpr std::pair<ImGuiKey, Key> KeyMap[] = {
    {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_LeftArrow, Key::LeftArrow},
    {ImGuiKey_RightArrow, Key::RightArrow},
    {ImGuiKey_UpArrow, Key::UpArrow},
    {ImGuiKey_DownArrow, Key::DownArrow},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Space, Key::Space},
    {ImGuiKey_Enter, Key::Return},
    {ImGuiKey_Escape, Key::Escape},
    {ImGuiKey_KeyPadEnter, Key::Return},
    {ImGuiKey_A, Key::A},
    {ImGuiKey_C, Key::C},
    {ImGuiKey_V, Key::V},
    {ImGuiKey_X, Key::X},
    {ImGuiKey_Y, Key::Y},
    {ImGuiKey_Z, Key::Z},
};

/// Makes a context current until the end of the scope.
class UsingContext {
public:
    // ImGui's calls act on one global context. Remembering the earlier one lets these scopes nest
    // and keeps one view from leaving its context current for another.
    explicit UsingContext(ImGuiContext* context) : before(ImGui::GetCurrentContext()) {
        ImGui::SetCurrentContext(context);
    }
    ~UsingContext() { ImGui::SetCurrentContext(before); }
    UsingContext(const UsingContext&) = delete;
    UsingContext& operator=(const UsingContext&) = delete;

private:
    ImGuiContext* before;
};

Color ColorOf(ImU32 packed) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(packed);
    return {color.x, color.y, color.z, color.w};
}

/// Adds ImGui's lists to `batch`, which it leaves unclipped: positions from the top left of a
/// screen `height` units high, as the widgets lay them out, become the engine's screen units.
void AddDrawData(const ImDrawData& data, float height, Batch& batch) {
    std::vector<BatchVertex> corners;
    std::vector<std::uint32_t> triangles;
    for (int list = 0; list < data.CmdListsCount; ++list) {
        const ImDrawList& drawList = *data.CmdLists[list];
        for (const ImDrawCmd& command : drawList.CmdBuffer) {
            // A callback command carries no triangles, and the callback is not called. Skipping
            // empty commands also means that minmax_element below has an element to point to.
            if (command.UserCallback || command.ElemCount == 0) continue;
            const ImVec4 clip = command.ClipRect;
            if (clip.z <= clip.x || clip.w <= clip.y) continue;
            // ImGui gives two corners, a Rect wants its lowest corner and a size. At height 1920
            // the clip (100, 200, 400, 500) becomes the corner (100, 1420) with the size (300,
            // 300).
            batch.SetClip(Rect{{clip.x, height - clip.w}, {clip.z - clip.x, clip.w - clip.y}});

            // Only the corners that this command uses, numbered from the lowest.
            const ImDrawIdx* indices = drawList.IdxBuffer.Data + command.IdxOffset;
            const auto [lowest, highest] =
                std::minmax_element(indices, indices + command.ElemCount);
            // Indices count from the command's VtxOffset. With an offset of 100 and the indices 4,
            // 5 and 6, corners 104 to 106 are copied and the triangle becomes 0, 1, 2.
            const std::uint32_t first = command.VtxOffset + *lowest;
            const std::uint32_t last = command.VtxOffset + *highest;
            corners.clear();
            for (std::uint32_t i = first; i <= last; ++i) {
                const ImDrawVert& vertex = drawList.VtxBuffer[static_cast<int>(i)];
                corners.push_back({Vec3{vertex.pos.x, height - vertex.pos.y, 0},
                                   Vec2{vertex.uv.x, vertex.uv.y}, ColorOf(vertex.col)});
            }
            triangles.clear();
            for (unsigned int i = 0; i < command.ElemCount; ++i) {
                triangles.push_back(command.VtxOffset + indices[i] - first);
            }
            const auto* texture = static_cast<const Texture*>(command.GetTexID());
            batch.AddTriangles(Paint{.texture = texture}, corners, triangles);
        }
    }
    batch.SetClip(std::nullopt);
}

}  // namespace

void ImGuiView::OnCreate() {
    context = ImGui::CreateContext(&Letters());
    const UsingContext current(context);
    ImGuiIO& io = ImGui::GetIO();
    // Null names keep ImGui from reading or writing a settings file and from opening its default
    // log file.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.BackendPlatformName = "brassline";
    io.BackendRendererName = "brassline-batch";
    // Lets ImGui start a command at a later vertex when a list outgrows its index type;
    // AddDrawData must therefore keep adding VtxOffset.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // The engine's key values serve as indices into KeysDown, and FeedInput uses the same ones.
    // Changing one side alone would break the shortcuts.
    for (const auto& [name, key] : KeyMap) io.KeyMap[name] = static_cast<int>(key);
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.ScaleAllSizes(SpacingScale);
    // Set after ScaleAllSizes, which would scale the roundings as well: 8 * (30 / 13) / 2 is about
    // 9.2 units.
    style.WindowRounding = 8 * SpacingScale / 2;
    style.FrameRounding = 4 * SpacingScale / 2;
    style.Colors[ImGuiCol_WindowBg].w = 0.92f;
}

void ImGuiView::OnDestroy() {
    CaptureKeys(false);
    if (context) ImGui::DestroyContext(context);
    // OnDisable, OnUpdate and Draw all return early on a null context, so a call after this one
    // does nothing.
    context = nullptr;
}

void ImGuiView::OnDisable() {
    if (!context) return;
    const UsingContext current(context);
    StandAside();
}

void ImGuiView::OnUpdate() {
    if (!context) return;
    const UsingContext current(context);
    if (!shown) return StandAside();
    // Input has to be in place before NewFrame, which works out clicks and key presses from it.
    // Widgets may be built only between NewFrame and Render.
    FeedInput();
    ImGui::NewFrame();
    if (build) build();
    ImGui::Render();
    // Tells Draw that the context holds lists from the present showing. StandAside clears it, so a
    // panel shown again does not flash its old contents before its next update.
    drawn = true;
    CaptureKeys(ImGui::GetIO().WantTextInput);
    BlockPointer(WindowsArea());
}

void ImGuiView::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    const Vec2 screen = Screen::Size();
    io.DisplaySize = {screen.x, screen.y};
    io.DeltaTime = std::max(Time::RealDelta(), ShortestFrame);

    // ImGui looks at the button once a frame, so a press and release within one frame would go
    // unseen. After such a tap the button stays down for that frame's NewFrame and is released
    // here in the next; keys work the same way.
    if (std::exchange(releasePointer, false)) io.MouseDown[0] = false;
    for (const int key : keysToRelease) io.KeysDown[key] = false;
    keysToRelease.clear();

    const Vec2 pointer = Input::PointerPosition();
    io.MousePos = {pointer.x, screen.y - pointer.y};
    io.MouseWheel = Input::Wheel();
    bool pressedNow = false;
    std::vector<int> keysPressedNow;
    for (const InputEvent& event : Input::widgets::Events()) {
        if (const auto* press = std::get_if<PointerEvent>(&event)) {
            if (press->kind == PointerEvent::Kind::Down) {
                io.MouseDown[0] = pressedNow = true;
            } else if (press->kind != PointerEvent::Kind::Move) {
                // Up or cancel: a tap within the frame is let go in the next one.
                if (pressedNow) {
                    releasePointer = true;
                } else {
                    // The press came in an earlier frame, so ImGui has already seen it and the
                    // release can take effect at once.
                    io.MouseDown[0] = false;
                }
            }
        } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
            const int index = static_cast<int>(key->key);
            if (key->kind == KeyEvent::Kind::Down) {
                io.KeysDown[index] = true;
                keysPressedNow.push_back(index);
            } else if (key->kind == KeyEvent::Kind::Up) {
                if (std::ranges::find(keysPressedNow, index) != keysPressedNow.end()) {
                    keysToRelease.push_back(index);
                } else {
                    io.KeysDown[index] = false;
                }
            }
        } else if (std::holds_alternative<FocusLostEvent>(event)) {
            // A release that happens while the focus is elsewhere may never be reported, and the
            // key or button would stay held.
            ReleaseEverything();
        }
    }
    // ImGui reads this text up to a zero byte, which the string supplies.
    const std::string typed(Input::widgets::TypedText());
    if (!typed.empty()) io.AddInputCharactersUTF8(typed.c_str());
    const auto held = [&](Key key) { return io.KeysDown[static_cast<int>(key)]; };
    // Worked out after the events, so that a shortcut sees the modifiers as they stand in this
    // frame.
    io.KeyShift = held(Key::LeftShift) || held(Key::RightShift);
    io.KeyCtrl = held(Key::LeftCtrl) || held(Key::RightCtrl);
}

// Needs the view's context to be current, as both callers make it. Input is released too, so that
// nothing held when the panel went away is still down when it returns.
void ImGuiView::StandAside() {
    ReleaseEverything();
    CaptureKeys(false);
    BlockPointer(std::nullopt);
    drawn = false;
}

void ImGuiView::ReleaseEverything() {
    ImGuiIO& io = ImGui::GetIO();
    std::ranges::fill(io.KeysDown, false);
    std::ranges::fill(io.MouseDown, false);
    // The releases put off to the next frame have just been carried out by the fills.
    releasePointer = false;
    keysToRelease.clear();
}

void ImGuiView::CaptureKeys(bool capture) {
    // Passes on changes only: OnUpdate can call this every frame, and OnDisable followed by
    // OnDestroy reports one release, not two.
    if (capture == capturingKeys) return;
    capturingKeys = capture;
    Input::widgets::CaptureKeys(capture);
}

std::optional<Rect> ImGuiView::WindowsArea() const {
    std::optional<Rect> area;
    const float height = Screen::Height();
    for (const ImGuiWindow* window : ImGui::GetCurrentContext()->Windows) {
        // WasActive is the state from the frame before, so a new window counts from its second
        // frame.
        if (!window->WasActive || window->Hidden || window->ParentWindow) continue;
        const Rect own{{window->Pos.x, height - window->Pos.y - window->Size.y},
                       {window->Size.x, window->Size.y}};
        if (!area) {
            area = own;
            continue;
        }
        // Grows the area to the smallest box around both. A window of 100 x 100 at (0, 0) and one
        // of 50 x 50 at (300, 300) give 350 x 350 at (0, 0), so the gap between them blocks the
        // pointer too.
        const Vec2 min = glm::min(area->min, own.min);
        area = Rect{min, glm::max(area->Max(), own.Max()) - min};
    }
    return area;
}

void ImGuiView::BlockPointer(std::optional<Rect> area) {
    takesPointer = area.has_value();
    RectTransform& place = Object().Rect();
    // With anchors and pivot at zero, the area's corner and size can be handed over as they are.
    // Without an area the rectangle shrinks to nothing.
    place.SetAnchors(Vec2{0}, Vec2{0});
    place.SetPivot(Vec2{0});
    place.SetAnchoredPosition(area ? area->min : Vec2{0});
    place.SetSizeDelta(area ? area->size : Vec2{0});
}

void ImGuiView::Draw(Batch& batch, Color /*tint*/) const {
    if (!context || !shown || !drawn) return;
    const UsingContext current(context);
    // The lists stay in the context from Render until the next NewFrame, so drawing rebuilds
    // nothing and can be repeated.
    const ImDrawData* data = ImGui::GetDrawData();
    if (data && data->Valid) AddDrawData(*data, Screen::Height(), batch);
}

}  // namespace engine
