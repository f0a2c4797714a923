#include "battle/overlays/damage_text.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "foundation/events/game_event_publisher.h"
#include "foundation/pool/object_pool_manager.h"

namespace game {

using namespace engine;

namespace {
constexpr int Drift = 5;
}

void DamageText::OnCreate() {
    for (const Ref<Label>& label : Object().GetAllInChildren<Label>()) {
        entries.push_back({label, label->color});
    }
    // For good: leaving a list that holds every unit and every text would mean searching it.
    GameEventPublisher::OnEndBattleE.Add(this, &DamageText::OnGameOver);
}

void DamageText::OnEnable() {
    ObjectPoolManager::Unspawn(Object(), timeDuration);
    for (const auto& [label, originColor] : entries) {
        if (label) label->color = originColor;
    }
}

void DamageText::OnGameOver() {
    if (IsRunning()) Destroy(Object());
}

void DamageText::JumpText() {
    for (const Entry& entry : entries) {
        if (!entry.label) continue;
        SceneObject& object = entry.label->Object();
        const bool own = &object == &Object();
        object.SetLocalPosition(object.LocalPosition() + Up * (own ? 2 * offsetY : offsetY));
        Jump(*entry.label, own || !OnlyTweenParent);
    }
}

void DamageText::Jump(Label& label, bool moves) {
    SceneObject& object = label.Object();
    KillTweensOf(object);
    if (moves) {
        const auto dx = static_cast<float>(CosmeticRandom().Range(-Drift, Drift));
        const Vec3 end = object.LocalPosition() + movePosOffset + Right * dx;
        TweenLocalJump(object, end, jumpPower, timeJump).Eased(ease);
    }
    TweenFade(label, 0, timeJump).Delayed(timeJump / 2);
}

}  // namespace game
