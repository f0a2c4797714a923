/*
 * Checks how copies of a map model merge the model's lightmaps into the scene's shared list. A
 * model carries textures and records that pair a renderer with an index into them; instantiating
 * it adds textures the scene lacks and rewrites each valid index to the place in the shared list.
 * Building the model installs nothing by itself, so each test sets up the list first and reads it
 * after making copies.
 */
#include <atomic>
#include <latch>
#include <thread>

#include "engine/render/picture.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "foundation/modeling/prefab_lightmap_data.h"
#include "support/engine_test.h"

namespace game {
namespace {

using engine::MeshRenderer;
using engine::SceneObject;
using engine::LightmapSettings::Lightmaps;
using Info = PrefabLightmapData::RendererInfo;
using Texture = std::shared_ptr<const engine::Picture>;

// Every call makes a separate picture, and the tests tell textures apart by pointer, not by
// content.
Texture NewTexture() {
    return std::make_shared<const engine::Picture>(engine::Vec2i{4});
}

/// A map model with its own lightmaps, and a renderer for each record.
class LightmapsTest : public test::EngineTest {
protected:
    SceneObject& Model(std::vector<Texture> lightmaps, const std::vector<int>& indexes) {
        SceneObject& model = engine::CreateTemplate("Map");
        auto& data = model.Add<PrefabLightmapData>();
        data.m_Lightmaps = std::move(lightmaps);
        for (const int index : indexes) {
            MeshRenderer& renderer = model.AddChild("Part").Add<MeshRenderer>();
            // The index is repeated in the last component of the offset, which shows afterwards
            // which record a renderer was given.
            data.m_RendererInfo.push_back(
                {renderer, index, {0.5f, 0.5f, 0.25f, static_cast<float>(index)}});
        }
        return model;
    }

    // The result is in the order in which Model added the parts, so it lines up with the indexes
    // passed there.
    static std::vector<int> IndexesOf(const SceneObject& copy) {
        std::vector<int> indexes;
        for (const auto& renderer : copy.GetAllInChildren<MeshRenderer>()) {
            indexes.push_back(renderer->lightmapIndex);
        }
        return indexes;
    }

    static std::vector<Texture> Installed() {
        std::vector<Texture> textures;
        for (const auto& entry : Lightmaps()) textures.push_back(entry.lightmapColor);
        return textures;
    }

    Texture a = NewTexture();
    Texture b = NewTexture();
    Texture c = NewTexture();
};

TEST_F(LightmapsTest, CopiesShareTheScenesListAndPointTheirRenderersIntoIt) {
    engine::LightmapSettings::SetLightmaps({{.lightmapColor = c}});
    engine::LightmapSettings::SetMode(engine::LightmapsMode::CombinedDirectional);
    const SceneObject& model = Model({a, b}, {1, 0, 1});
    const SceneObject& first = engine::Instantiate(model);
    const SceneObject& second = engine::Instantiate(model);
    EXPECT_EQ(engine::LightmapSettings::Mode(), engine::LightmapsMode::NonDirectional);
    // The scene's c keeps slot 0, and a and b follow at 1 and 2, so the records 1, 0, 1 become 2,
    // 1, 2. The second copy finds both textures present and adds none.
    EXPECT_EQ(Installed(), (std::vector{c, a, b}));
    EXPECT_EQ(IndexesOf(first), (std::vector{2, 1, 2}));
    EXPECT_EQ(IndexesOf(second), (std::vector{2, 1, 2}));
    // The offset is copied as recorded; its 1 is still the model's index, while the renderer's own
    // index is now 2.
    EXPECT_EQ(first.GetInChildren<MeshRenderer>()->lightmapScaleOffset,
              engine::Vec4(0.5f, 0.5f, 0.25f, 1));

    const SceneObject& known = engine::Instantiate(Model({c}, {0}));
    EXPECT_EQ(Installed(), (std::vector{c, a, b}));
    EXPECT_EQ(IndexesOf(known), (std::vector{0}));
}

TEST_F(LightmapsTest, RecordsThatNameNoLightmapAreSkipped) {
    // Slot 1 holds no texture, 7 lies beyond the list and -1 before it; those renderers keep -1.
    // The empty slot still enters the scene's list.
    const SceneObject& copy = engine::Instantiate(Model({a, nullptr}, {1, 0, 7, -1}));
    EXPECT_EQ(Installed(), (std::vector<Texture>{a, nullptr}));
    EXPECT_EQ(IndexesOf(copy), (std::vector{-1, 0, -1, -1}));

    engine::LightmapSettings::SetMode(engine::LightmapsMode::CombinedDirectional);
    // Slot 0 exists in the scene but not in this model, so the record must not pick up another
    // model's texture. The mode is switched even so.
    const SceneObject& bare = engine::Instantiate(Model({}, {0}));
    EXPECT_EQ(engine::LightmapSettings::Mode(), engine::LightmapsMode::NonDirectional);
    EXPECT_EQ(Installed(), (std::vector<Texture>{a, nullptr}));
    EXPECT_EQ(IndexesOf(bare), (std::vector{-1}));
}

TEST_F(LightmapsTest, TheMergeWaitsForTheProcessWideLock) {
    const SceneObject& model = Model({a, b}, {0});
    std::latch locked(1);
    std::atomic<bool> waking = false;
    // The start value is no possible result here, so a thread that never got to the reading cannot
    // pass for an empty list.
    std::size_t seenWhileHeld = 99;
    std::thread holder([&] {
        const std::lock_guard hold(PrefabLightmapData::_lockObj);
        locked.count_down();
        while (!waking) std::this_thread::yield();
        // Without the lock, the merge would be done long before this.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // The lock is still held here and is released when the lambda ends.
        seenWhileHeld = Lightmaps().size();
    });
    // Without this wait, Instantiate could take the lock before the thread does.
    locked.wait();
    waking = true;
    const SceneObject& copy = engine::Instantiate(model);
    // Joining first makes the plain variable safe to read, since the thread's write is then
    // complete.
    holder.join();
    EXPECT_EQ(seenWhileHeld, 0);
    EXPECT_EQ(Lightmaps().size(), 2);
    EXPECT_EQ(IndexesOf(copy), (std::vector{0}));
}

TEST_F(LightmapsTest, ASceneLoadClearsTheLightmaps) {
    engine::Instantiate(Model({a}, {0}));
    // The scene builds nothing, so an empty list can come only from the load itself.
    engine::RegisterScene({.name = "next", .build = [] {}});
    engine::LoadScene("next");
    EXPECT_TRUE(Lightmaps().empty());
}

}  // namespace
}  // namespace game
