/*
 * Builds the boss banner on a popup canvas and hands its parts to a UIBossWarning. That component
 * and its audio source sit on the canvas itself, while everything visible hangs under one content
 * object. Switching the content off therefore hides the dimmer and the banner together and leaves
 * the component active.
 */
#include "content/scenes/boss_warning_view.h"

#include "content/theme/basics.h"
#include "content/theme/sort_order.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "screens/battle/ui_boss_warning.h"

namespace game {

using namespace engine;
using namespace theme;

namespace {

/// Wider than the screen, so that no end shows while it shakes.
constexpr Vec2 BannerSize{1200, 520};
constexpr float StripesHeight = 60;
/// The banner's tint at rest. Its flash brightens the red.
constexpr Color Smoulder = Color::Hex(0xA8A0B0);

// The small skulls are listed from left to right, two on either side of the main one, which is
// stored apart.
void AddSkulls(UIBossWarning& warning, SceneObject& banner) {
    constexpr float Down = -130;
    for (const float right : {-410.0f, -260.0f, 260.0f, 410.0f}) {
        warning.smallSkullIcons.push_back(
            AddIcon(banner, "SmallSkull", Centered(110, 110, right, Down + 20), "icon_skull")
                .Object());
    }
    // Its middle is 170 above the banner's and it is 290 tall, so it reaches 315 up, 55 past the
    // banner's top edge at 260.
    warning.mainSkullIcon =
        AddIcon(banner, "Skull", Centered(290, 290, 0, Down - 40), "icon_skull").Object();
}

// Order matters here: the background goes in first, then the stripes, the skulls and the texts, as
// later pictures cover earlier ones.
void AddBanner(UIBossWarning& warning, SceneObject& content) {
    SceneObject& banner = AddGroup(content, "Banner", Centered(BannerSize.x, BannerSize.y));
    warning.warningPanel = banner;
    warning.warningBackground =
        AddPicture(banner, "Background", Stretched(), "alert_band", Smoulder);
    AddPicture(banner, "Stripes", AcrossTop(0, StripesHeight), "alert_stripes");
    AddPicture(banner, "Stripes", AcrossBottom(0, StripesHeight), "alert_stripes");
    AddSkulls(warning, banner);
    warning.bossText =
        AddText(banner, "Boss", Centered(800, 150, 0, 40), "BOSS", text::Title.Sized(128).Golden());
    warning.warningText =
        AddText(banner, "Warning", Centered(800, 70, 0, 146), "WARNING!", text::Title.Sized(58));
}

}  // namespace

void AddBossWarning() {
    SceneObject& canvas = CreateCanvas("BossWarning", order::Popup);
    auto& warning = canvas.Add<UIBossWarning>();
    SceneObject& content = AddGroup(canvas, "Content");
    AddDimmer(content);
    AddBanner(warning, content);
    warning.uiContent = content;
    content.SetActive(false);

    // On the canvas and not in the content, which has just been switched off.
    warning.audioSource = canvas.Add<AudioSource>();
    warning.warningSound = LoadAudioClip("Sounds/SFXs/sfx_zombie_sound");
    warning.skullSound = LoadAudioClip("Sounds/SFXs/sfx_close_metal_door");
}

}  // namespace game
