/*
 * Fills and drives the popup for one turret. LoadUI takes a config record, copies the player's
 * slot for it and hands both to the Show methods; the upgrade button spends through UpgradeTurret
 * and then runs LoadUI again. `shown`, `heroSlot` and `upgraded` carry the latest load over to the
 * button press, so they must be set together. The next and back buttons also come back through
 * LoadUI, with the record the browser picked.
 */
#include "screens/menu/ui_turret_info.h"

#include <fmt/format.h>

#include "engine/tween/tweens.h"
#include "foundation/events/game_event_publisher.h"
#include "foundation/lists/game_load_component_utils.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/sprites/sprite_resource_manager.h"
#include "game_data/config/config_hero.h"
#include "game_data/constants/game_sounds.h"
#include "game_data/player/game_data_manager.h"
#include "game_data/quests/quest_manager.h"
#include "screens/kit/optional_widgets.h"
#include "screens/kit/ui_floating_text.h"
#include "screens/menu/garage_rules.h"
#include "screens/menu/ui_garage.h"

namespace game {

using namespace engine;
using namespace optional_widgets;

namespace {

/// The flash of what an upgrade has raised.
constexpr Color Gain = colors::Yellow;
constexpr float GrownScale = 1.3f;
constexpr float PortraitStep = 0.18f;
constexpr float LevelStep = 0.15f;
// Neither flash outlasts the shorter step, 0.15 s, so the scaling alone sets a pulse's length:
// 0.36 s for the portrait, 0.3 s for the level.
constexpr float FlashIn = 0.12f;
constexpr float FlashOut = 0.15f;

ClientDataPlayer& Player() {
    return GameDataManager::PlayerMe();
}

/// Grows and flashes, then settles back.
template <class Graphic>
Tween Pulse(Graphic& graphic, float step) {
    SceneObject& object = graphic.Object();
    // A pulse may still be running from the last upgrade. It is stopped and the scale put back to
    // 1, so that the new one does not start from a half-grown size.
    KillTweensOf(object);
    object.SetLocalScale(1);
    return Sequence(graphic)
        .Append(TweenScale(object, GrownScale, step).Eased(Ease::OutBack))
        .Join(TweenColor(graphic, Gain, FlashIn))
        .Append(TweenScale(object, 1, step).Eased(Ease::InBack))
        .Join(TweenColor(graphic, colors::White, FlashOut));
}

}  // namespace

void UITurretInfo::UnregisterInstance() {
    ManualSingletonMono::UnregisterInstance();
    tweens.KillAll();
}

void UITurretInfo::LoadUI(const ConfigHeroRecord* cfg,
                          const std::vector<const ConfigHeroRecord*>* allTurrets, int index,
                          std::function<void()> upgradeCallback) {
    if (!cfg) return;
    Show(uiContent, true);
    // The callback must reach the browser before the move below, after which the parameter can no
    // longer be relied on.
    browser.Remember(allTurrets, index, upgradeCallback);
    shown = cfg;
    upgraded = std::move(upgradeCallback);
    heroSlot = Player().Inventory.GetHeroData(cfg->prefab);

    Rebind(btnClose, *this, [this] { HideUI(); });
    Rebind(btnDimmed, *this, [this] { HideUI(); });

    if (const auto sprites = SpriteResourceManager::Instance()) {
        // The atlas name joins avatar and tier: an avatar `gun` at tier 2 gives `gun_lv2`.
        const Sprite* portrait =
            sprites->GetSpriteAtlasCommon(fmt::format("{0}_lv{1}", cfg->avatar, heroSlot.tier));
        if (iconTurret) iconTurret->sprite = portrait;
        if (turretShardIcon) turretShardIcon->sprite = portrait;
    }
    SetText(turretText, cfg->name);
    SetText(levelText, fmt::format("{0}", heroSlot.level));
    SetText(tierText, fmt::format("Tier {0}", heroSlot.tier));
    ShowStats(*cfg);
    ShowPrice();
    ShowTiers(*cfg);
    browser.Bind(
        btnNext, btnBack, *this,
        [this](const ConfigHeroRecord& next, const std::vector<const ConfigHeroRecord*>& list,
               int at,
               const std::function<void()>& completed) { LoadUI(&next, &list, at, completed); });
    ShowUnlock(*cfg);
}

void UITurretInfo::ShowStats(const ConfigHeroRecord& cfg) {
    const TurretStats stats = DescribeTurretStats(cfg, heroSlot.level);
    SetText(damageText, stats.damage.text);
    SetText(maxHPText, stats.maxHP.text);
    SetText(attackRangeText, stats.range.text);
    SetFill(progressDmg, stats.damage.baseFill);
    SetFill(progressBonusDmg, stats.damage.currentFill);
    SetFill(progressMaxHP, stats.maxHP.baseFill);
    SetFill(progressBonusMaxHP, stats.maxHP.currentFill);
    SetFill(progressAttackRange, stats.range.baseFill);
    SetFill(progressBonusAttackRange, stats.range.currentFill);
}

void UITurretInfo::ShowPrice() {
    const TurretPrice price = TurretLevelPrice(heroSlot.level);
    shardCost = price.shards;
    gemCost = price.gems;
    const ShardProgress shards = TurretShardProgress(heroSlot);
    SetText(shardsText, shards.text);
    SetFill(progressShard, shards.fill);
    // At the top level both price labels read MAX, while the shard bar is still filled. The stored
    // costs feed only these labels; the purchase works from `heroSlot`.
    const bool top = heroSlot.level >= MaxTurretLevel;
    SetText(costGemText, top ? "MAX" : fmt::format("{0}", gemCost));
    SetText(costShardsText, top ? "MAX" : fmt::format("{0}", shardCost));
}

void UITurretInfo::ShowTiers(const ConfigHeroRecord& cfg) {
    if (!skillRect) return;
    const std::vector<TierStep> tiers = TurretTiers(cfg, heroSlot.level);
    // The filler holds `tiers` by reference, so it has to run before this method returns. `at`
    // throws when a row has fewer than two texts or no object.
    GameLoadComponentUtils::LoadComponents(tiers, *skillRect, [&](int i, SceneObject& item) {
        UICommonComp& row = *item.Get<UICommonComp>();
        row.listText.at(0)->SetText(tiers[i].skill);
        row.listText.at(1)->SetText(fmt::format("LV.{0}", tiers[i].level));
        row.listGameObject.at(0)->SetActive(tiers[i].locked);
    });
}

void UITurretInfo::ShowUnlock(const ConfigHeroRecord& cfg) {
    const int chapter = TurretUnlockChapter(cfg);
    // The unlock chapter itself counts as reached: for chapter 5, a LevelMap of 4 is locked and 5
    // is not.
    const bool locked = Player().Statistic.LevelMap < chapter;
    Show(upgradeGO, !locked);
    if (btnUpgrade) btnUpgrade->Object().SetActive(!locked);
    ShowHolder(lockText, locked);
    // A locked turret leaves here with its button hidden, so no upgrade handler is bound for it.
    if (locked) return SetText(lockText, fmt::format("Unlock at Chapter {0}", chapter));
    Rebind(btnUpgrade, *this, [this] { OnClickedUpgrade(); });
}

void UITurretInfo::HideUI() {
    Show(uiContent, false);
    if (const auto garage = UIGarage::Instance()) garage->LoadUI();
}

void UITurretInfo::OnClickedUpgrade() {
    if (!shown) return;
    const ConfigHeroRecord& cfg = *shown;
    LogInfo("Upgrade {0} - {1} - {2}", cfg.name, heroSlot.level, heroSlot.shards);
    ClientDataPlayer& player = Player();
    const UpgradeResult result = UpgradeTurret(player, cfg, heroSlot);
    // A refusal leaves the popup as it is. A missing entry is only logged; the others get a toast,
    // and a shortage of money also a sound.
    if (result.outcome != UpgradeOutcome::Upgraded) {
        const std::string_view refusal = RefusalText(result.outcome);
        LogError("{}", refusal);
        if (result.outcome == UpgradeOutcome::NoEntry) return;
        ShowToast(refusal);
        if (IsShortOfMoney(result.outcome)) PlaySfx(GameSFX::NOT_ENOGH_MONEY);
        return;
    }

    // On success the callback further down runs from a local copy, since it may reload the popup
    // and so replace `upgraded` in the middle of its own call.
    GameEventPublisher::OnUpgradeGarage();
    if (const auto audio = AudioManager::instance) audio->Play(GameSFX::EQUIP_GEAR);
    // The refresh below carries none: the garage catches up when the popup closes.
    if (const std::function<void()> completed = upgraded) completed();
    player.SaveData();
    ShowToast(fmt::format("Upgrade {0} to level {1}", cfg.name, result.level));
    CountQuestAction(QuestActionId::UPGRADE_TURRET, 1);
    PlayUpgraded();
    // The null list keeps the browser's place. `heroSlot` is read again, so the next press starts
    // from the new level.
    LoadUI(&cfg, nullptr, -1, {});
}

void UITurretInfo::PlayUpgraded() {
    tweens.KillAll();
    if (iconTurret) tweens.Add(Pulse(*iconTurret, PortraitStep));
    if (levelText) tweens.Add(Pulse(*levelText, LevelStep));
}

}  // namespace game
