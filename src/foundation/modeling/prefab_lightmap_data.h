#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/lightmaps.h"

namespace game {

/// Keeps the baked light of a template that brings its own, such as a map model: when a copy
/// wakes, its lightmaps join the scene's, each once, and each of its renderers is pointed at the
/// entry that holds its lightmap. Entries already in the scene keep their indexes, so templates
/// woken one after another share the list. No template carries it yet.
class PrefabLightmapData : public engine::Component {
public:
    struct RendererInfo {
        engine::Ref<engine::Renderer> renderer;
        /// Into `m_Lightmaps`.
        int lightmapIndex = 0;
        engine::Vec4 lightmapOffsetScale{1, 1, 0, 0};
    };

    std::vector<RendererInfo> m_RendererInfo;
    std::vector<std::shared_ptr<const engine::Picture>> m_Lightmaps;

    /// The scene's list is read, extended and written back whole under it, by every copy.
    static std::mutex _lockObj;

    /// Points the record's renderer, when it has one, at that entry of the scene's lightmaps.
    static void ApplyLightmap(const RendererInfo& info, int lightmapIndex);

private:
    void OnCreate() override;
};

}  // namespace game
