#include "foundation/modeling/prefab_lightmap_data.h"

#include "foundation/helpers/extension_methods.h"

namespace game {

std::mutex PrefabLightmapData::_lockObj;

void PrefabLightmapData::ApplyLightmap(const RendererInfo& info, int lightmapIndex) {
    if (!info.renderer) return;
    info.renderer->lightmapIndex = lightmapIndex;
    info.renderer->lightmapScaleOffset = info.lightmapOffsetScale;
}

void PrefabLightmapData::OnCreate() {
    const std::lock_guard hold(_lockObj);
    engine::LightmapSettings::SetMode(engine::LightmapsMode::NonDirectional);

    if (!m_Lightmaps.empty()) {
        std::vector<engine::LightmapData> lightmaps = engine::LightmapSettings::Lightmaps();
        for (const auto& texture : m_Lightmaps) {
            const bool present = std::ranges::any_of(
                lightmaps,
                [&](const engine::LightmapData& entry) { return entry.lightmapColor == texture; });
            if (!present) lightmaps.push_back({.lightmapColor = texture});
        }
        engine::LightmapSettings::SetLightmaps(std::move(lightmaps));
    }

    std::vector<std::shared_ptr<const engine::Picture>> installed;
    for (const engine::LightmapData& entry : engine::LightmapSettings::Lightmaps()) {
        installed.push_back(entry.lightmapColor);
    }
    if (installed.empty()) return;
    for (const RendererInfo& info : m_RendererInfo) {
        // An index past the template's own lightmaps names nothing, like an empty entry.
        const bool named =
            info.lightmapIndex >= 0 && info.lightmapIndex < static_cast<int>(m_Lightmaps.size());
        if (!named || !m_Lightmaps[info.lightmapIndex]) continue;
        const int found = ExtensionMethods::IndexOf(installed, m_Lightmaps[info.lightmapIndex]);
        if (found >= 0) ApplyLightmap(info, found);
    }
}

}  // namespace game
