/*
 * Builds the garage page, a scrolling list with a section of turrets and one of items, and the
 * info popups for turrets, items and bonus pipes. The card builders publish their parts through
 * the index-based lists of `UICommonComp`, while the popups hand theirs to a screen component by
 * named field. All three popups start from `AddInfoPopup`, which makes the canvas, window and
 * buttons they share, and `AddScreen` connects these to the component. Texts and pictures that
 * depend on data are left empty for the screens to fill.
 */
#include "content/scenes/garage_page.h"

#include "content/scenes/menu_bars.h"
#include "content/theme/sort_order.h"
#include "content/theme/theme.h"
#include "foundation/lists/ui_common_comp.h"
#include "game_data/config/config_bonus_pipe.h"
#include "game_data/config/game_config_manager.h"
#include "screens/kit/punch_scale.h"
#include "screens/menu/ui_garage.h"
#include "screens/menu/ui_garage_item_info.h"
#include "screens/menu/ui_item_info.h"
#include "screens/menu/ui_turret_info.h"

namespace game {

using namespace engine;
using namespace theme;

namespace {

/// The open tab stands this much higher than the bar, over the end of the list.
constexpr float RaisedTab = 40;

constexpr Vec2 TurretCard{240, 326};
constexpr Vec2 ItemCard{240, 250};
constexpr Vec2 CardSpacing{22, 28};
constexpr float SectionSpacing = 24;
constexpr float SectionHeadHeight = 88;
/// The lit window of an item's card leaves only the dark foot below it.
constexpr float ItemFootHeight = 76;

constexpr Hue TurretHue = Hue::Blue;
constexpr Hue ItemHue = Hue::Teal;

constexpr float PopupWidth = 960;
constexpr float TurretPopupHeight = 1480;
constexpr float ItemPopupHeight = 1120;
constexpr float PipePopupHeight = 900;
/// Inside a popup: its margin, and the picture's window at the top left.
constexpr float Margin = 48;
constexpr float ContentTop = 116;
constexpr float Inner = PopupWidth - 2 * Margin;
constexpr Vec2 Window{400, 380};
// The text column starts to the right of the window, at 48 + 400 + 36 = 484, and keeps the right
// margin: 960 - 484 - 48 = 428 wide.
constexpr float ColumnLeft = Margin + Window.x + 36;
constexpr float ColumnWidth = PopupWidth - ColumnLeft - Margin;
constexpr float BarHeight = 34;
/// Where a bar's track puts its fill.
constexpr float BarRim = 5.5f;
constexpr Vec2 StepButton{150, 150};
constexpr Vec2 UpgradeButton{480, 150};

constexpr TextLook Caption = text::Muted.Sized(28).Left();
constexpr TextLook Value = text::Counter.Sized(36).Right();

/// The frames that a card's body takes: sprite 0 locked, sprite 1 unlocked.
std::vector<const Sprite*> Frames(Hue unlocked) {
    return {LoadSprite(SpriteName("card", Hue::Grey)), LoadSprite(SpriteName("card", unlocked))};
}

/// "Lv" and a number, on a tag over a card's corner.
Sign AddLevelTag(Parent parent, Place place) {
    // The returned sign pairs the plate with the number's label, not with the "Lv" one, so callers
    // write only the number and the prefix stays.
    const Sign tag = AddTag(parent, "Level", place, "Lv");
    tag.label.style.align = TextAlign::Left;
    // Insets and font size follow the plate's height, so one builder serves both tag sizes: a
    // height of 46 starts the number at 50.6 with a font of about 26, a height of 58 at 63.8 with
    // about 33.
    const float height = tag.plate.Object().Rect().Size().y;
    return {tag.plate, AddText(tag.plate, "Number", Stretched(height * 1.1f, 0, height * 0.15f, 0),
                               "", text::Accent.Sized(height * 0.57f).Left())};
}

void AddTurretCard(Parent grid) {
    const Pressable pressable = AddPressable(grid, "TurretCard", Sized(TurretCard.x, TurretCard.y));
    const Card card = AddCard(pressable.face, "Card", Stretched(), TurretHue);
    auto& slots = pressable.button.Object().Add<UICommonComp>();
    const LabelledBar shards =
        AddLabelledBar(card.foot, "Shards", Stretched(18, 0, 0, 0), Hue::Gold);
    Image& shardIcon = AddEndIcon(shards.track, "icon_shard");
    const RectTransform& icon = shardIcon.Object().Rect();
    // A long count keeps clear of the icon, and shrinks rather than run under it.
    const float iconEnd = icon.AnchoredPosition().x + icon.SizeDelta().x;
    // Position plus width is taken as the icon's right edge: an icon at x -10 and 50 wide would
    // start the label at 40.
    Stretched(iconEnd, 0, 10, 0).ApplyTo(shards.label.Object().Rect());
    const Sign level = AddLevelTag(card.body, At(-6, -8, 96, 46));
    SceneObject& lock = AddLock(card.window);
    SceneObject& dot = AddRedDot(card.body);

    // These lists are read by position, so their order is a contract with the code that fills the
    // card. Appending is harmless to existing indices; inserting shifts them.
    slots.listImg = {card.picture, shards.fill, card.body, shardIcon};
    // Sprites 0 and 1 are the frames; the loop below adds 2 and 3, the gold and green fill, then 4
    // and 5, the shard and the up arrow.
    slots.listSprites = Frames(TurretHue);
    // The shard bar's fill and icon, before and once the shards pay for the next level.
    for (const std::string& sprite : {SpriteName("fill", Hue::Gold), SpriteName("fill", Hue::Green),
                                      std::string("icon_shard"), std::string("icon_up")})
        slots.listSprites.push_back(LoadSprite(sprite));
    slots.listText = {card.title, level.label, shards.label};
    // Object 0 is the dot and 1 the lock, the reverse of the item card. The whole level plate is
    // listed, so "Lv" and the number are hidden together.
    slots.listGameObject = {dot, lock, level.plate.Object()};
    slots.listButton = {pressable.button};
}

void AddItemCard(Parent grid) {
    const Pressable pressable = AddPressable(grid, "ItemCard", Sized(ItemCard.x, ItemCard.y));
    const Card card = AddCard(pressable.face, "Card", Stretched(), ItemHue);
    Stretched(13, 13, 13, ItemFootHeight).ApplyTo(card.window.Object().Rect());
    // The title moves into the dark strip under the window: it reaches up to 16 + 46 = 62, below
    // the strip's 76. The card's own foot is not needed and is switched off.
    AcrossBottom(16, 46, 12).ApplyTo(card.title.Object().Rect());
    card.foot.SetActive(false);
    auto& slots = pressable.button.Object().Add<UICommonComp>();
    // Only what the player has unlocked stands in the light.
    Image& light = AddPicture(card.window, "Light", Centered(190, 190), "rays",
                              palette::White.WithAlpha(0.6f));
    // The card already has its picture by now, so the rays are moved to the start of the window's
    // children to lie behind it.
    light.Object().SetAsFirstSibling();
    SceneObject& lock = AddLock(card.window);
    SceneObject& dot = AddRedDot(card.body);

    // Body first and picture second, unlike the turret card, where the picture is 0 and the body
    // 2.
    slots.listImg = {card.body, card.picture};
    slots.listSprites = Frames(ItemHue);
    slots.listText = {card.title};
    slots.listGameObject = {lock, dot, light.Object()};
    slots.listButton = {pressable.button};
}

SceneObject& AddSection(Parent list, std::string name, std::string title, Vec2 cell,
                        void (*addCard)(Parent)) {
    // Must come before the grid, both to stand above it in the list and because `name` is moved
    // from on the next line.
    AddSectionHead(list, name + "Head", Sized(0, SectionHeadHeight), std::move(title));
    GridLayout& grid = AddGrid(list, std::move(name), Sized(0, cell.y), cell, 0);
    // Replaces the single spacing of 0 passed to `AddGrid`, since the gaps differ: 22 across and
    // 28 down.
    grid.spacing = CardSpacing;
    // The height given above is that of one row of cells; this lets the grid grow with its rows,
    // so the next section is pushed down.
    grid.fitHeight = true;
    // Called once, so each section starts with a single card, whatever the number of records.
    addCard(grid);
    return grid.Object();
}

/// The shared parts of the info popups. The dimmed backdrop closes them, like the close button.
struct InfoPopup {
    // The members are references to objects in the scene, so the struct can be returned by value
    // and dropped once the popup is built.
    SceneObject& canvas;
    Popup popup;
    Button& dimmed;
    Image& window;
    Button& back;
    Button& next;

