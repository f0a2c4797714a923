#pragma once

#include <memory>
#include <vector>

/// The baked light of the open scene: its lightmaps, which a renderer names by its
/// `lightmapIndex`. Loading a scene clears them.
namespace engine {

struct Picture;

enum class LightmapsMode { NonDirectional, CombinedDirectional };

/// One lightmap. Two entries are the same lightmap when they share their textures.
struct LightmapData {
    std::shared_ptr<const Picture> lightmapColor;
    std::shared_ptr<const Picture> lightmapDir;
};

namespace LightmapSettings {

const std::vector<LightmapData>& Lightmaps();
void SetLightmaps(std::vector<LightmapData> lightmaps);
LightmapsMode Mode();
void SetMode(LightmapsMode mode);
/// For the scene loader and the runtime.
void Reset();

}  // namespace LightmapSettings
}  // namespace engine
