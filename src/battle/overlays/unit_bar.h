#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

namespace game {

class Unit;

enum class UnitBarType { HP = 0, Ammo = 1, Shield = 2 };

/// A widget that shows something about one unit. It learns of changes from the unit's events.
class UnitBar : public engine::Component {
public:
    engine::Ref<Unit> unit;

protected:
    /// Moves to where the main camera shows the unit's feet. False when either is missing.
    bool UpdatePosition();
    /// Only after an `UpdatePosition` that succeeded.
    engine::Vec2 OnScreen(engine::Vec3 point) const;

    /// The unit's object, read without a look at the unit itself while it is the same unit.
    engine::SceneObject* UnitObject();

private:
    engine::Ref<engine::Camera> mainCam;
    engine::Handle knownUnit;
    engine::SceneObject* unitObject = nullptr;
};

/// A bar of hit points. Its front fill follows them at once, while the fill behind it slides down
/// after a loss. A hidden bar shows itself at the first loss.
class HitPointBar : public UnitBar {
public:
    UnitBarType _type = UnitBarType::HP;
    engine::Ref<engine::Image> sprFG_HP;
    engine::Ref<engine::Image> sprFG_Damage;

    void ResetHP();
    void OnUpdateHP();

protected:
    /// Fills the bar, lets go of the earlier unit and listens to this one.
    void Bind(engine::Ref<Unit> newUnit);
    void Unbind();
    void UpdateAmount(float amount);

    virtual void SetFront(float amount);
    virtual void Show() { Object().SetActive(true); }
    virtual void OnDestroyed() = 0;
};

}  // namespace game
