// The floating numbers and short texts of the battle: damage, misses, ammunition gained, coins.

#include <charconv>

#include "battle/flow/game_prefab_utils.h"
#include "battle/flow/spawn_manager.h"
#include "battle/overlays/damage_text.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "foundation/helpers/saturating.h"

namespace game {

using namespace engine;

namespace {

// Written into merged ammunition texts and searched for in `FirstAmmoTextNear`, so a merged text
// can be found and merged again.
constexpr std::string_view BulletIcon = "<sprite name=Bullet>";
constexpr float AmmoMergeDistance = 50;

// Drops the depth of the projected point, and falls back to the origin when there is no main
// camera.
Vec3 OnScreen(const Unit& unit) {
    const Ref<Camera> camera = Camera::Main();
    return camera ? Vec3{Vec2{camera->WorldToScreen(unit.Position())}, 0} : Vec3{0};
}

// Returns null when the template or the parent is missing. The template must carry both a `Label`
// and a `DamageText` on its root, as neither is tested. The position is set before `JumpText`,
// which works out the jump from where the object stands.
Ref<DamageText> ShowText(Template original, Ref<SceneObject> parent, Vec3 position,
                         std::string_view text) {
    if (!original || !parent) return {};
    SceneObject& copy = Instantiate(*original, *parent);
    copy.SetPosition(position);
    copy.Get<Label>()->SetText(std::string(text));
    const Ref<DamageText> floating = copy.Get<DamageText>();
    floating->JumpText();
    return floating;
}

// Takes the first match in child order, not the closest. Inactive children are passed over, and a
// distance of exactly 50 is already too far.
Ref<DamageText> FirstAmmoTextNear(const SceneObject& parent, Vec2 position) {
    for (const Ref<SceneObject>& child : parent.Children()) {
        const Ref<DamageText> text = child->Get<DamageText>();
        if (text && child->IsActive() &&
            child->Get<Label>()->Text().find(BulletIcon) != std::string::npos &&
            glm::distance(Vec2{child->Position()}, position) < AmmoMergeDistance) {
            return text;
        }
    }
    return {};
}

/// The first number that follows a plus sign, or 0.
int GainIn(std::string_view text) {
    // A plus sign without digits right after it, or with a number too large for 32 bits, is
    // skipped and the search goes on: "a+b +12" gives 12.
    for (size_t plus = text.find('+'); plus != text.npos; plus = text.find('+', plus + 1)) {
        std::uint32_t gain = 0;
        const auto read = std::from_chars(text.data() + plus + 1, text.data() + text.size(), gain);
        if (read.ec == std::errc{}) return SaturateToInt(gain);
    }
    return 0;
}

}  // namespace

void SpawnManager::SpawnTextDamage(Ref<Unit> target, std::string_view text, bool isCritDamage,
                                   bool isPoisonDamage, bool isHeal) {
    if (!target) return;
    const GamePrefabUtils& prefabs = *GamePrefabUtils::Instance();
    Template original = target->IsCreep() ? prefabs.txtDamagePrefabPlayer : prefabs.txtDamagePrefab;
    // Later tests override earlier ones, so heal wins over poison and poison over crit. The parent
    // below depends on crit alone: a poisonous crit uses the poison template under the crit
    // parent.
    if (isCritDamage) original = prefabs.txtDamageCritPrefab;
    if (isPoisonDamage) original = prefabs.txtDamagePoisonPrefab;
    if (isHeal) original = prefabs.txtHealPrefab;
    ShowText(original, isCritDamage ? contentTextDamageCrit : contentTextDamage, OnScreen(*target),
             text);
}

void SpawnManager::SpawnTextDamage(Ref<Unit> target, std::int64_t damage, bool isCritDamage,
                                   std::string_view icon) {
    SpawnTextDamage(target, fmt::format("{}{}", icon, damage), isCritDamage);
}

void SpawnManager::SpawnTextAmmo(Ref<Unit> target, std::string_view text) {
    if (!target || !contentTextAmmo) return;
    const Vec3 position = OnScreen(*target);
    const Ref<DamageText> near = FirstAmmoTextNear(*contentTextAmmo, position);
    // Two turrets can stand close enough for their texts to overlap on screen, so the owner must
    // match too. Otherwise a separate text is shown.
    if (near && near->GetUnitTargeting() == target) {
        Label& label = *near->Get<Label>();
        // Adds the new gain to the one on display: "+3" on the label and "+2" arriving become "+5"
        // followed by the icon.
        const int sum = SaturatingAdd(GainIn(label.Text()), GainIn(text));
        label.SetText(fmt::format("+{} {}", sum, BulletIcon));
        return near->JumpText();
    }
    const Template original = GamePrefabUtils::Instance()->txtAmmoPrefab;
    if (const auto shown = ShowText(original, contentTextAmmo, position, text)) {
        // Records the owner that the next gain is compared with; without it no later text would
        // merge into this one.
        shown->SetUnitTargeting(target);
    }
}

void SpawnManager::SpawnTextInfoTransUI(const SceneObject& widget, std::string_view text,
                                        Color color) {
    SpawnTextInfoPosUI(widget.Position(), text, color);
}

// The position is used as given, without the camera projection that unit texts go through. The
// colour travels as a tag inside the text, so the label's own colour is not set here.
void SpawnManager::SpawnTextInfoPosUI(Vec3 position, std::string_view text, Color color) {
    ShowText(GamePrefabUtils::Instance()->txtDamagePrefabPlayer, contentTextDamage, position,
             fmt::format("<color={}>{}</color>", color.ToHex(), text));
}

}  // namespace game
