/*
 * Splits a destroyed creep into smaller ones. Init hooks Split to the owner's destruction; Split
 * has Summon spawn each creep at the owner's position, and JumpOut animates it to its landing
 * point. Summon sets `IsSummon`, which Split checks, so splitting ends after one generation.
 */
#include "battle/skills/zombie_fat_skill.h"

#include "battle/flow/game_battle_manager.h"
#include "battle/skills/skill_fx.h"
#include "battle/units/unit_creep.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "foundation/helpers/saturating.h"

namespace game {

using namespace engine;

namespace {

constexpr float Endless = 2147483648.0f;

float BodyReach(const Unit& unit) {
    const Ref<Collider> collider = unit.Collider();
    // Half the diagonal of the collider's bounds: a box of 2 by 2 by 1 has a diagonal of 3 and
    // gives 1.5. Without a collider, half the local x scale stands in.
    return (collider ? Length(collider->WorldBounds().Size()) : unit.Object().LocalScale().x) / 2;
}

void JumpOut(UnitCreep& summon, Vec3 landing, Vec3 scale) {
    SceneObject& body = summon.Object();
    const Sequence jump(summon);
    // The growth takes 0.4 s of the 0.6 s jump, so the summon is at full size before it lands.
    jump.Append(TweenJump(body, landing, 2, 0.6f).Eased(Ease::OutQuad))
        .Join(TweenScale(body, scale, 0.4f).Eased(Ease::OutBack))
        .Wait(0.1f)
        .Call([&summon] {
            // The summon may have died, or the battle ended, while the jump was playing.
            if (!summon.IsLive() || !GameBattleManager::IsInstanceValid()) return;
            GameBattleManager::Instance()->CreepMoveToDefault(summon);
        })
        // One that jumps into the base goes to its pool, and may soon be another zombie.
        .OnUpdate([&body, jump] {
            if (!body.IsActive()) jump.Kill();
        });
}

}  // namespace

void Zombie_fat_skill::Init(Unit& owner, UnitList targets, std::function<void()> onCompleted) {
    Duration = Endless;
    Skill::Init(owner, std::move(targets), std::move(onCompleted));
    owner.OnUnitDestroyed.Add(this, &Zombie_fat_skill::Split);
}

void Zombie_fat_skill::Split() {
    const Ref<UnitCreep> creep = Owner.As<UnitCreep>();
    if (!creep || creep->IsSummon || numSpawn < 1) return;

    const Vec3 center = creep->Position();
    ShowSkillFx(&GamePrefabUtils::explosionGreen, 3, center, 0.5f);
    const float reach = BodyReach(*creep) + spawnRadius;
    for (int i = 0; i < numSpawn; ++i) {
        // Dropping the height keeps the landing level with the owner. With a body reach of 1.5 and
        // a `spawnRadius` of 0.5, it lies at most 2 away.
        const Vec3 way = Random().InsideUnitSphere();
        if (Summon(center + Vec3{way.x, 0, way.z} * reach)) Exit();
    }
}

bool Zombie_fat_skill::Summon(Vec3 landing) {
    const Ref<GameBattleManager> battle = GameBattleManager::Instance();
    if (!battle) return false;
    const Ref<UnitCreep> summon =
        battle->SpawnCreepSummons(zombie_name, Owner->Level, Owner->Position(), Vec3{0}, false);
    if (!summon) return false;

    summon->UnitStat().SetMaxHP(Owner->GetMaxHP() / 2);
    summon->UnitStat().SetDamage(SaturateToInt(static_cast<std::int64_t>(Owner->GetDamage() / 2)));
    summon->IsSummon = true;
    summon->Object().SetLocalScale(0);
    summon->Object().SetPosition(Owner->Position());
    JumpOut(*summon, landing, scale_model);
    return true;
}

}  // namespace game
