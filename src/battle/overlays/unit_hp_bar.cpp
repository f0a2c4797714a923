#include "battle/overlays/unit_hp_bar.h"

#include <algorithm>

#include "battle/units/unit.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace game {

using namespace engine;

namespace {

constexpr float HealthyAbove = 0.6f;
constexpr float WoundedAbove = 0.35f;

/// From the top of the unit's collider.
constexpr Vec3 OverHead{0, 0.45f, -0.2f};
/// Screen units of bar for each world unit of body.
constexpr float WidthPerGirth = 46;
constexpr float MinWidth = 44;
constexpr float MaxWidth = 120;

}  // namespace

void UnitHPBar::Init(Ref<Unit> newUnit) {
    Bind(newUnit);
    Object().SetActive(false);
    UpdatePosition();
}

void UnitHPBar::OnUpdateShield(std::int64_t shield) {
    if (!unit) return;
    const auto maxHP = static_cast<float>(unit->GetMaxHP());
    UpdateAmount(maxHP > 0 ? static_cast<float>(shield) / maxHP : 0);
}

void UnitHPBar::OnUpdate() {
    if (!UpdatePosition()) return Destroy(Object());
    if (!UnitObject()->IsActive()) Object().SetActive(false);
}

void UnitHPBar::SetFront(float amount) {
    HitPointBar::SetFront(amount);
    if (!sprFG_HP) return;
    sprFG_HP->color = amount > HealthyAbove   ? healthyColor
                      : amount > WoundedAbove ? woundedColor
                                              : dyingColor;
}

void UnitHPBar::Show() {
    if (UpdatePosition()) FitToUnit();
    HitPointBar::Show();
}

// At once, so that a unit that is reused in this very frame asks for a new bar.
void UnitHPBar::OnDestroyed() {
    DestroyNow(Object());
}

void UnitHPBar::FitToUnit() {
    const Ref<Collider> collider = unit->Collider();
    if (!frame || !collider) return;
    const Bounds body = collider->WorldBounds();
    const Vec3 size = body.max - body.min;
    const Vec3 feet = unit->Position();
    const Vec3 head{feet.x, body.max.y, feet.z};

    RectTransform& rect = frame->Rect();
    const float width = std::max(size.x, size.z) * WidthPerGirth;
    rect.SetSize({std::clamp(width, MinWidth, MaxWidth), rect.Size().y});
    rect.SetAnchoredPosition(OnScreen(head + OverHead) - OnScreen(feet));
}

}  // namespace game
