/*
 * Builds the pause and settings panels, and the notice of a new enemy. The two panels share a
 * canvas that also holds their components; just the panels' roots are switched off, so the buttons
 * in the HUD can call `LoadUI` on a component whose panel is hidden. The notice keeps a banner and
 * a thumbnail as templates in an inactive group, and its card lies on a higher canvas. Texts and
 * portraits that depend on the enemy are left blank here and handed over as fields.
 */
#include "content/scenes/battle_panels.h"

#include "content/theme/sort_order.h"
#include "content/theme/theme.h"
#include "screens/battle/ui_battle_setting.h"
#include "screens/battle/ui_new_zombie.h"
#include "screens/battle/ui_pause_battle.h"

namespace game {

using namespace engine;
using namespace theme;

namespace {

constexpr Vec2 PanelSize{860, 880};
constexpr float RowHeight = 120;
constexpr Vec2 ThumbnailSize{124, 124};

// Refers to sliders that the scene owns. Each panel builds its own pair, and nothing here ties the
// two pairs together.
struct Volumes {
    Slider& music;
    Slider& sfx;
};

Slider& AddVolumeRow(Parent parent, std::string name, Place place, std::string_view icon,
                     std::string caption) {
    // In a panel 860 wide with margins of 50 the row is 760 wide. The caption ends at 114 + 170 =
    // 284 and the slider begins at 760 - 30 - 400 = 330, so a longer caption has little room to
    // grow.
    Image& row = AddPanel(parent, std::move(name), place);
    AddIcon(row, "Icon", LeftCenter(26, 72, 72), icon);
    AddText(row, "Caption", LeftCenter(114, 170, 60), std::move(caption), text::Counter.Left());
    return AddSlider(row, "Slider", RightCenter(30, 400, 88));
}

/// The two volumes, under the panel's ribbon.
Volumes AddVolumes(Parent panel) {
    // Music has to come first, as in `Volumes`: both members are sliders, so swapped rows would
    // still compile. The first row ends at 130 + 120 = 250, which leaves a gap of 20 before the
    // second.
    return {AddVolumeRow(panel, "Music", AcrossTop(130, RowHeight, 50), "icon_music", "Music"),
            AddVolumeRow(panel, "Sound", AcrossTop(270, RowHeight, 50), "icon_sound", "Sound")};
}

void AddPausePanel(SceneObject& canvas, Button& open) {
    auto& pause = canvas.Add<UIPauseBattle>();
    const Dialog dialog = AddDialog(canvas, "PausePanel", PanelSize, "PAUSED");
    pause.uiContent = dialog.root;
    const Volumes volumes = AddVolumes(dialog.panel);
    pause.sliderMusic = volumes.music;
    pause.sliderSFX = volumes.sfx;
    volumes.music.OnValueChanged.Add(&pause, &UIPauseBattle::OnSliderMusicChanged);
    volumes.sfx.OnValueChanged.Add(&pause, &UIPauseBattle::OnSliderSFXChanged);

    // Quit ends 56 + 120 = 176 above the bottom edge, so this button clears it by 24.
    Button& resume = AddIconTextButton(dialog.panel, "BtnResume", BottomCenter(200, 560, 140),
                                       Hue::Green, "icon_play", "RESUME")
                         .button;
    resume.OnClick.Add(&pause, &UIPauseBattle::OnClickedUnPause);
    Button& quit = AddIconTextButton(dialog.panel, "BtnQuit", BottomCenter(56, 560, 120), Hue::Red,
                                     "icon_home", "QUIT")
                       .button;
    quit.OnClick.Add(&pause, &UIPauseBattle::OnClickQuitBattle);
    // The opening button belongs to the HUD's top panel and not to this dialog, so it can still be
    // pressed while the dialog is hidden.
    open.OnClick.Add(&pause, &UIPauseBattle::LoadUI);
    dialog.root.SetActive(false);
}

void AddSettingsPanel(SceneObject& canvas, Button& open) {
    auto& settings = canvas.Add<UIBattleSetting>();
    const Popup popup = AddPopup(canvas, "SettingsPanel", PanelSize, "SETTINGS");
    settings.uiContent = popup.root;
    const Volumes volumes = AddVolumes(popup.panel);
    settings.sliderMusic = volumes.music;
    settings.sliderSFX = volumes.sfx;
    AddText(popup.panel, "Hint", AcrossTop(430, 150, 70),
            "Ending the battle gives up its board. The chapter waits for you.",
            text::Muted.Wrapped());
    // The component is given the button itself, and no click handler is added here.
    settings.btnConfirmEnd =
        AddIconTextButton(popup.panel, "BtnEndBattle", BottomCenter(60, 560, 140), Hue::Red,
                          "icon_home", "END BATTLE")
            .button;
    popup.close.OnClick.Add(&settings, &UIBattleSetting::HideUI);
    open.OnClick.Add(&settings, &UIBattleSetting::LoadUI);
    popup.root.SetActive(false);
}

// The new enemy

UICommonComp& AddBannerTemplate(Parent templates) {
    const Sign banner = AddRibbon(templates, "Banner", Sized(780, 128), "");
    SceneObject& root = banner.plate.Object();
    // The banner lies across the field, so it lets touches through to whatever is beneath it.
    root.Add<CanvasGroup>().blocksPointer = false;
    AddIcon(banner.plate, "Skull", LeftCenter(-30, 110, 110), "icon_skull");
    auto& parts = root.Add<UICommonComp>();
    // `UICommonComp` holds plain lists, so a part is known by its position: the caption is text 0
    // here, and in the thumbnail the portrait is image 0 and the button is button 0. Adding a part
    // before one of these shifts it for the code that reads it.
    parts.listText = {banner.label};
    return parts;
}

UICommonComp& AddThumbnailTemplate(Parent templates) {
    const Pressable thumbnail =
        AddPressable(templates, "Thumbnail", Sized(ThumbnailSize.x, ThumbnailSize.y));
    SceneObject& root = thumbnail.button.Object();
    // Unlike the banner's group, this one keeps its pointer setting, because the thumbnail is
    // there to be pressed.
    root.Add<CanvasGroup>();
    Image& frame = AddPanel(thumbnail.face, "Frame", Stretched(), Surface::Avatar);
    Image& portrait = AddIcon(frame, "Portrait", Stretched(10), "");
    AddTag(frame, "New", AcrossBottom(-14, 40, 18), "NEW");
    auto& parts = root.Add<UICommonComp>();
    parts.listImg = {portrait};
    parts.listButton = {thumbnail.button};
    return parts;
}

Label& AddStat(Parent panel, std::string name, Place place, std::string_view icon) {
    return AddCounter(panel, std::move(name), place, icon).label;
}

void AddCard(UINewZombie& notice) {
    // The card has a canvas of its own, above the pause and settings panels, while `UINewZombie`
    // sits on the lower "NewEnemy" canvas and reaches the card through its fields.
    SceneObject& canvas = CreateCanvas("ZombieCard", order::Popup + 30);
    const Popup card = AddPopup(canvas, "ZombieCard", {860, 1080}, "NEW ENEMY");
    SceneObject& panel = card.panel;
    panel.Add<CanvasGroup>();
    notice.infoCardContainer = panel;
    notice.closeButton = card.close;

    Image& window = AddPanel(panel, "Window", TopCenter(110, 340, 340), Surface::Avatar);
    AddPicture(window, "Glow", Stretched(20), "glow", palette::PaleBlue.WithAlpha(0.5f));
    notice.zombiePortrait = AddIcon(window, "Portrait", Stretched(18), "");
    notice.zombieName = AddText(panel, "Name", AcrossTop(470, 80, 60), "", text::Title);
    notice.zombieType = AddPill(panel, "Type", TopCenter(556, 260, 56), "").label;

    // Two columns of counters 300 wide: the left one covers -340 to -40 and the right one 40 to
    // 340, which leaves 80 between them.
    constexpr float Left = -190;
    constexpr float Right = 190;
    notice.healthText = AddStat(panel, "Health", Centered(300, 66, Left, 140), "icon_heart");
    notice.speedText = AddStat(panel, "Speed", Centered(300, 66, Right, 140), "icon_arrow_right");
    notice.damageText = AddStat(panel, "Damage", Centered(300, 66, Left, 230), "icon_sword");
    // `radiusText` is the label of the "Defense" counter, the one with the shield.
    notice.radiusText = AddStat(panel, "Defense", Centered(300, 66, Right, 230), "icon_shield");
    Image& about = AddPanel(panel, "About", AcrossBottom(44, 170, 50), Surface::Dark);
    notice.descriptionText =
        AddText(about, "Description", Stretched(28, 18, 28, 18), "", text::Paragraph.Top());
}

}  // namespace

void AddBattlePanels(SceneObject& topPanel) {
    // Both buttons are made before the panels, which attach their `LoadUI` to them. As children of
    // the top panel they move with it.
    Button& pause =
        AddIconButton(topPanel, "BtnPause", At(20, 28, 88, 88), Hue::Blue, "icon_pause").button;
    Button& settings =
        AddIconButton(topPanel, "BtnSettings", At(120, 28, 88, 88), Hue::Blue, "icon_gear").button;
    SceneObject& canvas = CreateCanvas("BattlePanels", order::Popup + 20);
    AddPausePanel(canvas, pause);
    AddSettingsPanel(canvas, settings);
}

void AddNewEnemyNotice() {
    SceneObject& canvas = CreateCanvas("NewEnemy", order::Hud + 1);
    auto& notice = canvas.Add<UINewZombie>();
    // As large as the banner template, 780 by 128, so a banner fits it exactly.
    notice.bannerContainer = AddGroup(canvas, "Banners", TopCenter(262, 780, 128));
    // Three thumbnails of 124 with gaps of 16 take 404 of the 440; a fourth would need 544.
    auto& thumbnails = AddColumn(canvas, "Thumbnails", AtRight(24, 212, 130, 440), 16);
    thumbnails.alignment = {0.5f, 1};
    notice.thumbnailContainer = thumbnails.Object();

    SceneObject& templates = AddGroup(canvas, "Templates");
    notice.bannerTemplate = AddBannerTemplate(templates);
    notice.thumbnailTemplate = AddThumbnailTemplate(templates);
    templates.SetActive(false);
    AddCard(notice);
}

}  // namespace game
