/*
 * Drops marks along the object's way, forgets the expired ones and gives the rest to the ribbon as
 * its path, newest first.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/time.h"

namespace engine {

void TrailRenderer::OnEnable() {
    RibbonRenderer::OnEnable();
    Clear();
}

void TrailRenderer::OnUpdate() {
    const double expiry = Time::Now() - time;
    while (marks.size() > 1 && marks[1].leftAt <= expiry) marks.erase(marks.begin());
    if (marks.size() == 1 && marks[0].leftAt <= expiry) marks.clear();
    if (marks.empty() || Distance(marks.back().position, Position()) >= spacing) {
        marks.push_back({Position(), Time::Now()});
    }
}

void TrailRenderer::Path(std::vector<Vec3>& path) const {
    path.push_back(Position());
    for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) path.push_back(mark->position);
    if (marks.size() > 1) {
        const double overdue = Time::Now() - time - marks[0].leftAt;
        // With a `time` of 0.2, marks left at 1.0 and 1.1 and a clock at 1.25, the tail is 0.05 /
        // 0.1, or halfway, along.
        const float slid = InverseLerp(0, marks[1].leftAt - marks[0].leftAt, overdue);
        path.back() = Lerp(marks[0].position, marks[1].position, slid);
    }
}

}  // namespace engine