    /// Puts that screen on the canvas, and hands it the popup and its buttons.
    template <class Screen>
    Screen& AddScreen() const {
        // Works for any component with the five fields set below. It goes on the canvas, which
        // stays active while the popup's root is hidden.
        auto& screen = canvas.Add<Screen>();
        screen.uiContent = popup.root;
        screen.btnClose = popup.close;
        screen.btnDimmed = dimmed;
        screen.btnBack = back;
        screen.btnNext = next;
        return screen;
    }
};

InfoPopup AddInfoPopup(std::string name, float height, Hue hue) {
    SceneObject& canvas = CreateCanvas(name, order::Popup);
    const Popup popup = AddPopup(canvas, name + "Popup", {PopupWidth, height}, "");
    popup.root.SetActive(false);
    // Pops each time it is opened.
    popup.panel.Add<PopupPunchScale>();
    auto& dimmed = popup.dimmer.Object().Add<Button>();
    Image& window = AddPicture(popup.panel, "Window", At(Margin, ContentTop, Window.x, Window.y),
                               SpriteName("card_glow", hue));
    AddPicture(window, "Shadow", AcrossBottom(18, 60, 50), "glow", palette::Shade);
    // The explicit return type matters: without it the lambda would return a `Button` by value
    // instead of the one in the scene.
    const auto step = [&](std::string button, Place place, std::string_view arrow) -> Button& {
        return AddIconButton(popup.panel, std::move(button), place, Hue::Blue, arrow).button;
    };
    // Filled by position, so the order must match the fields of `InfoPopup`. Braces evaluate from
    // left to right, so the back button is created before the next one.
    return {
        canvas,
        popup,
        dimmed,
        window,
        step("BtnBack", AtBottom(Margin, Margin, StepButton.x, StepButton.y), "icon_arrow_left"),
        step("BtnNext", AtBottomRight(Margin, Margin, StepButton.x, StepButton.y),
             "icon_arrow_right")};
}

/// A stat of a turret: its icon, its name, its value and the bar of its level-1 value in front of
/// the bar of its current one.
struct StatRow {
    Label& value;
    Image& base;
    Image& current;
};

StatRow AddStatRow(Parent panel, int index, std::string name, std::string_view icon,
                   std::string caption) {
    constexpr float RowHeight = 127;
    constexpr float CaptionWidth = 150;
    // Rows stand 127 apart and are 116 high: the third starts at 116 + 2 * 127 = 370 and ends at
    // 486, just above the lower edge of the window beside it at 496.
    SceneObject& row =
        AddGroup(panel, name, At(ColumnLeft, ContentTop + index * RowHeight, ColumnWidth, 116));
    AddIcon(row, "Icon", At(0, 4, 72, 72), icon);
    AddText(row, "Caption", At(86, 0, CaptionWidth, 44), std::move(caption), Caption);
    // Beside the caption, however much the level has added.
    Label& value =
        AddText(row, "Text", AtRight(0, 0, ColumnWidth - 86 - CaptionWidth - 8, 44), "", Value);
    const Bar bar = AddBar(row, "Bar", At(86, 54, ColumnWidth - 86, BarHeight), Hue::Green);
    // Added to the same track after the fill, with the fill's inset, so equal fractions end at the
    // same point on both strips.
    Image& base = AddStrip(bar.track, "Base", Stretched(BarRim), SpriteName("fill", Hue::Gold));
    return {value, base, bar.fill};
}

void AddTierRow(Parent column) {
    Image& row = AddPanel(column, "TierRow", Sized(0, 116), Surface::Slate);
    auto& slots = row.Object().Add<UICommonComp>();
    const Sign level = AddTag(row, "Level", LeftCenter(18, 132, 56), "");
    Label& skill = AddText(row, "Skill", Stretched(168, 10, 96, 10), "",
                           text::Body.Sized(28).Left().Wrapped());
    SceneObject& lock = AddIcon(row, "Lock", RightCenter(20, 64, 64), "icon_lock").Object();
    // Text 0 is the skill and 1 the level, although the level stands first in the row.
    slots.listText = {skill, level.label};
    slots.listGameObject = {lock};
}

void AddTurretInfo() {
    const InfoPopup info = AddInfoPopup("TurretInfo", TurretPopupHeight, TurretHue);
    auto& screen = info.AddScreen<UITurretInfo>();
    SceneObject& panel = info.popup.panel;
    screen.turretText = info.popup.title;

    screen.iconTurret = AddIcon(info.window, "Portrait", Stretched(24), "");
    const Sign level = AddLevelTag(info.window, At(-10, -12, 124, 58));
    // White at rest, as the flash of an upgrade leaves it.
    level.label.color = palette::White;
    screen.levelText = level.label;
    screen.tierText = AddPill(info.window, "Tier", BottomCenter(-24, 190, 58), "").label;

    const StatRow damage = AddStatRow(panel, 0, "Damage", "icon_sword", "Damage");
    const StatRow health = AddStatRow(panel, 1, "MaxHP", "icon_heart", "Hit points");
    const StatRow range = AddStatRow(panel, 2, "AttackRange", "icon_aim", "Range");
    screen.damageText = damage.value;
    // Despite the field names, the "bonus" bar shows the whole current value, not just the gain.
    // With a base of 0.4 and a current value of 0.55, gold covers green up to 0.4 and only the
    // gain from there to 0.55 stays visible.
    screen.progressDmg = damage.base;
    screen.progressBonusDmg = damage.current;
    screen.maxHPText = health.value;
    screen.progressMaxHP = health.base;
    screen.progressBonusMaxHP = health.current;
    screen.attackRangeText = range.value;
    screen.progressAttackRange = range.base;
    screen.progressBonusAttackRange = range.current;

    SceneObject& shards = AddGroup(panel, "Shards", At(Margin, 530, Inner, 96));
    Image& badge = AddPanel(shards, "Badge", LeftCenter(0, 96, 96), Surface::Slot);
    screen.turretShardIcon = AddIcon(badge, "Portrait", Stretched(6), "");
    AddIcon(badge, "Shard", AtBottomRight(-14, -10, 48, 48), "icon_shard");
    const LabelledBar bar = AddLabelledBar(shards, "Bar", Stretched(124, 24, 0, 24), Hue::Gold);
    screen.progressShard = bar.fill;
    screen.shardsText = bar.label;

    Image& tiers = AddPanel(panel, "Tiers", At(Margin, 652, Inner, 492), Surface::Dark);
    AddText(tiers, "Caption", AcrossTop(14, 48), "TIERS", text::Accent);
    ColumnLayout& rows = AddColumn(tiers, "Rows", Stretched(18, 74, 18, 18), 12);
    rows.stretch = true;
    rows.alignment = {0.5f, 1};
    AddTierRow(rows);
    // The column is handed over with one tier row in it, whose parts are reached through its
    // `UICommonComp`.
    screen.skillRect = rows.Object();

    SceneObject& price = AddGroup(panel, "Price", AtBottom(Margin, 222, Inner, 80));
    AddText(price, "Caption", LeftCenter(0, 230, 60), "Next level", Caption);
    screen.costGemText =
        AddCounter(price, "GemCost", RightCenter(324, 280, 68), "icon_reward_GE").label;
    screen.costShardsText =
        AddCounter(price, "ShardCost", RightCenter(0, 280, 68), "icon_shard").label;
    // Holds the caption and both costs but not the upgrade button, which hangs on the panel, so
    // hiding this leaves the button in place.
    screen.upgradeGO = price;
    screen.btnUpgrade =
        AddButton(panel, "BtnUpgrade", BottomCenter(Margin, UpgradeButton.x, UpgradeButton.y),
                  Hue::Green, "UPGRADE")
            .button;
    // Stands where the upgrade button does, 62 to 184 above the popup's bottom against the
    // button's 48 to 198, so showing both would make them overlap.
    screen.lockText =
        AddPlaque(panel, "Lock", BottomCenter(Margin + 14, UpgradeButton.x + 80, 122), "").label;
}

void AddItemInfo() {
    const InfoPopup info = AddInfoPopup("ItemInfo", ItemPopupHeight, ItemHue);
    auto& screen = info.AddScreen<UIItemInfo>();
    SceneObject& panel = info.popup.panel;
    screen.itemName = info.popup.title;

    screen.iconItem = AddIcon(info.window, "Icon", Stretched(36), "");
    screen.itemLevelText = AddTag(info.window, "Level", At(-10, -12, 140, 58), "").label;
    screen.itemDescription =
        AddText(panel, "Description", At(ColumnLeft, ContentTop + 10, ColumnWidth, Window.y - 20),
                "", text::Paragraph.Sized(34).Left().Top());

    // Rows are 96 high and 112 apart from 530 on, so the three end at 530 + 224 + 96 = 850, above
    // the upgrade group, which starts at 1120 - 218 = 902. The pair holds references, so callers
    // get the labels themselves.
    const auto addRow = [&](int index, std::string name, std::string_view icon,
                            std::string caption) -> std::pair<Label&, Label&> {
        Image& row = AddPanel(panel, std::move(name), At(Margin, 530 + index * 112, Inner, 96));
        AddIcon(row, "Icon", LeftCenter(16, 68, 68), icon);
        Label& title = AddText(row, "Caption", Stretched(104, 0, 360, 0), std::move(caption),
                               text::Body.Sized(32).Left());
        return {title, AddText(row, "Text", Stretched(520, 0, 28, 0), "", Value)};
    };
    screen.bulletRequiredText = addRow(0, "Ammo", "icon_ammo", "Ammo to fire").second;
    // The caption is left empty because this row's title is set by the screen as well, unlike the
    // fixed captions of the other two.
    const auto [title, damage] = addRow(1, "Damage", "icon_sword", "");
    screen.damageTitleText = title;
    screen.damageText = damage;
    screen.costText = addRow(2, "Cost", "icon_reward_GO", "Price on the board").second;

    SceneObject& upgrade =
        AddGroup(panel, "Upgrade", BottomCenter(Margin, UpgradeButton.x, UpgradeButton.y + 20));
    const BlankButton button = AddBlankButton(upgrade, "BtnUpgrade", Stretched(), Hue::Green);
    screen.btnUpgrade = button.button;
    // On the button itself, so that hiding the text's holder hides the button too.
    screen.upgradeCostText = AddText(button.button, "UpgradeCost", Stretched(24, 10, 24, 24), "",
                                     text::Heading.Sized(42));
    screen.lockText =
        AddPlaque(panel, "Lock", BottomCenter(Margin + 24, UpgradeButton.x + 80, 122), "").label;
}

}  // namespace

UIGarageItemInfo& AddBonusPipeInfo() {
    const InfoPopup info = AddInfoPopup("PipeInfo", PipePopupHeight, ItemHue);
    auto& screen = info.AddScreen<UIGarageItemInfo>();
    SceneObject& panel = info.popup.panel;
    // Lets a caller fade the popup in, as the layout scene does through `uiContent`, which is this
    // same root.
    info.popup.root.Add<CanvasGroup>();
    screen.pipeNameText = info.popup.title;

    screen.iconPipe = AddIcon(info.window, "Icon", Stretched(36), "");
    screen.pipeDescriptionText =
        AddText(panel, "Description", At(ColumnLeft, ContentTop + 10, ColumnWidth, Window.y - 20),
                "", text::Paragraph.Sized(34).Left().Top());
    // Used for both the cost panel and the lock plaque, so the plaque covers the price exactly
    // when it is shown.
    const Place price = AtBottom(Margin, 230, Inner, 96);
    Image& cost = AddPanel(panel, "Cost", price);
    AddIcon(cost, "Icon", LeftCenter(16, 68, 68), "icon_reward_GO");
    AddText(cost, "Caption", Stretched(104, 0, 360, 0), "Price on the board",
            text::Body.Sized(32).Left());
    screen.costText = AddText(cost, "Text", Stretched(520, 0, 28, 0), "", Value);
    screen.lockText = AddPlaque(panel, "Lock", price, "").label;
    return screen;
}

void OpenBonusPipes(UIGarageItemInfo& popup) {
    std::vector<const ConfigBonusPipeRecord*> pipes;
    // Bound by reference on purpose: the list keeps the address of each record in the table, while
    // a copy would leave pointers to a loop variable that is gone.
    for (const ConfigBonusPipeRecord& row : GameConfigManager::ConfigBonusPipe().Records())
        pipes.push_back(&row);
    // The index 0 is the place of `pipes.front()` in the list and must match the record passed. An
    // empty table loads nothing, as `front()` needs at least one element.
    if (!pipes.empty()) popup.LoadUI(pipes.front(), &pipes, 0);
}

GaragePage AddGaragePage() {
    SceneObject& canvas = CreateCanvas("Garage", order::Page);
    SceneObject& page = AddGroup(canvas, "GaragePage");
    AddBackdrop(page);
    // The list scrolls under the menu's bars.
    const ScrollArea list =
        AddScrollList(page, "List", Stretched(0, TopBarHeight, 0, TabBarHeight), SectionSpacing);
    // Adds to the padding the list already has, so its last cards can scroll clear of the raised
    // tab.
    list.content.Get<ColumnLayout>()->padding.bottom += RaisedTab;
    auto& garage = page.Add<UIGarage>();
    // The component sits on the page, but its content is only the list's view, so hiding that
    // leaves the backdrop standing.
    garage.uiContent = list.view.Object();
    garage.contentTurret =
        AddSection(list.content, "Turrets", "TURRETS", TurretCard, AddTurretCard);
    garage.contentItems = AddSection(list.content, "Specials", "SPECIALS", ItemCard, AddItemCard);
    page.SetActive(false);

    // The popups get canvases of their own, so the inactive page does not hide them.
    AddTurretInfo();
    AddItemInfo();
    return {page};
}

}  // namespace game
