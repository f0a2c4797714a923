/*
 * Builds a workshop screen on two canvases: a sky with a diorama at order -1, and a main one with
 * a top bar, a title, a workbench of widgets and two columns of shortcut buttons.
 * `BuildEditUiScene` drives the work, and the builders before it hang their widgets on the parent
 * they are given. Popups are created once, and the shortcuts' click handlers keep references to
 * them and only show or load them. Order matters twice: the workbench comes before the spotlight,
 * which aims at its start button, and shortcuts are placed in the order they are added.
 */
#include "content/scenes/edit_ui_scene.h"

#include <array>
#include <functional>

#include "content/scenes/edit_ui_diorama.h"
#include "content/scenes/edit_ui_lists.h"
#include "content/scenes/garage_page.h"
#include "content/scenes/hero_units_view.h"
#include "content/scenes/matchmaking_view.h"
#include "content/scenes/reward_view.h"
#include "content/services.h"
#include "content/theme/theme.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/tween/tweens.h"
#include "screens/battle/ui_reward.h"
#include "screens/menu/ui_garage_item_info.h"
#include "screens/menu/ui_main_menu.h"
#include "screens/menu/ui_matchmaking.h"

namespace game {

namespace {

using namespace theme;
using engine::LogInfo;
using engine::SceneObject;

/// The widgets keep to the bottom, and the diorama gets what a taller screen adds.
constexpr float WorkbenchHeight = 1020;
constexpr float TopBarHeight = 164;
constexpr float FadeInSeconds = 0.2f;
/// How far the spotlight's hole reaches beyond what it shows.
constexpr float HoleMargin = 36;

// `name` is the caption and, after "Btn", the button's object name; `picture` is a sprite name.
// `Hue::Grey` does more than colour a card: `AddCards` takes it as the mark of a locked one.
struct Sample {
    const char* name;
    const char* picture;
    Hue hue;
};

constexpr std::array Samples{Sample{"Gatling", "gatling_turret_lv3", Hue::Blue},
                             Sample{"Walker", "zombie_walker", Hue::Violet},
                             Sample{"Chest", "icon_chest", Hue::Gold},
                             Sample{"Sword", "icon_sword", Hue::Teal},
                             Sample{"Shield", "icon_shield", Hue::Green},
                             Sample{"Heart", "icon_heart", Hue::Red},
                             Sample{"Clock", "icon_clock", Hue::Slate},
                             Sample{"Cup", "icon_cup", Hue::Grey}};

// The handler captures the button by reference and reads its object's name at the click, so the
// button must live on in the scene and a later rename shows in the log.
void LogClicks(engine::Button& button) {
    button.OnClick.Add(&button, [&button] { LogInfo("{} clicked", button.Object().name); });
}

void AddTopBar(Parent canvas) {
    auto& band = AddPanel(canvas, "TopBar", AcrossTop(0, TopBarHeight), Surface::TopBand);
    auto& avatar = AddPanel(band, "Avatar", At(19, 13, 118, 118), Surface::Avatar);
    AddIcon(avatar, "Picture", Stretched(20), "icon_zombie");
    AddText(band, "Name", At(154, 20, 330, 48), "Captain Rivet", text::Body.Sized(34).Left());
    // Caption and fill are set separately and must be kept in step by hand: 310 / 500 = 0.62.
    AddLabelledBar(band, "Experience", At(178, 78, 264, 40), Hue::Blue, "310/500").fill.fillAmount =
        0.62f;
    auto& badge = AddIcon(band, "Level", At(144, 64, 68, 68), "gear_badge");
    AddText(badge, "Text", Stretched(), "12", text::Small);
    AddCounter(band, "Gems", AtRight(316, 40, 248, 64), "icon_reward_GE", "1,240");
    AddCounter(band, "SkillPoints", AtRight(22, 40, 248, 64), "icon_reward_SP", "18");
}

void AddCards(Parent bench) {
    AddSectionHead(bench, "CardsHead", AcrossTop(40, 88, 28), "CARDS");
    const ScrollArea row = AddScrollRow(bench, "Cards", AcrossTop(122, 368), 16);
    int level = 0;
    for (const Sample& sample : Samples) {
        const Pressable pressable =
            AddPressable(row.content, fmt::format("Btn{}", sample.name), Sized(246, 336));
        LogClicks(pressable.button);
        const Card card =
            AddCard(pressable.face, "Card", Stretched(), sample.hue, sample.picture, sample.name);
        // The locked card leaves the loop before `level` is raised, so it uses up no number; the
        // seven others become levels 1 to 7.
        if (sample.hue == Hue::Grey) {
            Greyed(card.picture);
            AddLock(card.window);
            AddText(card.foot, "Unlock", Stretched(), "Chapter 5", text::Accent.Sized(27));
            continue;
        }
        AddTag(card.body, "Level", At(-6, -8, 92, 46), fmt::format("Lv {}", ++level));
        // Runs through 4, 5 and 3 as the levels rise, so both states of the bar appear: level 1
        // gives 1 % 3 + 3 = 4, level 2 gives 5 and is ready, level 3 gives 3.
        const int shards = level % 3 + 3;
        const bool ready = shards == 5;
        const Bar bar = AddLabelledBar(card.foot, "Shards", Stretched(18, 0, 0, 0),
                                       ready ? Hue::Green : Hue::Gold, fmt::format("{}/5", shards));
        // The float divisor avoids an integer division, which would turn 4 shards into 0 instead
        // of 0.8.
        bar.fill.fillAmount = shards / 5.0f;
        AddEndIcon(bar.track, ready ? "icon_up" : "icon_shard");
        if (ready) AddRedDot(card.body);
    }
}

void AddInputs(Parent bench) {
    auto& panel = AddPanel(bench, "Inputs", At(20, 500, 512, 330));

    AddIcon(panel, "MusicIcon", At(28, 36, 64, 64), "icon_music");
    AddText(panel, "MusicText", At(108, 24, 220, 88), "Music", text::Counter.Left());
    auto& toggle = AddToggle(panel, "Toggle", AtRight(28, 24, 140, 88));
    toggle.OnValueChanged.Add(&toggle, [](bool on) { LogInfo("Toggle {}", on ? "on" : "off"); });

    AddIcon(panel, "SoundIcon", At(28, 128, 64, 64), "icon_sound");
    auto& slider = AddSlider(panel, "Slider", AtRight(20, 116, 392, 88));
    // Set before the handler is added, so this starting value cannot reach the log.
    slider.SetValue(0.5f);
    slider.OnValueChanged.Add(&slider, [](float value) { LogInfo("Slider {:.2f}", value); });

    auto& field = AddInputField(panel, "InputField", AcrossBottom(26, 88, 26), "Your name");
    field.OnChanged.Add(&field, [](const std::string& typed) { LogInfo("InputField {}", typed); });
}

void AddList(Parent bench) {
    auto& panel = AddPanel(bench, "ListPanel", AtRight(20, 500, 512, 330), Surface::Dark);
    const ScrollArea list = AddScrollList(panel, "List", Stretched(8, 14, 8, 14), 8);
    list.view.OnScrolled.Add(&list.view, [](engine::Vec2 at) { LogInfo("List {:.2f}", at.y); });
    for (int wave = 1; wave <= 10; ++wave) {
        auto& row = AddPanel(list.content, "Row", Sized(0, 100), Surface::Cream);
        // Waves 5 and 10 get the chest; the rewards below run from 15 to 150.
        AddIcon(row, "Icon", LeftCenter(18, 64, 64), wave % 5 == 0 ? "icon_chest" : "icon_quest");
        AddText(row, "Text", Stretched(96, 0, 170, 4), fmt::format("Wave {}", wave),
                text::Print.Left());
        AddCounter(row, "Reward", RightCenter(20, 130, 54), "icon_reward_GO",
                   std::to_string(wave * 15));
    }
}

/// Returns the start button.
engine::Button& AddTray(Parent bench) {
    auto& band = AddPanel(bench, "Tray", AcrossBottom(0, 172), Surface::BottomBand);
    LogClicks(AddIconButton(band, "BtnSettings", AtBottom(24, 36, 88, 88), Hue::Blue, "icon_gear")
                  .button);
    AddIconButton(band, "BtnDisabled", AtBottom(128, 36, 88, 88), Hue::Red, "icon_bin")
        .button.interactable = false;
    LogClicks(AddPriceButton(band, "BtnReroll", AtBottom(232, 36, 392, 88), Hue::Blue, "Reroll",
                             "icon_reward_GO", "5")
                  .button);
    engine::Button& start =
        AddButton(band, "BtnStart", AtBottomRight(24, 18, 412, 124), Hue::Green, "START").button;
    LogClicks(start);
    // Handed up through `AddWorkbench` to `BuildEditUiScene`, which aims the spotlight at this
    // button's rect.
    return start;
}

/// Returns the start button.
engine::Button& AddWorkbench(Parent canvas) {
    // Fixed offsets share out the bench's 1020 units: the cards end at 122 + 368 = 490, inputs and
    // list run from 500 to 830, and the tray starts at 1020 - 172 = 848. Making one region taller
    // means moving its neighbours too.
    SceneObject& bench = AddGroup(canvas, "Workbench", AcrossBottom(0, WorkbenchHeight));
    AddBackdrop(bench);
    AddRail(bench, AcrossTop(-16, 32));
    AddCards(bench);
    AddInputs(bench);
    AddList(bench);
    return AddTray(bench);
}

SceneObject& AddSamplePopup(Parent canvas) {
    const Popup popup = AddPopup(canvas, "Popup", {920, 1060}, "REWARDS");
    AddText(popup.panel, "Story", AcrossTop(110, 170, 70),
            "Text <color=green>wraps</color>, can be <b>bold</b>, <u>underlined</u>, "
            "<size=70%>small</size> or <color=red>red</color>, and holds icons: "
            "<sprite name=GO> 250",
            text::Paragraph.Sized(38));
    auto& well = AddPanel(popup.panel, "Well", AcrossTop(300, 400, 56), Surface::Dark);
    const ScrollArea grid = AddScrollGrid(well, "Icons", Stretched(14), {136, 136}, 14);
    // Takes its slots from the names of the sprites, so a new sprite whose name starts with
    // "icon_" appears here without a change to this code.
    for (const std::string& sprite : engine::SpriteNames()) {
        if (sprite.starts_with("icon_"))
            AddItemSlot(grid.content, sprite, Sized(136, 136), sprite, "x3");
    }
    auto& health =
        AddLabelledBar(popup.panel, "Health", TopCenter(740, 520, 60), Hue::Red, "860/1000").fill;
    health.fillAmount = 0.86f;
    // Only the fill was kept from the bar, so the icon goes on the fill's parent object.
    AddEndIcon(*health.Object().Parent(), "icon_heart");
    auto& choices = AddRow(popup.panel, "Choices", AcrossBottom(64, 150), 32);
    LogClicks(
        AddIconTextButton(choices, "BtnHome", Sized(380, 150), Hue::Violet, "icon_home", "HOME")
            .button);
    LogClicks(AddPriceButton(choices, "BtnUpgrade", Sized(380, 150), Hue::Gold, "UPGRADE",
                             "icon_reward_GE", "120")
                  .button);

    SceneObject& root = popup.root;
    // `FadeIn` dereferences this group without a check, so a screen passed to it must have one.
    root.Add<engine::CanvasGroup>();
    root.SetActive(false);
    LogClicks(popup.close);
    CloseOnClick(popup.close, root);
    return root;
}

/// Dims the screen but for a hole around `shown`, as a guide does. A press anywhere closes it.
SceneObject& AddSampleSpotlight(Parent canvas, const engine::RectTransform& shown) {
    // Shared by the veil, which draws with it, and by `aim`, which keeps its own pointer to update
    // the hole later.
    const auto spotlight =
        std::make_shared<engine::Material>(engine::Material{.shading = engine::Shading::Spotlight});
    engine::Image& veil = AddPicture(canvas, "Spotlight", Stretched(), {}, palette::Dim);
    veil.material = spotlight;
    // The shader properties are set as fractions of the screen, with the margin added on both
    // sides. A 412 by 124 rect on a 1000 by 2000 screen gives a hole of 484 / 1000 = 0.484 by 196
    // / 2000 = 0.098. `shown` is captured by reference and must live as long as this handler.
    const auto aim = [spotlight, &shown] {
        const engine::Rect around = shown.WorldRect();
        spotlight->SetProperty("_HoleCenter", {around.Center() / engine::Screen::Size(), 0, 0});
        spotlight->SetProperty("_HoleSize",
                               {(around.size + 2 * HoleMargin) / engine::Screen::Size(), 0, 0});
    };
    // The first aim is made by hand; afterwards the hole moves only on a resize, not when `shown`
    // itself moves.
    aim();
    engine::Screen::OnResized().Add(&veil, aim);
    SceneObject& root = veil.Object();
    CloseOnClick(root.Add<engine::Button>(), root);
    root.Add<engine::CanvasGroup>();
    root.SetActive(false);
    return root;
}

/// The two sides of the diorama have room for four shortcuts each.
engine::Button& AddShortcutButton(Parent shortcuts, std::string caption, std::string_view icon) {
    constexpr float Top = 300;
    constexpr float Pitch = 134;
    constexpr float Side = 118;
    // Counted before the button is added, so the group must hold nothing but shortcuts. Even
    // indices go left and odd ones right: index 5 lands on the right in row 2, at 300 + 2 * 134 =
    // 568.
    const int index = shortcuts.object.ChildCount();
    const auto side = index % 2 == 0 ? At : AtRight;
    const int row = index / 2;
    engine::Button& button = AddShortcut(shortcuts, "Btn" + caption,
                                         side(24, Top + row * Pitch, Side, Side), icon, caption)
                                 .button;
    LogClicks(button);
    return button;
}

/// Shows a screen that has a group.
void FadeIn(SceneObject& screen) {
    screen.SetActive(true);
    const engine::Ref<engine::CanvasGroup> group = screen.Get<engine::CanvasGroup>();
    // Set in the same call that activates the screen, so it is not drawn at full strength before
    // the tween starts. Opening it again restarts the fade from 0.
    group->alpha = 0;
    engine::TweenFade(*group, 1, FadeInSeconds);
}

void AddOpener(Parent shortcuts, std::string caption, std::string_view icon, SceneObject& screen) {
    AddShortcutButton(shortcuts, std::move(caption), icon).OnClick.Add(&screen, [&screen] {
        FadeIn(screen);
    });
}

/// For a screen that opens itself.
void AddOpener(Parent shortcuts, std::string caption, std::string_view icon,
               engine::Component& screen, std::function<void()> open) {
    // No fade is added here; `open` has to call `FadeIn` itself if the screen needs it.
    AddShortcutButton(shortcuts, std::move(caption), icon).OnClick.Add(&screen, std::move(open));
}

}  // namespace

void BuildEditUiScene() {
    AddServices(Player::Scratch);

    SceneObject& scenery = engine::CreateCanvas("Scenery", -1);
    // The sky's top lies 16 units up under the top bar, and its bottom meets the workbench.
    auto& sky = AddSky(scenery, Stretched(0, TopBarHeight - 16, 0, WorkbenchHeight));
    // It grows less than the sky, or the diorama would outgrow the screen's width.
    const Place stage{.anchorMin = {0, 0.3f},
                      .anchorMax = {1, 0.7f},
                      .position = {0, -56},
                      .sizeDelta = {0, 380}};
    // The anchors span 0.4 of the sky's height and `sizeDelta` adds 380: a sky 750 high gives a
    // stage of 300 + 380 = 680, and 100 more units of sky add only 40.
    AddEditUiDiorama(AddGroup(sky, "Stage", stage).Rect());

    SceneObject& canvas = engine::CreateCanvas("Canvas");
    AddTopBar(canvas);
    AddRibbon(canvas, "Title", TopCenter(178, 860, 120), "THE WORKSHOP");
    const engine::Button& start = AddWorkbench(canvas);
    SceneObject& shortcuts = AddGroup(canvas, "Shortcuts");
    // The popup is built now, as the argument is evaluated; the click only shows it. The eight
    // openers from here on fill both columns of four.
    AddOpener(shortcuts, "Popup", "icon_daily", AddSamplePopup(canvas));
    AddOpener(shortcuts, "Guide", "icon_info", AddSampleSpotlight(canvas, start.Object().Rect()));
    UIGarageItemInfo& pipes = AddBonusPipeInfo();
    // `pipes` is itself a reference, so the handler refers to the component and stays valid after
    // this function returns. The `CanvasGroup` that `FadeIn` needs is added in `AddBonusPipeInfo`.
    AddOpener(shortcuts, "Pipes", "icon_quest", pipes, [&pipes] {
        FadeIn(*pipes.uiContent);
        OpenBonusPipes(pipes);
    });
    UIMatchmaking& search = AddMatchmaking();
    AddOpener(shortcuts, "Match", "icon_globe", search, [&search] { search.LoadUI(); });
    UIMainMenu& heroes = AddHeroUnits();
    AddOpener(shortcuts, "Heroes", "icon_sword", heroes, [&heroes] {
        FadeIn(heroes.Object());
        heroes.LoadUI();
    });
    UIReward& reward = AddLevelUpReward();
    AddOpener(shortcuts, "Reward", "icon_chest", reward, [&reward] {
        reward.LoadUI();
        FadeIn(*reward.uiContent);
    });
    AddOpener(shortcuts, "List", "icon_map", AddRecyclingListSample(canvas));
    AddOpener(shortcuts, "Grid", "icon_shield", AddRecyclingGridSample(canvas));
}

}  // namespace game
