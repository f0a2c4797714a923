#pragma once

#include "engine/render/ribbon_renderer.h"

namespace engine {

/// A band that starts at its object and runs back along the way it came. It is empty whenever it is
/// enabled, so a pooled bullet draws no streak from where it last hit.
class TrailRenderer : public RibbonRenderer {
public:
    TrailRenderer() { endWidth = 0; }

    /// How far back it reaches, in game seconds.
    float time = 0.2f;
    /// The least distance between two of its corners.
    float spacing = 0.1f;

    /// For an object that jumps to a new place.
    void Clear() { marks.clear(); }

private:
    struct Mark {
        Vec3 position;
        double leftAt;
    };

    void OnEnable() override;
    void OnUpdate() override;
    void Path(std::vector<Vec3>& path) const override;

    /// The oldest first. That one may have expired: the tail slides from it to the next.
    std::vector<Mark> marks;
};

}  // namespace engine
