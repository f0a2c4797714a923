/*
 * Builds the showcase's world effects and screen overlays in code, from a few primitives. World
 * pieces start as plain objects; screen pieces start as canvases, whose order decides which covers
 * which, with images and texts stretched between fractions of their parent. Most pieces start from
 * a hidden or small state and are tweened into view. Temporary ones remove themselves, through
 * DestroyAtEnd or the timer in BuildEmitter, while the marker, boss bar, rewards panel and install
 * button last until something else destroys them.
 */
#include "showcase/showcase_overlays.h"

#include <array>

#include "engine/render/light.h"
#include "engine/render/model/primitives.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

using namespace engine;

namespace {

/// A floating text's point is a tenth of a world unit, so that the largest reads from afar.
constexpr float WorldUnitsPerPoint = 0.1f;

// One row per size code, with the code as the index, so inserting a row shifts the meaning of the
// codes after it.
struct TextSize {
    float points;
    bool bold;
    bool underlined;
};

constexpr std::array<TextSize, 5> TextSizes = {{
    {5, false, false},
    {8, true, false},
    {12, true, false},
    {18, true, false},
    {24, true, true},
}};

/// Overlay texts are named by their sizes on a phone's canvas of 432 units across; this screen is
/// 1080 across.
constexpr float OverlayTextScale = 2.5f;

/// Over the game's own screens and popups, under the flash, the fade and the install button.
constexpr int PanelOrder = 9000;
// Shared by the flash and the fade. The install button sits one above, so it stays visible even
// when the screen is fully black.
constexpr int CoverOrder = 9999;
constexpr int InstallButtonOrder = 10000;

// Used as emission, where channels may exceed 1 to shine brighter than a plain colour.
constexpr Color MuzzleGlow{2, 1.8431373f, 0.03137255f, 2};
constexpr Color BarBackground{0.5f, 0.5f, 0.5f, 1};
constexpr Color InstallGreen{0.2f, 0.7f, 0.2f, 1};

/// Ends the sequence by destroying its object.
void DestroyAtEnd(const Sequence& sequence, SceneObject& object) {
    // The object may be destroyed before its sequence ends, so the callback keeps a Ref it can
    // test, not the plain reference.
    const Ref<SceneObject> handle = object;
    sequence.OnComplete([handle] {
        if (handle) engine::Destroy(handle);
    });
}

// The anchors are fractions of the parent, and zero size and offset make the child fill exactly
// the space between them. On a canvas 1080 across, 0.3 to 0.7 spans 324 to 756.
SceneObject& AddStretched(SceneObject& parent, std::string name, Vec2 min, Vec2 max) {
    SceneObject& child = AddWidget(parent, std::move(name));
    RectTransform& rect = child.Rect();
    rect.SetAnchors(min, max);
    rect.SetSizeDelta(Vec2{0});
    rect.SetAnchoredPosition(Vec2{0});
    return child;
}

Image& AddPlainImage(SceneObject& parent, std::string name, Color color, Vec2 min, Vec2 max) {
    return AddStretched(parent, std::move(name), min, max).Add<Image>(nullptr, color);
}

Label& AddText(SceneObject& parent, std::string name, std::string text, float size, Color color,
               Vec2 min, Vec2 max) {
    // Sizes are given in phone units and enlarged here, so callers must not scale them: 20 becomes
    // 50.
    Label& label = AddStretched(parent, std::move(name), min, max)
                       .Add<Label>(std::move(text),
                                   TextStyle{.size = size * OverlayTextScale, .shrink = true});
    label.color = color;
    return label;
}

SceneObject& AddGlowingBall(SceneObject& object, Color emission) {
    auto& ball = object.Add<MeshRenderer>(SphereMesh());
    ball.material.emission = emission;
    return object;
}

}  // namespace

