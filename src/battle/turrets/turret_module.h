#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace game {

class UnitTurret;

/// A turret's head. It turns toward the turret's target, says when it points closely enough to
/// fire, works the barrels in turn, and drops the turret's parts into place when it is spawned.
/// Angles are degrees, and every part may be absent.
class TurretModule : public engine::Component {
public:
    enum class TypeGunAnim { None, Punch, Round };
    using Part = engine::Ref<engine::SceneObject>;

    float angleAttackZone = 20;
    float rotateDuration = 0.2f;
    /// The part that yaws and the one that pitches, with their limits from where they start.
    Part module_horizon;
    engine::Vec2 minMaxHorizone{-180, 180};
    Part module_verticle;
    engine::Vec2 minMaxVerticle{-45, 45};
    /// A barrel's recoil along its z, and the local position that it comes back to.
    float gun_Punch = -0.3f;
    engine::Vec3 gunOriginalPos{0};
    /// The barrels, and the muzzle of each. Particles on a muzzle play at each of its shots.
    std::vector<Part> module_Guns;
    std::vector<Part> barrel_Guns;
    TypeGunAnim typeGunAnim = TypeGunAnim::None;
    Part attackPoint;
    /// What it faces: the turret's last target.
    Part target;
    /// That of its own object, unless it is set.
    engine::Ref<UnitTurret> unitTurret;
    /// In the order in which they land. Aiming would cut short the drop of the yaw part.
    std::vector<Part> AnimModules;
    /// Is switched on when the first part lands.
    Part SpawnEffect;

    /// Whether it points within `angleAttackZone` of the target.
    bool AttackZone() const { return attackZone; }
    /// A locked head does not turn.
    bool IsLocked() const { return isLocked; }
    void SetIsLocked(bool locked);
    bool IsMultipleGun() const { return module_Guns.size() > 1; }

    /// Moves the attack point to the next muzzle and animates its barrel. A recoil lasts `time`.
    void AnimAttackPlay(float time);
    /// Part i lands after i steps. On a staging bench, or without parts, nothing moves and
    /// `onComplete` never runs.
    void PlayAssembleAnimation(float dropHeight, float stepDuration,
                               std::function<void()> onComplete = {});
    /// Swings the head from side to side for ever.
    void StartHorizonOscillation(float legDuration);
    void KillAllTweens() { tweens.KillAll(); }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { KillAllTweens(); }

    void StepYaw();
    void StepPitch();
    void AnimateBarrel(engine::SceneObject& gun, float time);
    void ShowSpawnEffect();

    bool attackZone = false;
    bool isLocked = false;
    float initialY_horizone = 0;
    float initialX_verticle = 0;
    /// The target's middle at the moment when it was taken.
    engine::Vec3 centerTarget{0};
    std::size_t currentGunIndex = 0;
    engine::TweenList tweens;
};

}  // namespace game
