/*
 * Builds the hidden hero panel and the evolve card that lies over it, and stocks a scratch player
 * with what both work on. One component loads the units' rows and grants the entries and gems on
 * creation, then drops the rows on destruction. The rest lays out widgets and hands their labels,
 * bars and buttons to `UIMainMenu` and `UIConfirmUpgrade`. Widgets in a `UICommonComp` are told
 * apart by their position alone, so the order of those lists is a contract with whoever reads
 * them.
 */
#include "content/scenes/hero_units_view.h"

#include "content/theme/sort_order.h"
#include "content/theme/theme.h"
#include "engine/core/log.h"
#include "engine/storage/resources.h"
#include "game_data/config/config_hero.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/player/game_data_manager.h"
#include "screens/menu/ui_confirm_upgrade.h"
#include "screens/menu/ui_main_menu.h"

namespace game {

using namespace engine;
using namespace theme;

namespace {

/// The units' rows of the turret table, which the game itself never reads.
constexpr std::string_view UnitRows = "Configs/Workshop/ConfigHero";
/// Enough for a few steps and an evolve of each kind.
constexpr int Purse = 600;

// The blocks have to share a height of 1600: the profile ends at 230, the units run from 250 to
// 1032, and the two boxes from 1056 to 1466.
constexpr Vec2 PanelSize{960, 1600};
constexpr float Margin = 36;
constexpr float RowHeight = 250;
constexpr float RowGap = 16;
constexpr float PortraitSide = 210;
constexpr float ButtonWidth = 236;
constexpr Vec2 CardSize{330, 440};
/// The archers' box and the fortress's, side by side under the units.
constexpr Vec2 BlockSize{(PanelSize.x - 3 * Margin) / 2, 410};

/// What the panel works on, for as long as the scene lives: the units' rows in the turret table,
/// and the player's entries and gems.
class HeroUnitStock : public Component {
private:
    // The rows are loaded before the player is checked. A scene on any other player therefore
    // still gets the rows, and gives them back in `OnDestroy`, but its inventory and gems stay as
    // they were.
    void OnCreate() override {
        ConfigHero& table = GameConfigManager::ConfigHero();
        // Has to be read before the load. If the table holds 20 rows here and the load appends 15,
        // the new ones are 20 to 34, and `OnDestroy` drops from 20 on.
        ownRows = table.Records().size();
        if (const auto rows = FindResourceText(UnitRows)) {
            table.LoadFromTextAsset(UnitRows, *rows);
        } else {
            LogError("{} not found", UnitRows);
        }
        if (!GameDataManager::instance || !GameDataManager::instance->scratch) {
            return LogError("The hero units are only for a scratch player");
        }
        ClientDataPlayer& player = GameDataManager::PlayerMe();
        for (const std::string_view unit : HeroUnitIds) {
            player.Inventory.AddHero({.itemId = std::string(unit)});
        }
        player.Inventory.AddHero({.itemId = std::string(ArcherId)});
        player.Inventory.AddHero({.itemId = std::string(BaseFortressId)});
        // Added to what the player has, not set in its place: 50 gems become 650.
        player.Currency.SetGem(player.Currency.Gem() + Purse);
    }

    void OnDestroy() override { GameConfigManager::ConfigHero().DropRowsFrom(ownRows); }