SceneObject& BuildFloatingText(std::string text, Vec3 position, int sizeCode, float hold) {
    SceneObject& object = CreateObject("FloatingText", position);
    auto& label = object.Add<WorldText>();
    label.billboard = true;
    // A code outside the table skips both the size and the tags, so the text appears unstyled.
    if (sizeCode >= 0 && sizeCode < static_cast<int>(TextSizes.size())) {
        const TextSize& size = TextSizes[static_cast<std::size_t>(sizeCode)];
        label.style.size = size.points * WorldUnitsPerPoint;
        // Underline goes on first and bold around it, which keeps the tags nested: "WIN" with code
        // 4 becomes "<b><u>WIN</u></b>".
        if (size.underlined) text = "<u>" + text + "</u>";
        if (size.bold) text = "<b>" + text + "</b>";
    }
    label.SetText(std::move(text));
    // Made transparent before the first tween, so the text does not show at full strength before
    // it fades in.
    label.color.a = 0;
    // The steps take 0.3 s, 0.1 s, the hold and 0.5 s, so a hold of 1 gives 1.9 s in all. The last
    // step moves to 2 units above the starting point while the text fades.
    const Sequence sequence = Sequence(object)
                                  .Append(TweenScale(object, 1.2f, 0.3f))
                                  .Join(TweenFade(label, 1, 0.3f))
                                  .Append(TweenScale(object, 1, 0.1f))
                                  .Wait(hold)
                                  .Append(TweenMove(object, position + Vec3{0, 2, 0}, 0.5f))
                                  .Join(TweenFade(label, 0, 0.5f));
    DestroyAtEnd(sequence, object);
    return object;
}

SceneObject& BuildMuzzleFlash(Vec3 position) {
    SceneObject& object = CreateObject("MuzzleFlash", position);
    object.SetLocalScale(0.2f);
    AddGlowingBall(object, MuzzleGlow);
    auto& light = object.Add<Light>();
    light.color = ShowcaseYellow;
    light.intensity = 3;
    light.range = 5;
    // The joined light tween lasts 0.2 s and the swelling 0.1 s. The sequence ends with the longer
    // one, so the object is not destroyed before its light is out.
    const Sequence sequence = Sequence(object)
                                  .Append(TweenScale(object, 0.5f, 0.1f))
                                  .Join(TweenField(light, &Light::intensity, 0, 0.2f));
    DestroyAtEnd(sequence, object);
    return object;
}

SceneObject& BuildEmitter(std::string name, Vec3 position, ParticleSettings settings, float life) {
    SceneObject& object = CreateObject(std::move(name), position);
    object.Add<ParticleSystem>(std::move(settings));
    // Counts from creation and removes the object with whatever particles are left. It is separate
    // from the lifetime in the settings, which belongs to the single particle.
    engine::Destroy(object, life);
    return object;
}

SceneObject& BuildBossExplosion(Vec3 position) {
    SceneObject& object = BuildEmitter("BossExplosion", position,
                                       {.rate = 100,
                                        .bursts = {{.count = 50, .at = 0}},
                                        .shape = EmitterShape::Sphere,
                                        .radius = 0.1f,
                                        .lifetime = 2,
                                        .speed = 10,
                                        .size = 2,
                                        .color = ShowcaseYellow,
                                        .otherColor = colors::Red},
                                       5);
    // The light shares the emitter's object and so goes with it after 5 s, having faded to zero in
    // the first 2 s.
    auto& light = object.Add<Light>();
    light.color = colors::Red;
    light.intensity = 5;
    light.range = 10;
    TweenField(light, &Light::intensity, 0, 2);
    return object;
}

SceneObject& BuildMarker(Vec3 position) {
    SceneObject& object = CreateObject("Waypoint", position);
    object.SetLocalScale(0.5f);
    object.Add<MeshRenderer>(SphereMesh());
    return object;
}

SceneObject& BuildBossHealthBar() {
    SceneObject& overlay = CreateCanvas("BossHealthBar", PanelOrder);
    SceneObject& background =
        AddPlainImage(overlay, "Background", BarBackground, {0.3f, 0.9f}, {0.7f, 0.95f}).Object();
    // The fill covers the whole background and is tied to no health value, so the bar reads full
    // as long as it is shown.
    AddPlainImage(background, "Fill", colors::Red, {0, 0}, {1, 1});
    AddText(overlay, "BossName", "BOSS", 20, colors::Red, {0.3f, 0.96f}, {0.7f, 1});
    // Set to zero before the tween, which grows from the current scale. OutBack overshoots
    // slightly before settling at 1.
    overlay.SetLocalScale(0.0f);
    TweenScale(overlay, 1, 0.5f).Eased(Ease::OutBack);
    return overlay;
}

