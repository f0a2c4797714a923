/*
 * Shows the player's units, archer, fortress and profile as labels, and turns clicks on them into
 * gem purchases. The inventory entries and the purse are the only state: each click looks its
 * entry up again, lets a rule function pay and change it, and then saves and rebuilds the whole
 * panel. Between purchases, two global events keep the gem count and the name current. They are
 * subscribed at start and must be removed before the component goes.
 */
#include "screens/menu/ui_main_menu.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/render/text/rich_text.h"
#include "foundation/events/game_event_publisher.h"
#include "foundation/lists/game_load_component_utils.h"
#include "foundation/sprites/sprite_resource_manager.h"
#include "game_data/config/config_hero.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/player/game_data_manager.h"
#include "game_data/stats/game_formula.h"
#include "screens/kit/optional_widgets.h"
#include "screens/menu/level_progress.h"
#include "screens/menu/ui_confirm_upgrade.h"

namespace game {

using namespace engine;
using optional_widgets::SetText;

namespace {

// Null when the table has no such prefab; the callers test for it.
const ConfigHeroRecord* RowOf(std::string_view prefab) {
    return GameConfigManager::ConfigHero().GetConfigRecordByPrefab(prefab);
}

/// A unit that has both its entry and its table row at its level.
struct UnitToShow {
    // A view, not a copy: whoever keeps the id beyond the current call must make a string of it,
    // as the click handlers do.
    std::string_view id;
    ItemInventoryData* entry;
    const ConfigHeroRecord* row;
};

// The row is looked up by a prefab name built from the id and the current level, so a level
// without its own row gives nothing, even though the player owns the unit.
std::optional<UnitToShow> FindUnit(ClientDataPlayer& player, std::string_view id) {
    ItemInventoryData* entry = player.Inventory.GetItemInstance(id);
    if (!entry) return {};
    const ConfigHeroRecord* row = RowOf(HeroUnitPrefab(id, ItemHero::GetLevel(entry)));
    if (!row) return {};
    return UnitToShow{id, entry, row};
}

}  // namespace

ClientDataPlayer& UIMainMenu::Player() {
    return GameDataManager::PlayerMe();
}

void UIMainMenu::OnStart() {
    Subscribe();
    LoadUI();
}

void UIMainMenu::Subscribe() {
    GameEventPublisher::OnGemChangedE.Add(this, &UIMainMenu::OnGemChanged);
    GameEventPublisher::OnChangedNameProfileE.Add(this, &UIMainMenu::OnChangedNameProfile);
}

// Has to mirror Subscribe exactly. The events hold `this`, so a handler left behind would be
// called on a destroyed menu.
void UIMainMenu::Unsubscribe() {
    GameEventPublisher::OnGemChangedE.Remove(this, &UIMainMenu::OnGemChanged);
    GameEventPublisher::OnChangedNameProfileE.Remove(this, &UIMainMenu::OnChangedNameProfile);
}

// Touches the gem label alone; prices and levels change only through LoadUI.
void UIMainMenu::OnGemChanged(int value) {
    SetText(textGemOwned, std::to_string(value));
}

void UIMainMenu::OnChangedNameProfile(const std::string& name) {
    SetText(textUsername, Literal(name));
}

// The four parts are independent: one that returns early for a missing entry does not keep the
// others from loading.
void UIMainMenu::LoadUI() {
    LoadUnitRows();
    LoadArcher();
    LoadBaseFortress();
    LoadProfile();
}

void UIMainMenu::LoadUnitRows() {
    if (!contentHeroUpgradeStat) return;
    std::vector<UnitToShow> units;
    // Missing units are dropped before any row is filled, so row i belongs to `units[i]` and not
    // to the i-th id. With the second of three ids missing, rows 0 and 1 show the first and third
    // units.
    for (const std::string_view id : HeroUnitIds) {
        if (const auto unit = FindUnit(Player(), id)) units.push_back(*unit);
    }
    const auto sprites = SpriteResourceManager::Instance();
    GameLoadComponentUtils::LoadCommon(
        units, *contentHeroUpgradeStat, [&](int i, UICommonComp& row) {
            const UnitToShow& unit = units[i];
            const HeroUnitNumbers numbers = ReadHeroUnit(*unit.entry);
            const BaseAttribute stats = GameFormula::GetHeroBaseUpStats(*unit.row, numbers.level);
            // The indices into the row's lists follow the scene's layout, described at
            // `contentHeroUpgradeStat`; the two must change together.
            row.listText.at(0)->SetText(fmt::format("Level {}", numbers.level));
            row.listText.at(1)->SetText(std::to_string(stats.maxHP));
            row.listText.at(2)->SetText(std::to_string(stats.atkDamage));
            if (sprites) row.listImg.at(0)->sprite = sprites->GetHeroSprite(unit.row);
            row.listText.at(5)->SetText(fmt::format("{}", numbers.cooldownSeconds));
            row.listText.at(3)->SetText(std::to_string(numbers.stepPrice));
            row.listText.at(4)->SetText(std::to_string(numbers.cooldownPrice));
            row.listText.at(6)->SetText(fmt::format("{}/{}", numbers.steps, numbers.stepsPerLevel));
            // The cast makes this a float division: 3 steps of 10 fill 0.3 of the bar. The clamp
            // holds the bar at full if the steps ever exceed the level's number.
            row.listImg.at(1)->fillAmount =
                std::clamp(static_cast<float>(numbers.steps) / numbers.stepsPerLevel, 0.f, 1.f);
            const bool ready = numbers.ReadyToEvolve();
            row.listText.at(7)->SetText(ready ? "EVOLVE" : "UPGRADE");
            row.listGameObject.at(0)->SetActive(ready);

            // The handlers outlive this function, so they own a copy of the id and look the entry
            // up on each click, instead of keeping pointers from `units`.
            const std::string id(unit.id);
            Event<>& step = row.listButton.at(0)->OnClick;
            // Each purchase fills the rows again. Without the clear, a reused row would collect
            // handlers, and a single click would pay several times.
            step.Clear();
            step.Add(this, [this, id] { OnClickedUpgradeUnit(id); });
            Event<>& cooldown = row.listButton.at(1)->OnClick;
            cooldown.Clear();
            cooldown.Add(this, [this, id] { OnClickedUpgradeCooldown(id); });
        });
}

void UIMainMenu::LoadArcher() {
    const ItemInventoryData* archer = Player().Inventory.GetItemInstance(ArcherId);
    if (!archer) return;
    const int level = ItemHero::GetLevel(archer);
    const int units = ItemHero::GetLevelUnit(archer);
    // Both prices need only the entry, so they are set before the row is tested; without a row,
    // the attack and unit count keep their old text.
    SetText(textArcherCostUpgradeStat,
            std::to_string(GameFormula::GetCostUpgradeArcherStat(level)));
    SetText(textArcherCostUpgradeUnit,
            std::to_string(GameFormula::GetCostUpgradeArcherUnit(units)));
    // Unlike the hero units, the archer has one row for all levels, found by the bare id; the
    // level enters through the formula.
    const ConfigHeroRecord* row = RowOf(ArcherId);
    if (!row) return LogError("Config archer not found");
    SetText(textArcherAtk, std::to_string(GameFormula::GetHeroBaseUpStats(*row, level).atkDamage));
    SetText(textArcherNumUnit, std::to_string(units));
}

void UIMainMenu::LoadBaseFortress() {
    const ItemInventoryData* fortress = Player().Inventory.GetItemInstance(BaseFortressId);
    if (!fortress) return LogError("baseFortress not found");
    const int level = ItemHero::GetLevel(fortress);
    SetText(textBaseHP, std::to_string(GameFormula::GetBaseFortressUpgradeHP(level)));
    SetText(textBaseCostUpgrade, std::to_string(GameFormula::GetCostUpgradeBaseStat(level)));
}

void UIMainMenu::LoadProfile() {
    const ClientDataPlayer& player = Player();
    const PlayerStatistics& progress = player.Statistic;
    SetText(textGemOwned, std::to_string(player.Currency.Gem()));
    SetText(textUsername, Literal(player.Profile.displayName));
    SetText(textLevel, std::to_string(progress.Level));
    const int exp = ExpToNextLevel(progress.Level);
    SetText(textLevelProgress, fmt::format("{}/{}", progress.Exp, exp));
    if (sliderLevelProgress) {
        sliderLevelProgress->fillAmount = LevelProgressFill(progress.Exp, exp);
    }
}

// Every purchase path ends here, and only once something was paid, so a refused click neither
// writes the save nor rebuilds the panel.
void UIMainMenu::SaveAndReload() {
    Player().SaveData();
    LoadUI();
}

// The id may be a view into the clicked row's own handler, which the reload clears, so nothing
// reads it after SaveAndReload.
void UIMainMenu::OnClickedUpgradeUnit(std::string_view id) {
    ClientDataPlayer& player = Player();
    const auto unit = FindUnit(player, id);
    if (!unit) return;
    const HeroUnitNumbers numbers = ReadHeroUnit(*unit->entry);
    // Guards both paths: a unit ready to evolve opens no card either while the gems are below
    // `stepPrice`. With a price of 100, 99 gems stop here and 100 go on.
    if (player.Currency.Gem() < numbers.stepPrice) return;
    if (!numbers.ReadyToEvolve()) {
        PayHeroUnitStep(player.Currency, *unit->entry);
        return SaveAndReload();
    }
    const auto card = UIConfirmUpgrade::Instance();
    if (!card) return;
    const std::string kept(id);
    // Runs later, when the card calls back, so it fetches the entry anew through its own copy of
    // the id. EvolveHeroUnit decides then whether the evolution goes through; if it does not,
    // nothing is saved.
    card->LoadUI(*unit->row, *unit->entry, [this, kept] {
        ClientDataPlayer& owner = Player();
        ItemInventoryData* entry = owner.Inventory.GetItemInstance(kept);
        if (!entry || !EvolveHeroUnit(owner.Currency, *entry)) return;
        SaveAndReload();
    });
}

void UIMainMenu::OnClickedUpgradeCooldown(std::string_view id) {
    ClientDataPlayer& player = Player();
    const auto unit = FindUnit(player, id);
    // The test of `unit` must stand first, as it guards the dereference in the purchase.
    if (unit && UpgradeHeroCooldown(player.Currency, *unit->entry)) SaveAndReload();
}

ItemInventoryData* UIMainMenu::ArcherToUpgrade() {
    ItemInventoryData* archer = Player().Inventory.GetItemInstance(ArcherId);
    // Reads as `(archer && RowOf(ArcherId)) ? archer : nullptr`, so the table is searched only
    // when there is an entry.
    return archer && RowOf(ArcherId) ? archer : nullptr;
}

/// The gem event comes once from the purse and once more from here.
void UIMainMenu::AfterPurchaseWithEvent() {
    // Sent after the payment, so listeners receive the remaining balance.
    GameEventPublisher::OnGemChanged(Player().Currency.Gem());
    SaveAndReload();
}

void UIMainMenu::OnClickedUpgradeArcherUnit() {
    ItemInventoryData* archer = ArcherToUpgrade();
    if (archer && UpgradeArcherUnit(Player().Currency, *archer)) AfterPurchaseWithEvent();
}

void UIMainMenu::OnClickedUpgradeArcherStat() {
    ItemInventoryData* archer = ArcherToUpgrade();
    if (archer && UpgradeArcherStat(Player().Currency, *archer)) AfterPurchaseWithEvent();
}

// The fortress is bought without a table row, as its hit points and price come from the level
// alone.
void UIMainMenu::OnClickedUpgradeBaseHP() {
    ItemInventoryData* fortress = Player().Inventory.GetItemInstance(BaseFortressId);
    if (fortress && UpgradeBaseHP(Player().Currency, *fortress)) AfterPurchaseWithEvent();
}

}  // namespace game
