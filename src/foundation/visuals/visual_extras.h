#pragma once

#include "engine/scene/component.h"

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

/// Tags with no behaviour.
class ObjectSpawner : public engine::Component {};
class EditorScript : public engine::Component {};
class GUIScript : public engine::Component {};

}  // namespace game