SceneObject& BuildScreenFlash() {
    SceneObject& overlay = CreateCanvas("ScreenFlash", CoverOrder);
    Image& flash = AddPlainImage(overlay, "FlashImage", colors::White.WithAlpha(0), {0, 0}, {1, 1});
    // Rises to 0.8 in 0.1 s and falls back in 0.3 s. Stopping short of 1 lets the scene show
    // faintly through the peak.
    const Sequence sequence =
        Sequence(overlay).Append(TweenFade(flash, 0.8f, 0.1f)).Append(TweenFade(flash, 0, 0.3f));
    DestroyAtEnd(sequence, overlay);
    return overlay;
}

SceneObject& BuildScreenFade(float duration, bool fadeIn, Ref<SceneObject> parent) {
    SceneObject& overlay = CreateCanvas("ScreenFade", CoverOrder);
    if (parent) overlay.SetParent(parent);
    // Starts at the opposite of the target: opaque when the scene is to be revealed, clear when it
    // is to be covered.
    Image& fade = AddPlainImage(overlay, "FadeImage", colors::Black.WithAlpha(fadeIn ? 1.0f : 0.0f),
                                {0, 0}, {1, 1});
    const Sequence sequence =
        Sequence(overlay).Append(TweenFade(fade, fadeIn ? 0.0f : 1.0f, duration));
    // This holds for both directions, so after a fade to black the screen does not stay black once
    // `duration` has passed.
    DestroyAtEnd(sequence, overlay);
    return overlay;
}

SceneObject& BuildRewardsPanel() {
    static constexpr std::array<std::string_view, 3> Rewards = {"1000 GOLD", "5 GEMS",
                                                                "NEW TURRET UNLOCKED!"};
    SceneObject& overlay = CreateCanvas("RewardUI", PanelOrder);
    SceneObject& panel =
        AddPlainImage(overlay, "Panel", colors::Black.WithAlpha(0.7f), {0.3f, 0.3f}, {0.7f, 0.7f})
            .Object();
    AddText(panel, "Title", "REWARDS", 30, ShowcaseYellow, {0, 0.8f}, {1, 1});
    for (std::size_t i = 0; i < Rewards.size(); ++i) {
        // Rows go down by a fifth of the panel: 0.6 to 0.75, 0.4 to 0.55 and 0.2 to 0.35. A fourth
        // would just fit at 0 to 0.15; a fifth would fall below the panel.
        const float step = 0.2f * static_cast<float>(i);
        Label& reward = AddText(panel, fmt::format("Reward_{0}", i), std::string(Rewards[i]), 24,
                                colors::White.WithAlpha(0), {0, 0.6f - step}, {1, 0.75f - step});
        // The delays are 0.5, 0.8 and 1.1 s, so the first row starts as the panel finishes opening
        // and the last is fully visible at 1.6 s.
        TweenFade(reward, 1, 0.5f).Delayed(0.5f + 0.3f * static_cast<float>(i));
    }
    // Only the panel is scaled, and the rows open with it because they are its children.
    panel.SetLocalScale(0.0f);
    TweenScale(panel, 1, 0.5f).Eased(Ease::OutBack);
    return overlay;
}

SceneObject& BuildInstallButton() {
    SceneObject& overlay = CreateCanvas("InstallButton", InstallButtonOrder);
    SceneObject& button =
        AddPlainImage(overlay, "Button", InstallGreen, {0.35f, 0.15f}, {0.65f, 0.25f}).Object();
    AddText(button, "Text", "INSTALL NOW", 24, colors::White, {0, 0}, {1, 1});
    button.SetLocalScale(0.0f);
    // One round takes 1.7 s, and the opening step belongs to the part that is looped. The sequence
    // never completes, so a callback on its end would not run.
    Sequence(button)
        .Append(TweenScale(button, 1, 0.5f).Eased(Ease::OutBack))
        .Wait(0.2f)
        .Append(TweenScale(button, 1.1f, 0.5f).Eased(Ease::InOutSine))
        .Append(TweenScale(button, 1, 0.5f).Eased(Ease::InOutSine))
        .Looped(Forever);
    return overlay;
}

}  // namespace game
