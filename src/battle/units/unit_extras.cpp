// The operations of a unit that nothing calls yet.

#include <algorithm>

#include "battle/skills/skill.h"
#include "battle/units/hit_points.h"
#include "battle/units/unit.h"
#include "battle/units/unit_material_component.h"
#include "engine/scene/world.h"
#include "foundation/helpers/saturating.h"
#include "foundation/sound/audio_manager.h"
#include "game_data/config/config_hero.h"

namespace game {

namespace {
constexpr int FullMana = 100;
constexpr float FirstLoopVolume = 0.3f;
}  // namespace

engine::Ref<UnitMaterialComponent> Unit::UnitMaterialComponent() const {
    // The `game::` is needed, because inside the class the method's own name hides the type.
    return Get<game::UnitMaterialComponent>();
}

HeroClassType Unit::HeroClass() const {
    const ConfigHeroRecord* row = Properties().ConfigUnit();
    return row ? row->HeroClass : HeroClassType::None;
}

bool Unit::IsUsingSkill() const {
    return SkillActive && SkillActive->IsActivating();
}

// Judged by the effects set on the unit's properties: either a slash or a hit effect is enough.
bool Unit::IsDamageMelee() const {
    return Properties().meleeSlashFxPrefab || Properties().hitFxPrefab;
}

void Unit::IncreaseAllHP(std::int64_t amount) {
    // The maximum goes up first, because `IncreaseHP` caps at it. A unit at 100 of 100 that gains
    // 20 ends at 120 of 120; the other way round it would stay at 100.
    UnitStat().SetMaxHP(HitPoints::Add(UnitStat().MaxHP(), amount));
    IncreaseHP(amount);
}

void Unit::IncreaseMana(int amount) {
    // 95 and 10 give 100. The saturating sum keeps a huge amount from overflowing before the cap
    // is applied.
    SetMana(std::min(SaturatingAdd(GetMana(), amount), FullMana));
}

bool Unit::IsFullMana() const {
    return GetMana() >= FullMana;
}

float Unit::GetAtkInterval(bool noModify) const {
    return Modified(&Stats::attackInterval, &EffectSums::attackInterval, noModify);
}

float Unit::GetReloadTime(bool noModify) const {
    return Modified(&Stats::reloadTime, &EffectSums::reloadTime, noModify);
}

float Unit::GetAtkSpd(bool noModify) const {
    const float speed = Modified(&Stats::attackSpeed, &EffectSums::attackSpeed, noModify);
    return noModify ? speed : std::max(speed, 0.0f);
}

float Unit::GetSkillDamageBonus() const {
    const float percent = UnitStat().skillDamageBonusPercent;
    // The percentage is a whole number of hundredths: 20 percent of a damage of 50 adds 10. Zero
    // or less adds nothing.
    return percent > 0 ? GetDamage() * percent / 100 : 0;
}

// Keeps one looping source per unit. The first call creates it at a fixed volume, a call with
// another clip takes the current gun volume, and a call with the same clip leaves the loop running
// without a restart. Disabling ignores the clip.
void Unit::PlayLoopSoundGun(const engine::AudioClip* clip, bool isDisable) {
    if (isDisable) {
        if (soundLoopGun) engine::DestroyNow(engine::Ref<engine::Component>(soundLoopGun));
        return;
    }
    if (!soundLoopGun) {
        soundLoopGun = Object().Add<engine::AudioSource>();
        soundLoopGun->loop = true;
        soundLoopGun->SetVolume(FirstLoopVolume);
    } else if (soundLoopGun->clip == clip) {
        return;
    } else if (AudioManager::instance) {
        soundLoopGun->SetVolume(AudioManager::instance->volumeSFXGun());
    }
    soundLoopGun->clip = clip;
    soundLoopGun->Play();
}

}  // namespace game
