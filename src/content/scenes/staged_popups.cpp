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

void AddVictoryLook(Image& panel) {
    AddPicture(panel, "Rays", Centered(760, 760, 0, Emblem), "rays",
               palette::Brass.WithAlpha(0.45f));
    AddPicture(panel, "Glow", Centered(520, 520, 0, Emblem), "glow",
               palette::PaleGold.WithAlpha(0.55f));
    AddIcon(panel, "Trophy", Centered(280, 280, 0, Emblem), "icon_cup");
    for (const Place& star :
         {Centered(104, 104, -180, Emblem - 150), Centered(128, 128, 0, Emblem - 200),
          Centered(104, 104, 180, Emblem - 150)}) {
        AddIcon(panel, "Star", star, "star");
    }
    const Sign header = AddRibbon(panel, "VictoryHeader", TopCenter(-50, 720, 136), "VICTORY!");
    header.label.style.gradient = text::Title.Golden().style.gradient;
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
    SceneObject& content = AddGroup(canvas, "Content");
    AddPicture(content, "Background", Stretched(), "veil").takesPointer = true;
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

}  // namespace game
