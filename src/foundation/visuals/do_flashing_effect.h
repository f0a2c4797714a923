#pragma once

#include "engine/ui/image.h"

namespace game {

/// Each time it is enabled, flashes its object's image three times in real time and then
/// deactivates the object. Flashes that are under way go on. No scene carries it yet.
class DoFlashingEffect : public engine::Component {
public:
    /// Seconds for which the image shows, and for which it hides.
    float timeDelayFlashing = 0;
    /// Kept for the scenes: the image always shows three times.
    int numLoop = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Toggle();

    engine::Ref<engine::Image> img;
};

}  // namespace game
