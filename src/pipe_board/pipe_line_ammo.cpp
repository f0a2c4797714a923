// How a piece counts the ammunition that passes it, and feeds the turret of a turret end.

#include "battle/flow/game_battle_manager.h"
#include "battle/flow/spawn_manager.h"
#include "battle/flow/tutorial_hooks.h"
#include "battle/turrets/unit_turret.h"
#include "engine/core/time.h"
#include "foundation/events/game_event_publisher.h"
#include "foundation/helpers/saturating.h"
#include "game_data/config/config_bonus_item.h"
#include "game_data/config/config_hero.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/player/game_data_manager.h"
#include "pipe_board/pipe_line_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr Color GainColor = colors::Yellow;

void TakeSettingsOfItem(PipeLine& piece) {
    const auto* item = GameConfigManager::ConfigBonusItem().GetConfigRecordByType(piece.type);
    // A kind without an item record keeps the values it has.
    if (!item) return;
    const int level = GameDataManager::PlayerMe().Inventory.GetItemData(item->itemType).level;
    piece.Damage = item->GetDamage(level);
    piece.BulletRequired = item->bullet_required;
    piece.duration = item->duration;
    piece.countdown = item->countdown;
}

}  // namespace

void PipeLine::OnEnable() {
    // Has to be matched by the removal in `OnDisable`, or the event would go on calling a piece
    // that is disabled or destroyed.
    GameEventPublisher::OnGameBattleStartE.Add(this, &PipeLine::Init);
    SetProgress(0);
    if (txtInfo) txtInfo->Object().SetActive(false);
    TakeSettingsOfItem(*this);
}

void PipeLine::OnDisable() {
    GameEventPublisher::OnGameBattleStartE.Remove(this, &PipeLine::Init);
}

void PipeLine::OnUpdate() {
    if (type == PipeLineType::Start || type == PipeLineType::End) return;
    // Runs only while `StartColdown` is set and there is a cooldown to wait for; the second test
    // also keeps the division below from dividing by zero. With a `countdown` of 4, the bar stands
    // at 0.75 after one second, and after four the count starts again from 0.
    if (!StartColdown || countdown <= 0) return;
    time += Time::Delta();
    SetProgress(1 - time / countdown);
    if (time < countdown) return;
    time = 0;
    CountBulletThrough = 0;
    StartColdown = false;
}

void PipeLine::Init() {
    CountBulletThrough = 0;
    // For a turret end, the hero's record replaces what `OnEnable` took from the item settings.
    if (configTurret) BulletRequired = configTurret->bulletRequire;
    LoadProgress();
    SetProgress(0);
}

void PipeLine::OnBulletThrough(BulletFlow& bubble) {
    // Counted before `AddBullet`, so the piece counts what arrived and not what it adds itself.
    CountBulletThrough = SaturatingAdd(CountBulletThrough, bubble.numAmmo);
    AddBullet(bubble);
}

void PipeLine::AddBullet(BulletFlow& bubble) {
    // A piece of level 3 adds 2 to the bubble, and one of level 1 adds nothing.
    if (level() > 1) bubble.AddNumAmmo(level() - 1);
}

void PipeLine::OnBulletEnd(BulletFlow& bubble) {
    PipeLineManager::instance->ReturnBulletToPool(bubble);
    if (!configTurret || !GameBattleManager::IsIn(GameBattleManager::BattleState::Battle)) return;
    CountBulletThrough = SaturatingAdd(CountBulletThrough, bubble.numAmmo);
    BulletRequired = configTurret->bulletRequire;
    // With 10 required, a count of 7 and a bubble of 16 make 23: that is two conversions, and 3
    // stay for the next bubble. If `bulletConvert` is 5, the turret gets 10. The test for more
    // than 0 guards both the division and the remainder.
    if (BulletRequired > 0 && CountBulletThrough >= BulletRequired) {
        // 64 bits wide so that the product below cannot overflow before it is brought back to an
        // int.
        const std::int64_t conversions = CountBulletThrough / BulletRequired;
        CountBulletThrough %= BulletRequired;
        FeedTurret(SaturateToInt(conversions * configTurret->bulletConvert));
    }
    LoadProgress();
}

void PipeLine::FeedTurret(int gain) {
    ShowGain(Object(), fmt::format("+{}", gain));
    if (TutorialHooks* tutorial = TutorialHooks::Find()) tutorial->OnTurretAddBullet();
    // Without a turret the gain is still shown over the piece, but no ammunition is stored.
    if (!turretPrefab) return;
    turretPrefab->SetAmmo(SaturatingAdd(turretPrefab->Ammo(), gain));
    if (const auto spawner = SpawnManager::Instance()) {
        spawner->SpawnTextAmmo(turretPrefab, fmt::format("+{} <sprite name=Bullet>", gain));
    }
}

void PipeLine::ShowGain(const SceneObject& over, std::string_view text) {
    if (const auto spawner = SpawnManager::Instance()) {
        spawner->SpawnTextInfoTransUI(over, text, GainColor);
    }
}

void PipeLine::LoadProgress() {
    if (BulletRequired <= 0) return SetProgress(0);
    // The bar shows what is still missing. With 10 required it is full at 0, at 0.7 after 3, and
    // full again at 10, where the remainder is 0.
    SetProgress(1 - static_cast<float>(CountBulletThrough % BulletRequired) / BulletRequired);
}

void PipeLine::SetProgress(float fill) {
    // The last frame of a cooldown can overshoot, which would make the fill slightly negative.
    if (img_progressBar) img_progressBar->fillAmount = Clamp01(fill);
}

}  // namespace game
