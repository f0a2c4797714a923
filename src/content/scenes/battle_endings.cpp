/*
 * Builds two popups, the chest and the result of the battle, each on its own canvas. The component
 * sits on the canvas object and what the player sees hangs from a "Content" child, so the content
 * can be switched off while the component's object stays active. The helpers lay out one part of a
 * panel each and store the widgets that change later in the popup's fields. Both contents are
 * hidden once they are complete.
 */
#include "content/scenes/battle_endings.h"

#include "content/scenes/kit.h"
#include "content/theme/sort_order.h"
#include "content/theme/theme.h"
#include "engine/render/particle_system.h"
#include "engine/ui/particle_graphic.h"
#include "screens/battle/ui_chest_reward_popup.h"
#include "screens/battle/ui_end_game.h"

namespace game {

using namespace engine;
using namespace theme;

namespace {

constexpr Vec2 ItemSize{170, 170};
/// Six fit: a chapter pays five kinds of reward, and a battle's end may add one.
constexpr Vec2 EndItemSize{118, 118};

/// Particles that one call throws out, even while the game is paused.
ParticleSystem& AddBurst(Parent parent, std::string name, Place place, ParticleSettings settings) {
    SceneObject& burst = AddGroup(parent, std::move(name), place);
    burst.Add<ParticleGraphic>();
    // These three override whatever the caller passed. With no loop, no start on enable and a rate
    // of zero, the bursts are the one source of particles, and showing the popup does not set them
    // off.
    settings.loop = false;
    settings.playOnEnable = false;
    settings.rate = 0;
    return burst.Add<ParticleSystem>(std::move(settings));
}

// The chest

void AddChest(UIChestRewardPopup& popup, Parent panel) {
    // Offsets from the centre grow downwards, so a negative one lies above it: the chest is at
    // -210, with the title at 60 and the rewards at 220 beneath it.
    constexpr float Down = -210;
    AddPicture(panel, "Rays", Centered(700, 700, 0, Down), "rays", palette::Brass.WithAlpha(0.4f));
    AddPicture(panel, "Glow", Centered(520, 520, 0, Down), "glow",
               palette::PaleGold.WithAlpha(0.6f));
    SceneObject& chest = AddGroup(panel, "Chest", Centered(360, 360, 0, Down));
    popup.chestContainer = chest;
    popup.chestImage = AddIcon(chest, "Picture", Stretched(), "icon_chest");
    // The picture starts with the same sprite as the closed stage. The three sprites are loaded
    // now, so the popup can swap them without loading anything.
    popup.chestClosedSprite = LoadSprite("icon_chest");
    popup.chestOpeningSprite = LoadSprite("chest_ajar");
    popup.chestOpenedSprite = LoadSprite("chest_open");
    // The burst starts 30 above the middle of the chest, at -240.
    popup.chestOpenParticle = AddBurst(panel, "Burst", Centered(0, 0, 0, Down - 30),
                                       {.bursts = {{36}},
                                        .radius = 40,
                                        .lifetime = {0.6f, 1.1f},
                                        .speed = {380, 820},
                                        .size = {56, 110},
                                        .rotation = {0, 360},
                                        .color = palette::Brass,
                                        .otherColor = palette::Cream,
                                        .gravity = 900,
                                        .drag = 1.5f,
                                        .spin = {-180, 180},
                                        .sprite = FindSprite("fx_star"),
                                        .additive = true});
}

void AddChestRewards(UIChestRewardPopup& popup, Parent panel) {
    popup.rewardTitle =
        AddText(panel, "Title", Centered(820, 96, 0, 60), "", text::Title.Sized(70));
    // Four items of 170 with gaps of 26 take 758 of the 820; five would take 954.
    auto& rewards = AddRow(panel, "Rewards", Centered(820, ItemSize.y, 0, 220), 26);
    popup.rewardsContainer = rewards.Object();
    // The box has the row's centre and the height of an item, 170, so the twinkles appear over the
    // rewards. Move or resize the two together. Each twinkle grows from nothing and shrinks back.
    popup.rewardShineParticle = AddBurst(panel, "Shine", Centered(0, 0, 0, 220),
                                         {.bursts = {{28}},
                                          .shape = EmitterShape::Box,
                                          .boxSize = {720, 170, 0},
                                          .lifetime = {0.5f, 1},
                                          .speed = {10, 40},
                                          .size = {44, 88},
                                          .color = palette::Cream,
                                          .sizeOverLife = {0, 1, 0},
                                          .sprite = FindSprite("fx_twinkle"),
                                          .additive = true});
    popup.claimButton =
        AddButton(panel, "BtnClaim", BottomCenter(60, 460, 140), Hue::Green, "CLAIM").button;
}

// The end of the battle

void AddHeaders(UIEndGame& popup, Parent panel) {
    // Both ribbons take this one place and both are left active, so the popup has to choose which
    // of them shows.
    const Place ribbon = TopCenter(-50, 720, 136);
    const Sign won = AddRibbon(panel, "VictoryHeader", ribbon, "VICTORY!");
    // Takes over just the gradient, and the label keeps the rest of the ribbon's own text style.
    won.label.style.gradient = text::Title.Golden().style.gradient;
    popup.victoryHeader = won.plate.Object();
    const Sign lost = AddRibbon(panel, "DefeatHeader", ribbon, "DEFEAT");
    Greyed(lost.plate);
    popup.failedHeader = lost.plate.Object();
}

void AddVictory(UIEndGame& popup, Parent panel) {
    constexpr float Down = -255;
    SceneObject& victory = AddGroup(panel, "Victory");
    AddPicture(victory, "Rays", Centered(760, 760, 0, Down), "rays",
               palette::Brass.WithAlpha(0.45f));
    AddPicture(victory, "Glow", Centered(520, 520, 0, Down), "glow",
               palette::PaleGold.WithAlpha(0.55f));
    popup.victory = victory;
    // The trophy hangs from the panel and not from the "Victory" group, so switching off `victory`
    // does not hide it. That is why the popup gets it as a field of its own.
    popup.trophy = AddIcon(panel, "Trophy", Centered(280, 280, 0, Down), "icon_cup").Object();
    // Left, middle, right: `stars` keeps this order. The middle one is larger and sits 50 higher,
    // at -455 against -405. They belong to the group and vanish with it.
    for (const Place& star :
         {Centered(104, 104, -180, Down - 150), Centered(128, 128, 0, Down - 200),
          Centered(104, 104, 180, Down - 150)}) {
        popup.stars.push_back(AddIcon(victory, "Star", star, "star").Object());
    }
}

void AddDefeat(UIEndGame& popup, Parent panel) {
    constexpr float Down = -255;
    SceneObject& failed = AddGroup(panel, "Defeat");
    AddPicture(failed, "Glow", Centered(520, 520, 0, Down), "glow", palette::Red.WithAlpha(0.4f));
    Greyed(AddIcon(failed, "Skull", Centered(250, 250, 0, Down), "icon_skull"));
    // The glow and the skull are reached through this group alone, so they show and hide together.
    popup.failed = failed;
}

void AddProgress(UIEndGame& popup, Parent panel) {
    // Covers -105 to 45, between the trophy, which ends at -115, and the rewards box, which begins
    // at 75. A taller block would touch one of them.
    SceneObject& progress = AddGroup(panel, "Progress", Centered(720, 150, 0, -30));
    popup.progress = progress;
    popup.waveProgressText =
        AddText(progress, "Wave", AcrossTop(0, 64), "", text::Heading.Sized(52));
    const LabelledBar bar = AddLabelledBar(progress, "WaveBar", AcrossBottom(8, 58), Hue::Green);
    popup.progressBar = bar.track.Object();
    popup.waveProgress = bar.fill;
    popup.waveProgressPercentage = bar.label;
}

void AddEndRewards(UIEndGame& popup, Parent panel) {
    Image& box = AddPanel(panel, "Rewards", Centered(820, 250, 0, 200), Surface::Dark);
    popup.rewardPanel = box.Object();
    AddText(box, "Heading", AcrossTop(18, 44), "REWARDS", text::Accent.Sized(34));
    // Six items of 118 with five gaps of 12 take 768. The box is 820 wide and the row is inset by
    // 20 at each side, which leaves 780; a seventh item would need 898.
    auto& row = AddRow(box, "Items", AcrossBottom(34, EndItemSize.y, 20), 12);
    // Hidden until there is a reward to show.
    AddRewardItem(row, "Reward", EndItemSize).Object().SetActive(false);
    // The hidden item stays a child of this container, so code that walks or clears the children
    // meets it too.
    popup.rewardContainer = row.Object();
    popup.claimButton =
        AddButton(panel, "BtnClaim", BottomCenter(56, 480, 150), Hue::Green, "CLAIM").button;
}

}  // namespace

void AddBattleEndings() {
    SceneObject& chestCanvas = CreateCanvas("ChestPopup", order::Popup);
    auto& chest = chestCanvas.Add<UIChestRewardPopup>();
    SceneObject& chestContent = AddGroup(chestCanvas, "Content");
    chest.uiContent = chestContent;
    // The group gives the dimmer an opacity of its own, apart from the panel's.
    chest.backgroundOverlay = AddDimmer(chestContent).Object().Add<CanvasGroup>();
    Image& chestPanel = AddPanel(chestContent, "Panel", Centered(880, 1100), Surface::Window);
    chestPanel.takesPointer = true;
    chest.popupContainer = chestPanel.Object();
    AddChest(chest, chestPanel);
    AddChestRewards(chest, chestPanel);
    SceneObject& templates = AddGroup(chestContent, "Templates");
    // The item itself stays active and only its parent is switched off, unlike the one in the end
    // popup's row, which is inactive itself.
    chest.rewardItemTemplate = AddRewardItem(templates, "Reward", ItemSize);
    templates.SetActive(false);
    chestContent.SetActive(false);

    // The popups are stacked: the chest at `Popup`, this one 10 above it, the pause and settings
    // panels at 20 and the enemy card at 30.
    SceneObject& endCanvas = CreateCanvas("EndGame", order::Popup + 10);
    auto& end = endCanvas.Add<UIEndGame>();
    SceneObject& endContent = AddGroup(endCanvas, "Content");
    end.uiContent = endContent;
    Image& veil = AddPicture(endContent, "Background", Stretched(), "veil");
    // The veil covers the whole screen and takes the pointer, so a tap beside the panel does not
    // reach the battle below.
    veil.takesPointer = true;
    end.backgroundImage = veil;
    Image& endPanel = AddPanel(endContent, "Panel", Centered(900, 1260), Surface::Window);
    endPanel.takesPointer = true;
    end.popupPanel = endPanel.Object();
    AddVictory(end, endPanel);
    AddDefeat(end, endPanel);
    // Added after the two groups so that the ribbon lies over the rays, which are 760 tall around
    // -255 and reach up to -635, across the ribbon.
    AddHeaders(end, endPanel);
    AddProgress(end, endPanel);
    AddEndRewards(end, endPanel);
    endContent.SetActive(false);
}

}  // namespace game
