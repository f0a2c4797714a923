/*
 * Places a bar where the main camera sees its unit, and keeps the two fills of a hit point bar in
 * step with the unit's events. `Bind` subscribes, both hit point events run through `OnUpdateHP`
 * to `UpdateAmount`, and `Unbind` removes the same three subscriptions, so the two lists must
 * match.
 */
#include "battle/overlays/unit_bar.h"

#include <utility>

#include "battle/units/unit.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace game {

using namespace engine;

namespace {

constexpr float TrailSeconds = 0.4f;

void Trail(Image& trail, float amount) {
    // A slide still under way would go on writing `fillAmount` over the new value.
    KillTweensOf(trail);
    // A drop from 0.8 to 0.5 slides for 0.4 seconds, while a rise from 0.5 to 0.8 is set at once.
    if (amount < trail.fillAmount) {
        TweenField(trail, &Image::fillAmount, amount, TrailSeconds).Eased(Ease::OutQuad);
    } else {
        trail.fillAmount = amount;
    }
}

}  // namespace

bool UnitBar::UpdatePosition() {
    if (!mainCam) mainCam = Camera::Main();
    SceneObject* followed = UnitObject();
    if (!mainCam || !followed) return false;
    Object().SetPosition({OnScreen(followed->Position()), 0});
    return true;
}

SceneObject* UnitBar::UnitObject() {
    Unit* now = unit.Get();
    if (!now) return nullptr;
    // A unit keeps its object for as long as it lives.
    if (std::exchange(knownUnit, unit.Id()) != unit.Id()) unitObject = &now->Object();
    return unitObject;
}

Vec2 UnitBar::OnScreen(Vec3 point) const {
    return mainCam->WorldToScreen(point);
}

void HitPointBar::ResetHP() {
    SetFront(1);
    if (sprFG_Damage) Trail(*sprFG_Damage, 1);
}

void HitPointBar::OnUpdateHP() {
    if (unit) UpdateAmount(unit->GetHPRatio());
}

void HitPointBar::Bind(Ref<Unit> newUnit) {
    // This comes before the null check, so an empty `newUnit` leaves a full bar that listens to
    // nothing.
    ResetHP();
    Unbind();
    unit = newUnit;
    if (!unit) return;
    unit->OnUpdateHP.Add(this, &HitPointBar::OnUpdateHP);
    unit->OnUpdateMaxHP.Add(this, &HitPointBar::OnUpdateHP);
    unit->OnUnitDestroyed.Add(this, &HitPointBar::OnDestroyed);
}

void HitPointBar::Unbind() {
    if (!unit) return;
    unit->OnUpdateHP.RemoveAll(this);
    unit->OnUpdateMaxHP.RemoveAll(this);
    unit->OnUnitDestroyed.RemoveAll(this);
    unit = nullptr;
}

void HitPointBar::UpdateAmount(float amount) {
    amount = Clamp01(amount);
    if (amount < 1 && !Object().ActiveSelf()) Show();
    SetFront(amount);
    if (sprFG_Damage) Trail(*sprFG_Damage, amount);
}

void HitPointBar::SetFront(float amount) {
    if (sprFG_HP) sprFG_HP->fillAmount = amount;
}

}  // namespace game
