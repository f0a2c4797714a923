/*
 * Keeps one lightmap list and mode for the whole program until they are replaced or reset.
 */
#include "engine/scene/lightmaps.h"

namespace engine::LightmapSettings {
namespace {

std::vector<LightmapData> lightmaps;
LightmapsMode mode = LightmapsMode::NonDirectional;

}  // namespace

// Refers to the live list: a later `SetLightmaps` or `Reset` shows through it.
const std::vector<LightmapData>& Lightmaps() {
    return lightmaps;
}

void SetLightmaps(std::vector<LightmapData> list) {
    lightmaps = std::move(list);
}

LightmapsMode Mode() {
    return mode;
}

void SetMode(LightmapsMode newMode) {
    mode = newMode;
}

void Reset() {
    lightmaps.clear();
    mode = LightmapsMode::NonDirectional;
}

}  // namespace engine::LightmapSettings
