/*
 * Builds the bar's pictures and hands them to the progress component, which sits on `hud` while
 * the pictures hang under `topPanel`. The ticks are laid out once, here. The markers' group starts
 * with one hidden marker, whose parts list gives the component its icon, wave label and two chest
 * sprites.
 */
#include "content/scenes/wave_bar.h"

#include "content/theme/theme.h"
#include "foundation/lists/ui_common_comp.h"
#include "screens/battle/ui_vertical_wave_progress.h"

namespace game {

using namespace engine;
using namespace theme;

namespace {

constexpr float MarkerSide = 60;
constexpr int Ticks = 9;
constexpr Color Tick = palette::White.WithAlpha(0.19f);

/// A child of the bar's track that keeps to its left end, as the markers and the ticks do.
Place OnTrack(float x, float up, Vec2 size) {
    return {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .position = {x, up}, .sizeDelta = size};
}

UICommonComp& AddMarkerTemplate(SceneObject& markers) {
    Image& chest = AddIcon(markers, "Marker", OnTrack(0, 3, Vec2{MarkerSide}), "icon_chest");
    auto& parts = chest.Object().Add<UICommonComp>();
    parts.listImg = {chest};
    parts.listText = {AddText(chest, "Wave", Centered(120, 34, 0, 45), "", text::Small)};
    parts.listSprites = {LoadSprite("icon_chest"), LoadSprite("chest_open")};
    chest.Object().SetActive(false);
    return parts;
}

}  // namespace

void AddWaveBar(SceneObject& hud, SceneObject& topPanel) {
    auto& bar = hud.Add<UIVerticalWaveProgress>();
    const Bar track = AddBar(topPanel, "WaveBar", At(220, 154, 640, 24), Hue::Green);
    bar.barContainer = track.track.Object();
    bar.fillImage = track.fill;
    // Nine ticks cut the track into ten equal parts, so none lands on an end: a track 640 wide has
    // them at 64, 128 and on to 576.
    const float step = track.track.Object().Rect().Size().x / (Ticks + 1);
    for (int i = 1; i <= Ticks; ++i) {
        AddPicture(track.track, "Tick", OnTrack(step * i, 0, {3, 14}), "rounded", Tick);
    }
    SceneObject& markers = AddGroup(track.track, "Markers");
    bar.startPoint = markers;
    bar.uiReward = AddMarkerTemplate(markers);
}

}  // namespace game
