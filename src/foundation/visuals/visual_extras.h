#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/singletons/manual_singleton_mono.h"

/// Components that no scene carries at present.
namespace game {

/// Chooses whether a layout made for `referenceResolution` follows the width or the height of its
/// object's rectangle. It only records the choice: the screen scales every canvas alike.
class AspectScaler : public engine::Component {
public:
    /// Chooses at its creation, and not at its start.
    bool runOnAwake = false;
    engine::Vec2 referenceResolution{1080, 1920};
    /// 0 for the width, 1 for the height.
    float matchWidthOrHeight = 0;

    void DoScale();

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Caps the particles of every particle system in its object and beneath it, inactive ones too.
class LimitMaxParticles : public engine::Component {
public:
    int newMaxParticles = 10;

    /// Only lowers a limit, and logs how many systems it changed.
    void ApplyMaxParticles();
};

/// Shakes a list of objects at once, each about where it stands.
class ShakeTweenFx : public ManualSingletonMono<ShakeTweenFx> {
public:
    float duration = 0.5f;
    float strength = 0.5f;
    int vibrato = 10;
    float randomness = 90;
    std::vector<engine::Ref<engine::SceneObject>> listShakers;

    void AddShaker(engine::SceneObject& shaker) { listShakers.push_back(shaker); }
    void Shake();
};

/// Tags with no behaviour.
class ObjectSpawner : public engine::Component {};
class EditorScript : public engine::Component {};
class GUIScript : public engine::Component {};

}  // namespace game
