/*
 * Looks at the vertices that sprites, lines and trails add to a batch, without drawing a picture.
 * Drawn collects them as seen by a camera straight above the origin, and DrawnSize measures the
 * box around them. The tests change a renderer's fields or run frames and then collect anew.
 */
#include "engine/render/batch.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using FlatRenderersTest = test::EngineTest;

const Viewpoint FromAbove{{0, 1000, 0}, Euler(90, 0, 0)};

std::vector<Batch::Vertex> Drawn(const FlatRenderer& renderer) {
    Batch batch;
    renderer.Draw(batch, FromAbove);
    return batch.Vertices();
}

Vec3 DrawnSize(const FlatRenderer& renderer) {
    // Starts inside out, so the first vertex sets both ends. It means nothing for a renderer that
    // draws no vertices.
    Bounds bounds{Vec3{1e9f}, Vec3{-1e9f}};
    for (const auto& vertex : Drawn(renderer)) bounds.Include({vertex.position, vertex.position});
    return bounds.Size();
}

TEST_F(FlatRenderersTest, ASpriteLiesInItsPlaneOrTurnsToTheCamera) {
    const Sprite sprite{.texture = WhiteSprite().texture, .size = {200, 100}};
    auto& renderer = CreateObject("Marker").Add<SpriteRenderer>(&sprite);
    renderer.Object().SetLocalScale(2);
    // 200 by 100 pixels at 100 to the unit make 2 by 1, doubled by the scale.
    EXPECT_LT(Distance(DrawnSize(renderer), {4, 2, 0}), 0.01f);
    renderer.billboard = true;
    // Seen from above, a sprite that faces the camera lies flat, so its height runs along z.
    EXPECT_LT(Distance(DrawnSize(renderer), {4, 0, 2}), 0.01f);
}

TEST_F(FlatRenderersTest, AClosedLineKeepsItsWidthAroundEveryCorner) {
    auto& line = CreateObject("Range").Add<LineRenderer>();
    line.SetWidth(1);
    line.points = {{0, 0, 0}, {0, 0, 0}};
    EXPECT_TRUE(Drawn(line).empty());

    // One corner is doubled and the last point repeats the first. Four sides remain, with four
    // vertices each.
    line.points = {{-2, 0, -2}, {-2, 0, 2}, {-2, 0, 2}, {2, 0, 2}, {2, 0, -2}, {-2, 0, -2}};
    ASSERT_EQ(Drawn(line).size(), 16);
    for (const auto& vertex : Drawn(line)) {
        EXPECT_NEAR(std::abs(std::abs(vertex.position.x) - 2), 0.5f, 0.01f);
        // Equal distances along x and z put each vertex on the diagonal, where two sides meet
        // without a gap or an overlap.
        EXPECT_NEAR(std::abs(vertex.position.x), std::abs(vertex.position.z), 0.01f);
    }
}

TEST_F(FlatRenderersTest, AStraightLineShowsInnerKeysAndRepeatsItsSpriteInsideTheAtlas) {
    auto& line = CreateObject("Beam").Add<LineRenderer>();
    line.points = {{0, 0, 0}, {10, 0, 0}};
    line.gradient = {colors::Red, colors::Green, colors::Blue};
    // The line has just two points, so the middle key shows only if vertices are added halfway.
    EXPECT_THAT(Drawn(line).at(2).color, testing::ElementsAre(0, 255, 0, 255));

    line.gradient = {};
    line.sprite = LoadSprite("fx_beam");
    line.material.SetTextureScale("_MainTex", {3, 1});
    line.material.SetTextureOffset("_MainTex", {-0.25f, 0});
    // The sprite's coordinate runs from -0.25 to 2.75 and crosses 0, 1 and 2. Cutting there leaves
    // four pieces, each inside one repeat.
    EXPECT_EQ(Drawn(line).size(), 4 * 4);
    const Rect room{line.sprite->uv.min - 1e-5f, line.sprite->uv.size + 2e-5f};
    for (const auto& vertex : Drawn(line)) EXPECT_TRUE(room.Contains(vertex.uv));
}

TEST_F(FlatRenderersTest, ATrailReachesBackItsTimeAndIsEmptyWhenReused) {
    SceneObject& bullet = CreateObject("Bullet");
    const auto& trail = bullet.Add<TrailRenderer>();
    const auto fly = [&] {
        for (int i = 0; i < 30; ++i) {
            bullet.MoveBy(Right * 30.0f * test::FrameLength);
            Frames();
        }
    };
    fly();
    // At 30 units a second the trail is as long as the way flown within its time.
    EXPECT_NEAR(DrawnSize(trail).x, 30 * trail.time, 0.01f);
    Run(0.3f);
    EXPECT_TRUE(Drawn(trail).empty());

    fly();
    bullet.SetActive(false);
    bullet.SetActive(true);
    // The jump back to the origin must not leave a streak from the old place.
    bullet.SetPosition({});
    Frames();
    EXPECT_TRUE(Drawn(trail).empty());
}

}  // namespace
}  // namespace engine
