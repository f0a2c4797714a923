// The sounds that units and their weapons make.

#include <fmt/core.h>

#include "battle/units/unit.h"
#include "engine/core/text.h"
#include "foundation/sound/audio_manager.h"
#include "game_data/config/config_hero.h"
#include "game_data/constants/game_sounds.h"

namespace game {
namespace {

void PlayGun(std::string_view name) {
    // The flag marks the sound as a gun's; the hit and explosion sounds of turrets go without it.
    PlaySfx(name, /*soundGun=*/true);
}

void LoopGun(std::string_view name) {
    // Without an audio manager the loop is silently skipped, as is its stop.
    if (AudioManager::instance) AudioManager::instance->PlayLoop(name, /*soundGun=*/true);
}

void StopAfter(std::string_view name, float delay) {
    if (AudioManager::instance) AudioManager::instance->Stop(name, delay);
}

}  // namespace

void Unit::PlayGunSingleSFX() const {
    PlayGun(GameSFX::SFX_GATLING);
}

void Unit::PlayRocketShootSFX() const {
    PlayGun(GameSFX::ROCKET_LAUNCH);
}

void Unit::PlayRocketHitSFX() const {
    PlayGun(GameSFX::ROCKET_EXPLODE);
}

void Unit::PlayTeslaSFX() const {
    PlayGun(GameSFX::SFX_TESLA);
}

void Unit::PlayHitSFX() const {
    PlaySfx(GameSFX::TURRET_HIT);
}

void Unit::PlayTurretExplodeSFX() const {
    // The same sound as `PlayRocketHitSFX`, but not marked as a gun's.
    PlaySfx(GameSFX::ROCKET_EXPLODE);
}

void Unit::PlayFlameSFX() const {
    LoopGun(GameSFX::SFX_FLAMETHROWER_FIRE);
}

void Unit::StopFlameSFXWithDelay(float delay) const {
    // Loops are stopped by name, so this has to name the sound that `PlayFlameSFX` starts; the
    // laser pair follows the same rule.
    StopAfter(GameSFX::SFX_FLAMETHROWER_FIRE, delay);
}

void Unit::PlayLaserSFX() const {
    LoopGun(GameSFX::SFX_LASER);
}

void Unit::StopLaserSFXWithDelay(float delay) const {
    StopAfter(GameSFX::SFX_LASER, delay);
}

void Unit::PlayUltimatePerformSFX() const {
    PlayHeroSFX("Ultimate_Perform");
}

void Unit::PlayHeroSFX(std::string_view occasion) const {
    const ConfigHeroRecord* row = Properties().ConfigUnit();
    // A unit without a hero row has no voice and stays silent.
    if (!row || !AudioManager::instance) return;
    // Only the row's name is put in lower case: "Tesla" with "Ultimate_Perform" gives
    // "SFX_Hero_tesla_Ultimate_Perform".
    AudioManager::instance->Play(
        fmt::format("SFX_Hero_{}_{}", engine::ToLower(row->name), occasion));
}

}  // namespace game