    std::size_t ownRows = 0;
};

/// A counter whose label a screen writes.
Label& AddReadout(Parent parent, std::string name, Place place, std::string_view icon) {
    return AddCounter(parent, std::move(name), place, icon).label;
}

void AddProfile(UIMainMenu& panel, Parent body) {
    auto& band = AddPanel(body, "Profile", AcrossTop(110, 120, Margin), Surface::Dark);
    panel.textUsername = AddText(band, "Name", At(120, 12, 380, 50), "", text::Body.Left());
    const LabelledBar exp = AddLabelledBar(band, "Experience", At(140, 66, 340, 40), Hue::Blue);
    panel.sliderLevelProgress = exp.fill;
    panel.textLevelProgress = exp.label;
    auto& badge = AddIcon(band, "Level", At(24, 22, 84, 84), "gear_badge");
    panel.textLevel = AddText(badge, "Text", Stretched(), "", text::Small);
    panel.textGemOwned = AddReadout(band, "Gems", RightCenter(20, 260, 68), "icon_reward_GE");
}

/// Image 0 the portrait, 1 the step bar; texts 0 to 7 as `UIMainMenu` reads them; object 0 the
/// ready mark; button 0 the step or evolve, 1 the cooldown.
UICommonComp& AddUnitRow(Parent column) {
    // The row is 888 wide. The portrait's window ends at 16 + 210 = 226, the readouts and the step
    // bar lie between 250 and 620, and the step button starts at 888 - 16 - 236 = 636. It ends at
    // a height of 140, and the cooldown button begins at 148, so a change to one of these sizes
    // moves into its neighbour's room.
    auto& row = AddPanel(column, "Unit", Sized(PanelSize.x - 2 * Margin, RowHeight));
    auto& window =
        AddPanel(row, "Window", LeftCenter(16, PortraitSide, PortraitSide), Surface::Window);
    Image& portrait = AddIcon(window, "Portrait", Stretched(12), "");
    const Sign level = AddTag(window, "Level", AcrossBottom(-10, 48, 14), "");
    Label& hp = AddReadout(row, "HP", At(250, 22, 170, 60), "icon_heart");
    Label& damage = AddReadout(row, "Damage", At(436, 22, 184, 60), "icon_sword");
    const LabelledBar steps = AddLabelledBar(row, "Steps", At(250, 102, 370, 44), Hue::Gold);
    AddEndIcon(steps.track, "icon_up");
    Label& seconds = AddReadout(row, "Cooldown", At(250, 162, 160, 60), "icon_clock");

    const PriceButton step = AddPriceButton(row, "BtnStep", AtRight(16, 16, ButtonWidth, 124),
                                            Hue::Green, "UPGRADE", "icon_reward_GE");
    SceneObject& ready = AddRedDot(step.body);
    // Long enough for its price to stand beside the caption.
    const PriceButton cooldown = AddPriceButton(row, "BtnCooldown", AtRight(16, 148, 440, 88),
                                                Hue::Blue, "FASTER", "icon_reward_GE");

    auto& parts = row.Object().Add<UICommonComp>();
    parts.listImg = {portrait, steps.fill};
    // Text 3 is the price of a step, 5 the seconds and 7 the step's caption. A label put in the
    // middle would shift those after it, so a new one belongs at the end.
    parts.listText = {level.label,    hp,      damage,      step.price,
                      cooldown.price, seconds, steps.label, step.caption};
    parts.listGameObject = {ready};
    parts.listButton = {step.button, cooldown.button};
    return parts;
}

void AddArcher(UIMainMenu& panel, Parent body, float top) {
    auto& box = AddPanel(body, "Archer", At(Margin, top, BlockSize.x, BlockSize.y));
    AddText(box, "Title", AcrossTop(14, 50), "ARCHERS", text::Accent.Sized(36));
    auto& window = AddPanel(box, "Window", At(20, 76, 150, 150), Surface::Window);
    AddIcon(window, "Portrait", Stretched(8), "archer");
    panel.textArcherAtk = AddReadout(box, "Attack", AtRight(20, 86, 200, 58), "icon_sword");
    panel.textArcherNumUnit = AddReadout(box, "Units", AtRight(20, 160, 200, 58), "icon_aim");
    const PriceButton stat = AddPriceButton(box, "BtnArcherStat", AtBottom(16, 20, 190, 132),
                                            Hue::Gold, "ATTACK", "icon_reward_GE");
    const PriceButton unit = AddPriceButton(box, "BtnArcherUnit", AtBottomRight(16, 20, 190, 132),
                                            Hue::Gold, "ARCHER", "icon_reward_GE");
    panel.textArcherCostUpgradeStat = stat.price;
    panel.textArcherCostUpgradeUnit = unit.price;
    // Each handler holds a reference to the panel itself, so a press reaches the same `UIMainMenu`
    // that was given the price labels above.
    stat.button.OnClick.Add(&panel, [&panel] { panel.OnClickedUpgradeArcherStat(); });
    unit.button.OnClick.Add(&panel, [&panel] { panel.OnClickedUpgradeArcherUnit(); });
}

// The same margin is measured from the other edge here: the box starts at 960 - 36 - 426 = 498,
// which is 36 past the end of the archers' box at 462.
void AddFortress(UIMainMenu& panel, Parent body, float top) {
    auto& box = AddPanel(body, "Fortress", AtRight(Margin, top, BlockSize.x, BlockSize.y));
    AddText(box, "Title", AcrossTop(14, 50), "FORTRESS", text::Accent.Sized(36));
    auto& window = AddPanel(box, "Window", At(20, 76, 150, 150), Surface::Window);
    AddIcon(window, "Picture", Stretched(22), "icon_shield");
    panel.textBaseHP = AddReadout(box, "HP", AtRight(20, 122, 200, 58), "icon_heart");
    const PriceButton fortify = AddPriceButton(box, "BtnFortress", AcrossBottom(20, 132, 60),
                                               Hue::Gold, "FORTIFY", "icon_reward_GE");
    panel.textBaseCostUpgrade = fortify.price;
    fortify.button.OnClick.Add(&panel, [&panel] { panel.OnClickedUpgradeBaseHP(); });
}

// The upgrade card

/// Text 0 the level, 1 the hit points, 2 the damage; image 0 the portrait.
struct UnitCard {
    SceneObject& container;
    UICommonComp& parts;
    Label& heading;
    SceneObject& character;
    Label& level;
    std::vector<Ref<SceneObject>> stats;
};

// The parts are stacked at fixed heights: the heading down to 56, the card from 64 to 504, the hit
// points from 524 to 588 and the damage from 604 to 668. `place` needs a height that holds them
// all; both callers give 680.
UnitCard AddUnitCard(Parent panel, std::string name, Place place, Hue hue, std::string heading) {
    SceneObject& container = AddGroup(panel, std::move(name), place);
    Label& title =
        AddText(container, "Heading", AcrossTop(0, 56), std::move(heading), text::Accent.Sized(40));
    const Card card = AddCard(container, "Card", AcrossTop(64, CardSize.y), hue);
    const Counter hp = AddCounter(container, "HP", AcrossTop(524, 64, 20), "icon_heart");
    const Counter damage = AddCounter(container, "Damage", AcrossTop(604, 64, 20), "icon_sword");
    auto& parts = container.Add<UICommonComp>();
    parts.listText = {card.title, hp.label, damage.label};
    parts.listImg = {card.picture};
    // The card's title and picture go out twice: the title as text 0 of `parts` and as `level`,
    // the picture as image 0 and as `character`. A write through either way lands on the same
    // widget.
    return {container,  parts,
            title,      card.picture.Object(),
            card.title, {hp.plate.Object(), damage.plate.Object()}};
}

// Its canvas is sorted 10 above the hero panel's, so the card covers the panel when both show.
void AddConfirmUpgrade() {
    SceneObject& canvas = CreateCanvas("ConfirmUpgrade", order::Popup + 10);
    auto& card = canvas.Add<UIConfirmUpgrade>();
    SceneObject& content = AddGroup(canvas, "Content");
    card.uiContent = content;
    const Popup popup = AddPopup(content, "Evolve", {920, 1060}, "EVOLVE");
    card.mainPanel = popup.panel;
    card.closeButton = popup.close;
    card.titleText = popup.title;

    // In a panel 920 wide the first card ends at 52 + 330 = 382 and the second starts at 538. The
    // arrow, 120 wide and centred, fits between them from 400 to 520.
    const UnitCard now =
        AddUnitCard(popup.panel, "Current", At(52, 130, CardSize.x, 680), Hue::Blue, "NOW");
    const UnitCard next =
        AddUnitCard(popup.panel, "Evolved", AtRight(52, 130, CardSize.x, 680), Hue::Gold, "NEXT");
    card.currentCardContainer = now.container;
    card.evolvedCardContainer = next.container;
    card.currentText = now.heading;
    card.evolvedText = next.heading;
    card.currentCharacter = now.character;
    card.evolvedCharacter = next.character;
    card.currentLevelText = now.level;
    card.evolvedLevelText = next.level;
    card.currentStatContainers = now.stats;
    card.evolvedStatContainers = next.stats;
    card.currentHero = now.parts;
    card.evolvedHero = next.parts;
    card.arrowIcon =
        AddIcon(popup.panel, "Arrow", TopCenter(330, 120, 120), "icon_arrow_right").Object();

    const IconTextButton evolve =
        AddIconTextButton(popup.panel, "BtnEvolve", BottomCenter(60, 520, 150), Hue::Green,
                          "icon_reward_GE", "EVOLVE");
    card.upgradeButton = evolve.button;
    card.gemIcon = evolve.icon.Object();
    // Only the content is switched off. The canvas that carries the `UIConfirmUpgrade` stays
    // active, so the component is still there to show the card.
    content.SetActive(false);
}

}  // namespace

UIMainMenu& AddHeroUnits() {
    SceneObject& canvas = CreateCanvas("HeroUnits", order::Popup);
    // Sits on the canvas and not on the popup's root, which is hidden below. The stock thus lasts
    // as long as the canvas, whether the panel is open or closed.
    canvas.Add<HeroUnitStock>();
    const Popup popup = AddPopup(canvas, "HeroPanel", PanelSize, "HEROES");
    SceneObject& root = popup.root;
    auto& panel = root.Add<UIMainMenu>();
    AddProfile(panel, popup.panel);
    const float rowsTop = 250;
    // The column is sized for three rows and the gaps between them, 3 * 250 + 2 * 16 = 782. One
    // row is built here, and the panel is given the column that holds it.
    auto& column = AddColumn(popup.panel, "Units",
                             AcrossTop(rowsTop, 3 * RowHeight + 2 * RowGap, Margin), RowGap);
    AddUnitRow(column);
    panel.contentHeroUpgradeStat = column.Object();
    const float blocksTop = rowsTop + 3 * RowHeight + 2 * RowGap + 24;
    AddArcher(panel, popup.panel, blocksTop);
    AddFortress(panel, popup.panel, blocksTop);
    CloseOnClick(popup.close, root);
    root.Add<CanvasGroup>();
    root.SetActive(false);
    AddConfirmUpgrade();
    return panel;
}

}  // namespace game
