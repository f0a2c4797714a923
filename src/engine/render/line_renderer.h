#pragma once

#include "engine/render/ribbon_renderer.h"

namespace engine {

/// A band through given points: a beam, a lightning bolt, the outline of a range.
class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vec3> points;
    /// Otherwise the points are in the object's own space.
    bool useWorldSpace = true;

private:
    void Path(std::vector<Vec3>& path) const override;
};

}  // namespace engine
