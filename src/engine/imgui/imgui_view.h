#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/graphic.h"

struct ImGuiContext;

namespace engine {

class Batch;

/// Immediate-mode widgets over the game, on a canvas of their own. Each frame it hands them the
/// pointer, the keys and the typed text, runs `build` between the frame's start and end, and draws
/// what that made with the canvas's batch. A press on its windows stops there; while one of
/// its text fields has the focus, the game's keys stay quiet. Nothing is written to disk.
class ImGuiView : public Graphic {
public:
    /// Calls the widgets' functions; it runs with this view's context current.
    std::function<void()> build;
    /// Hidden, it neither builds nor draws, and lets every press and key through.
    bool shown = true;

    void Draw(Batch& batch, Color tint) const override;
    Vec2 PreferredSize(float /*width*/) const override { return Vec2{0}; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void FeedInput();
    /// Lets every press and key through, and draws nothing.
    void StandAside();
    void ReleaseEverything();
    void CaptureKeys(bool capture);
    /// Around every window that shows, or none.
    std::optional<Rect> WindowsArea() const;
    /// Covers that area, so that a press in it stops here.
    void BlockPointer(std::optional<Rect> area);

    ImGuiContext* context = nullptr;
    /// Taps that begin and end within one frame are released in the next, so that they count.
    bool releasePointer = false;
    std::vector<int> keysToRelease;
    bool capturingKeys = false;
    bool drawn = false;
};

}  // namespace engine
