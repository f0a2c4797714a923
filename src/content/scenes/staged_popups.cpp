#include "content/scenes/staged_popups.h"

#include "content/theme/sort_order.h"
#include "content/theme/theme.h"
#include "engine/ui/canvas.h"
#include "screens/battle/ui_end_game.h"

namespace game {

using namespace engine;
using namespace theme;

namespace {

/// Where the trophy or the skull stands in the panel.
constexpr float Emblem = -255;

/// The banner stands over the top of the screen, clear of the middle from 0.3 to 0.7 of its
/// height, where the showcase's rewards come, and of the bottom, where its install button does.
constexpr float BannerTop = 40;
constexpr float BannerHeight = 520;
constexpr float BannerEmblem = -20;

/// The rays, the trophy and its stars around `emblem` below the middle of `panel`, and the
/// ribbon where `header` puts it.
void AddVictoryLook(Parent panel, float emblem, float trophy, float rays, Place header) {
    AddPicture(panel, "Rays", Centered(rays, rays, 0, emblem), "rays",
               palette::Brass.WithAlpha(0.45f));
    AddPicture(panel, "Glow", Centered(520, 520, 0, emblem), "glow",
               palette::PaleGold.WithAlpha(0.55f));
    AddIcon(panel, "Trophy", Centered(trophy, trophy, 0, emblem), "icon_cup");
    const float rise = trophy / 280;
    for (const Place& star :
         {Centered(104, 104, -180, emblem - 150 * rise), Centered(128, 128, 0, emblem - 200 * rise),
          Centered(104, 104, 180, emblem - 150 * rise)}) {
        AddIcon(panel, "Star", star, "star");
    }
    const Sign sign = AddRibbon(panel, "VictoryHeader", header, "VICTORY!");
    sign.label.style.gradient = text::Title.Golden().style.gradient;
}

void AddVictoryLook(Image& panel) {
    AddVictoryLook(panel, Emblem, 280, 760, TopCenter(-50, 720, 136));
}

/// The veil that keeps the battle behind a popup.
SceneObject& AddVeiledContent(SceneObject& canvas) {
    SceneObject& content = AddGroup(canvas, "Content");
    AddPicture(content, "Background", Stretched(), "veil").takesPointer = true;
    return content;
}

void AddDefeatLook(Image& panel) {
    AddPicture(panel, "Glow", Centered(520, 520, 0, Emblem), "glow", palette::Red.WithAlpha(0.4f));
    Greyed(AddIcon(panel, "Skull", Centered(250, 250, 0, Emblem), "icon_skull"));
    Greyed(AddRibbon(panel, "DefeatHeader", TopCenter(-50, 720, 136), "DEFEAT").plate);
}

}  // namespace

SceneObject& AddStagedEndPopup(bool victory, int wave, int waves) {
    SceneObject& canvas =
        CreateCanvas(victory ? "StagedVictory" : "StagedDefeat", order::Popup + 10);
    SceneObject& content = AddVeiledContent(canvas);
    Image& panel = AddPanel(content, "Panel", Centered(900, 1260), Surface::Window);
    panel.takesPointer = true;
    victory ? AddVictoryLook(panel) : AddDefeatLook(panel);

    SceneObject& progress = AddGroup(panel, "Progress", Centered(720, 150, 0, -30));
    AddText(progress, "Wave", AcrossTop(0, 64), fmt::format("Wave {0}/{1}", wave, waves),
            text::Heading.Sized(52));
    const LabelledBar bar =
        AddLabelledBar(progress, "WaveBar", AcrossBottom(8, 58), Hue::Green,
                       fmt::format("{0}%", EndGamePercent(victory, wave, waves)));
    bar.fill.fillAmount = waves > 0 ? static_cast<float>(wave) / static_cast<float>(waves) : 0;

    Image& rewards = AddPanel(panel, "Rewards", Centered(820, 250, 0, 200), Surface::Dark);
    AddText(rewards, "Heading", AcrossTop(18, 44), "REWARDS", text::Accent.Sized(34));
    AddButton(panel, "BtnClaim", BottomCenter(56, 480, 150), Hue::Green, "CLAIM");
    content.SetActive(false);
    return content;
}

SceneObject& AddStagedVictoryBanner() {
    SceneObject& canvas = CreateCanvas("StagedVictory", order::Popup + 10);
    SceneObject& content = AddVeiledContent(canvas);
    SceneObject& banner = AddGroup(content, "Banner", TopCenter(BannerTop, 900, BannerHeight));
    AddVictoryLook(banner, BannerEmblem, 240, 640, BottomCenter(0, 720, 136));
    content.SetActive(false);
    return content;
}

}  // namespace game
