#pragma once

#include "engine/render/particle_system.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Shows the `ParticleSystem` of its own object among the widgets, around the object's pivot.
class ParticleGraphic : public Graphic {
public:
    void Draw(Batch& batch, Color tint) const override {
        if (const auto system = Get<ParticleSystem>())
            system->DrawAmongWidgets(batch, color * tint);
    }
    Vec2 PreferredSize(float /*width*/) const override { return Vec2{0}; }
};

}  // namespace engine
