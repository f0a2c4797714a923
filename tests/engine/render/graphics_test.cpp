/*
 * Renders whole frames of meshes, sprites, lamps and widgets and compares single pixels, or the
 * counts of triangles and draw calls. The fixture's camera looks down on the ground from a height
 * of 20, and On turns a point of the world into the place where that camera shows it. Tests add
 * objects with known colours, call Draw and then probe the picture. The sun stands at 45 degrees,
 * so a shadow is shifted toward -x by as much as its caster is high.
 */
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/model/primitives.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/drawing_test.h"

namespace engine {
namespace {

using namespace colors;

constexpr Vec2 Middle{540, 960};
constexpr Color Clay = Color::Hex(0xC08040);
// Clay that faces up, by Lambert's law in linear light.
constexpr Color SunlitClay = Color::Hex(0xBE7D3F);
// What remains of the clay where the sun is blocked and the other light is left.
constexpr Color ShadedClay = Color::Hex(0x8D6034);

/// A camera that looks straight down from 20 units, with the sun at 45 degrees toward +x.
class GraphicsTest : public test::DrawingTest {
protected:
    GraphicsTest() {
        // The camera below is a member with an initializer, so it already exists when this body
        // runs.
        camera.Object().SetEulerAngles({90, 0, 0});
        camera.lighting.towardSun = {1, 1, 0};
    }

    static MeshRenderer& Add(SharedMesh mesh, Vec3 at, Vec3 size, Color color,
                             Shading shading = Shading::Standard) {
        auto& renderer = CreateObject("Mesh", at).Add<MeshRenderer>(std::move(mesh));
        renderer.Object().SetLocalScale(size);
        renderer.material.color = color;
        renderer.material.shading = shading;
        return renderer;
    }
    static MeshRenderer& AddGround() { return Add(PlateMesh(), {0, 0, 0}, {90, 1, 90}, Clay); }
    static SceneObject& AddPanel(int sortOrder, Vec2 size, Color color) {
        SceneObject& panel = AddWidget(CreateCanvas("Canvas", sortOrder), "Panel", size);
        panel.Add<Image>(nullptr, color);
        return panel;
    }
    Vec2 On(Vec3 point) const { return camera.WorldToScreen(point); }

    Camera& camera = CreateObject("Camera", {0, 20, 0}).Add<Camera>();
};

TEST_F(GraphicsTest, CamerasAndCanvasesShareOneOrder) {
    // Made before the canvas with order 0, so the order of creation cannot give the expected
    // result.
    AddPanel(2, {40, 40}, Green);
    AddPanel(0, {1000, 1000}, Blue);
    camera.sortOrder = 1;
    // Its top is only 9 units below the camera, so it looks more than twice as wide as at ground
    // level and hides the small cyan cube.
    Add(CubeMesh(), {0, 10, 0}, Vec3{2}, Red, Shading::Unlit);
    Add(CubeMesh(), {1, 0, 0}, Vec3{1}, Cyan, Shading::Unlit).Object().layer = 3;
    Draw();
    EXPECT_TRUE(Shows(Middle, Green));
    EXPECT_TRUE(Shows(On({1, 0, 0}), Red));
    EXPECT_TRUE(Shows({100, 960}, Blue));

    // Sees only layer 3, the cyan cube. It draws over the first camera's picture, so the red stays
    // wherever it has nothing to show.
    Camera& later = *Instantiate(camera.Object()).Get<Camera>();
    later.layers = 1 << 3;
    Draw();
    EXPECT_TRUE(Shows(On({1, 0, 0}), Cyan)) << "a later camera starts with fresh depth";
    EXPECT_TRUE(Shows(On({-1, 0, 0}), Red));
}

TEST_F(GraphicsTest, DrawsWhereTheCameraProjectsAndLeavesBarsBesideTheScreen) {
    // The screen is now wider than the canvas's shape, which leaves bars to its left and right.
    Screen::Resize({800, 480});
    // Wider than the canvas's 1080, so the picture would run on into the bars if it were not cut
    // off at x = 0. In height it covers 860 to 1660.
    SceneObject& frame = AddWidget(CreateCanvas("Canvas"), "Frame", {1400, 800});
    frame.Rect().SetAnchoredPosition({0, 300});
    camera.viewport = &frame.Rect();
    camera.background = Blue;
    Add(CubeMesh(), {6, 0, 5}, Vec3{1}, Red, Shading::Unlit);
    Draw();
    EXPECT_TRUE(Shows(On({6, 0, 5}), Red));
    EXPECT_TRUE(Shows({10, 1260}, Blue));
    EXPECT_TRUE(Shows({-10, 1260}, Black));
    EXPECT_TRUE(Shows({540, 840}, Black));
}

TEST_F(GraphicsTest, WidgetsKeepTheirOrderWithAPictureThatCoversPartOfTheScreen) {
    // Beside the picture each widget is painted once, in order; over it, after the picture.
    SceneObject& canvas = CreateCanvas("Canvas");
    SceneObject& frame = AddWidget(canvas, "Frame", {1080, 800});
    // Puts the picture between y = 1060 and 1860, so the probes at 1460 lie in it and those at 500
    // below it.
    frame.Rect().SetAnchoredPosition({0, 500});
    camera.viewport = &frame.Rect();
    camera.background = Blue;
    camera.sortOrder = 1;
    AddPanel(0, {1080, 1920}, Green.WithAlpha(0.5f));
    AddPanel(2, {400, 1920}, Red.WithAlpha(0.5f));
    Draw();
    // The picture is opaque and hides the green, so the red blends with blue alone.
    const Color overBlue = Color{0.5f, 0, 0.5f, 1};
    // Half green over black is (0, 0.5, 0), and half red over that halves the green once more.
    const Color overGreen = Color{0.5f, 0.25f, 0, 1};
    EXPECT_TRUE(Shows({540, 1460}, overBlue, 0.03f)) << "over the picture";
    EXPECT_TRUE(Shows({540, 500}, overGreen, 0.03f)) << "beside it";
    EXPECT_TRUE(Shows({100, 1460}, Blue));
    EXPECT_TRUE(Shows({100, 500}, Color{0, 0.5f, 0, 1}));
}

TEST_F(GraphicsTest, WidgetsSplitAroundAPictureCountTheirTrianglesOnce) {
    AddPanel(0, {1080, 1920}, Green);
    Draw();
    // Counted before the camera has a viewport widget. The panel is the only thing with triangles
    // in both frames.
    const int widgets = graphics.Statistics().triangles;
    SceneObject& frame = AddWidget(CreateCanvas("Canvas"), "Frame", {400, 400});
    camera.viewport = &frame.Rect();
    Draw();
    EXPECT_EQ(graphics.Statistics().triangles, widgets) << "the camera sees no meshes";
}

TEST_F(GraphicsTest, ShadowsTakeAwayOnlyTheSunAndFollowWhatMoves) {
    AddGround();
    // Three units up and three toward the sun, so its shadow falls on the origin.
    MeshRenderer& block = Add(CubeMesh(), {3, 3, 0}, {2, 0.5f, 2}, Clay);
    // Repeated without a change, as a shadow must also hold in frames in which nothing moves.
    for (int frame = 0; frame < 4; ++frame) {
        Draw();
        EXPECT_TRUE(Shows(On({0, 0, 0}), ShadedClay)) << frame;
        EXPECT_TRUE(Shows(On({0, 0, 5}), SunlitClay));
        // The top of the block, at 3 + 0.25, must not shade itself.
        EXPECT_TRUE(Shows(On({3, 3.25f, 0}), SunlitClay));
    }
    // Fifteen along x and fifteen up brings the shadow to x = 0 again, now at z = 5.
    block.Object().SetPosition({15, 15, 5});
    Draw();
    EXPECT_TRUE(Shows(On({0, 0, 0}), SunlitClay));
    EXPECT_TRUE(Shows(On({0, 0, 5}), ShadedClay)) << "cast from out of view";
    block.castsShadow = false;
    Draw();
    EXPECT_TRUE(Shows(On({0, 0, 5}), SunlitClay));
}

TEST_F(GraphicsTest, MaterialsChangeTheLitSurface) {
    // The see-through cases blend with the blue plate underneath: half black leaves (0, 0, 0.5),
    // and added red gives (1, 0, 1). Grey clay is 0.299 * 192 + 0.587 * 128 + 0.114 * 64, about
    // 139.8, hence 0x8B.
    const struct {
        const char* name;
        Material material;
        Color flash;
        Color expected;
    } cases[] = {
        {"unlit", {.shading = Shading::Unlit, .color = Clay}, Clear, Clay},
        {"emission", {.color = Black, .emission = Green}, Clear, Green},
        {"flash", {.color = Black}, Red.WithAlpha(0.5f), {0.5f, 0, 0}},
        {"translucent", {.color = Black.WithAlpha(0.5f)}, Clear, {0, 0, 0.5f}},
        {"additive", {.shading = Shading::Additive, .color = Red}, Clear, {1, 0, 1}},
        {"grey", {.shading = Shading::Grayscale, .color = Clay}, Clear, Color::Hex(0x8B8B8B)},
    };
    Add(PlateMesh(), {0, -1, 0}, Vec3{9}, Blue, Shading::Unlit);
    MeshRenderer& plate = Add(PlateMesh(), {0, 0, 0}, Vec3{4}, White);
    for (const auto& each : cases) {
        plate.material = each.material;
        // Set in each round, so the flash of one case does not colour the next.
        plate.flash = each.flash;
        Draw();
        EXPECT_TRUE(Shows(Middle, each.expected)) << each.name;
    }
}

TEST_F(GraphicsTest, MirroredMeshesKeepTheirOutside) {
    // A negative scale turns the winding of the triangles round. The plate must still show its
    // upper side, lit as usual.
    Add(PlateMesh(), {0, 0, 0}, {-4, 1, 4}, Clay);
    Draw();
    EXPECT_TRUE(Shows(Middle, SunlitClay));
}

TEST_F(GraphicsTest, TheStrongestLampsLightWhatIsInRange) {
    AddGround();
    // Weaker lamps, made first and too far off to light the middle. A choice by order instead of
    // strength could pass over the one that counts.
    for (int i = 0; i < 6; ++i) CreateObject("Dim", {0, 1, -9}).Add<Light>().range = 2;
    Light& lamp = CreateObject("Lamp", {0, 1, 0}).Add<Light>();
    lamp.color = Blue;
    lamp.intensity = 4;
    lamp.range = 3;
    Draw();
    EXPECT_GT(At(Middle).b, SunlitClay.b + 0.15f);
    // The lamp is blue, so the red part must stay as the sun leaves it.
    EXPECT_NEAR(At(Middle).r, SunlitClay.r, 0.02f);
    // The lamp hangs one unit up, so this point is about 3.16 away, just out of its range of 3.
    EXPECT_TRUE(Shows(On({3, 0, 0}), SunlitClay));
}

TEST_F(GraphicsTest, TransparentCapturesHaveSmoothEdgesInStraightAlpha) {
    Add(SphereMesh(), {0, 0, 0}, Vec3{6}, Clay, Shading::Unlit);
    // Takes the place of the drawn picture, so the probes below read the capture.
    picture = graphics.Capture(true);
    EXPECT_TRUE(Shows({5, 5}, Clear));
    EXPECT_TRUE(Shows(Middle, Clay));
    int edgePixels = 0;
    for (const Picture::Pixel& pixel : picture.pixels) {
        // Only partly covered pixels are of interest. Their red must still be that of the clay,
        // not scaled down by alpha, within a margin that grows as alpha falls: 6 at alpha 64, 20
        // at 8.
        if (pixel[3] == 0 || pixel[3] == 255) continue;
        ++edgePixels;
        // A faint pixel holds its colour in few steps.
        ASSERT_NEAR(pixel[0], 0xC0, 4 + 128.0 / pixel[3]) << int{pixel[3]};
    }
    // Without smooth edges the loop would check nothing and pass.
    EXPECT_GT(edgePixels, 200);
}

TEST_F(GraphicsTest, LightBlendsAcrossATriangleOnlyWhereItsCornersDiffer) {
    // A square of two triangles, its corners on the left facing away from the sun.
    const auto square = [](Vec3 leftNormal) {
        auto mesh = std::make_shared<Mesh>();
        for (const Vec3& corner :
             {Vec3{-1, 0, -1}, Vec3{-1, 0, 1}, Vec3{1, 0, 1}, Vec3{1, 0, -1}}) {
            mesh->vertices.push_back(
                {.position = corner, .normal = corner.x < 0 ? leftNormal : Up});
        }
        mesh->indices = {0, 1, 2, 0, 2, 3};
        // Needed once the corners are set, as the bounds do not follow the vertices by themselves.
        mesh->ComputeBounds();
        return mesh;
    };
    // This normal is at a right angle to the sun, so the left corners get none of its light and
    // the right ones all that falls on level ground.
    Add(square(Normalized(Vec3{-1, 1, 0})), {-3, 0, 0}, Vec3{2}, Clay);
    Add(square(Up), {3, 0, 0}, Vec3{2}, Clay);
    Draw();
    // Both points lie within the square, which spans x from -5 to -1: one near its dark side, one
    // near its bright side.
    EXPECT_LT(At(On({-4.5f, 0, 0.5f})).r + 0.05f, At(On({-1.5f, 0, 0.5f})).r);
    EXPECT_TRUE(Shows(On({1.5f, 0, 0.5f}), SunlitClay));
    EXPECT_TRUE(Shows(On({4.5f, 0, 0.5f}), SunlitClay));
}

TEST_F(GraphicsTest, EachFaceOfAFacetedMeshKeepsItsOwnColourWhereCornersAreShared) {
    const std::array<std::pair<Vec3, Color>, 6> faces{{{Right, Red},
                                                       {-Right, Green},
                                                       {Up, Blue},
                                                       {-Up, Yellow},
                                                       {Forward, Cyan},
                                                       {-Forward, Gray}}};
    auto cube = std::make_shared<Mesh>(*CubeMesh());
    // Each corner of the cube has one vertex per face, told apart by its normal, so a vertex can
    // take the colour of its face.
    for (MeshVertex& vertex : cube->vertices) {
        const auto face = std::ranges::find(faces, vertex.normal, &std::pair<Vec3, Color>::first);
        ASSERT_NE(face, faces.end());
        vertex.color = {static_cast<std::uint8_t>(face->second.r * 255),
                        static_cast<std::uint8_t>(face->second.g * 255),
                        static_cast<std::uint8_t>(face->second.b * 255)};
    }
    MeshRenderer& renderer = Add(cube, {0, 0, 0}, Vec3{6}, White, Shading::Unlit);
    // A corner points at the camera, which so sees three faces.
    renderer.Object().SetRotation(AngleAxis(54.74f, {-1, 0, 1}));
    Draw();
    int seen = 0;
    for (const auto& [normal, color] : faces) {
        const Vec3 outward = renderer.Object().Rotation() * normal;
        // With a corner toward the camera, three normals rise by about 0.577 and the other three
        // fall by as much, so 0.5 parts them clearly.
        if (outward.y < 0.5f) continue;
        ++seen;
        // The cube is 6 wide, so three units along the normal is the middle of the face.
        EXPECT_TRUE(Shows(On(outward * 3.0f), color)) << normal.x << normal.y << normal.z;
    }
    EXPECT_EQ(seen, 3);
}

TEST_F(GraphicsTest, FlatThingsHideBehindMeshesUnlessOnTop) {
    const auto addSprite = [&](float height, Color color) -> SpriteRenderer& {
        auto& sprite = CreateObject("Sprite", {0, height, 0}).Add<SpriteRenderer>(&WhiteSprite());
        sprite.billboard = true;
        // Makes the sprite one unit wide, whatever the size of the white texture.
        sprite.pixelsPerUnit = WhiteSprite().size.x;
        sprite.color = color;
        return sprite;
    };
    // The higher sprite is nearer to the camera and wins as long as the sorting orders are equal.
    addSprite(2, Red);
    SpriteRenderer& far = addSprite(1, Green);
    Draw();
    EXPECT_TRUE(Shows(Middle, Red));
    // A higher sorting order beats the distance between flat things, but not a mesh in front of
    // them, as the plate shows below.
    far.sortingOrder = 1;
    Draw();
    EXPECT_TRUE(Shows(Middle, Green));
    Add(PlateMesh(), {0, 5, 0}, Vec3{4}, Blue, Shading::Unlit);
    Draw();
    EXPECT_TRUE(Shows(Middle, Blue));
    far.onTop = true;
    Draw();
    EXPECT_TRUE(Shows(Middle, Green));
}

TEST_F(GraphicsTest, FlatThingsGoIntoTheirOwnPictureAlsoWithoutSmoothEdges) {
    // Too many triangles to smooth the edges, so the meshes go straight into the picture.
    auto heavy = std::make_shared<Mesh>(*CubeMesh());
    for (int i = 0; i < 6000; ++i) {
        heavy->indices.insert(heavy->indices.end(), CubeMesh()->indices.begin(),
                              CubeMesh()->indices.end());
    }
    // Tiny and away from the middle: it is there for its count of triangles, not to be seen.
    Add(heavy, {0, 0, -8}, Vec3{0.1f}, Red);
    auto& sprite = CreateObject("Sprite", {0, 2, 0}).Add<SpriteRenderer>(&WhiteSprite());
    sprite.billboard = true;
    sprite.pixelsPerUnit = WhiteSprite().size.x;
    sprite.color = Green;
    camera.background = Blue;
    // Each time something else is drawn between the start of the picture and its end.
    Camera& corner = *Instantiate(camera.Object()).Get<Camera>();
    SceneObject& canvas = CreateCanvas("Canvas");
    SceneObject& small = AddWidget(canvas, "Small", {100, 100});
    small.Rect().SetAnchoredPosition({-400, -800});
    corner.viewport = &small.Rect();
    // Draws no layer at all. What matters is that its picture comes between the first camera's
    // meshes and the end of the frame.
    corner.layers = 0;
    corner.sortOrder = 1;
    Draw();
    EXPECT_TRUE(Shows(Middle, Green)) << "with another camera";

    corner.SetEnabled(false);
    camera.viewport = &AddWidget(canvas, "Frame", {800, 800}).Rect();
    // The second way to interrupt: a widget below a camera picture that covers only part of the
    // screen.
    AddPanel(-1, {10, 10}, Red);
    Draw();
    EXPECT_TRUE(Shows(Middle, Green)) << "with widgets beside the picture";
}

TEST_F(GraphicsTest, AGrowingCrowdShedsDetailButKeepsItsDrawCallsAndSomeShadow) {
    auto heavy = std::make_shared<Mesh>(*CubeMesh());
    for (int i = 0; i < 400; ++i) {
        heavy->indices.insert(heavy->indices.end(), CubeMesh()->indices.begin(),
                              CubeMesh()->indices.end());
    }
    // The plain cube stands in for the heavy mesh when detail has to go. It looks the same, so
    // only the counts tell.
    heavy->simpler = CubeMesh();
    AddGround();
    Add(heavy, {0, 4, 0}, {0.8f, 4, 0.8f}, Red);
    Draw();
    const DrawStatistics few = graphics.Statistics();
    // A single figure is still drawn in full detail, so the saving below is due to the crowd.
    EXPECT_GT(few.triangles, heavy->TriangleCount());

    // Far beyond the view, so neither it nor its shadow may add triangles.
    Add(heavy, {0, 0, 500}, Vec3{1}, Red);
    Draw();
    EXPECT_LE(graphics.Statistics().triangles, few.triangles) << "what is out of view is culled";

    constexpr int Crowd = 6000;
    for (int i = 0; i < Crowd; ++i) Add(heavy, {0, 0.1f, -8}, Vec3{0.1f}, Red);
    Draw();
    // 6000 copies of one mesh may cost one more call at most, which rules out a call for each.
    EXPECT_LE(graphics.Statistics().drawCalls, few.drawCalls + 1);
    EXPECT_LT(graphics.Statistics().triangles, Crowd * 2 * CubeMesh()->TriangleCount());
    EXPECT_TRUE(Shows(On({-2.6f, 0, 0}), ShadedClay)) << "a blob lies under each figure";
    // The pillar spans heights from 2 to 6, so a true shadow would reach from about x = -1.6 to
    // -6.4 and darken this point. The blob does not reach it.
    EXPECT_TRUE(Shows(On({-5, 0, 0}), SunlitClay));
}

TEST_F(GraphicsTest, CopiesAndSpritesThatComeAndGoBetweenFramesShowAsTheyAre) {
    // The buffers of one frame are filled again in the next, with more, fewer, then more again.
    constexpr int Places = 20;
    // Five to a row, 2.5 apart. Place 7, for example, is column 2 of row 1, at (0, 0, -2.5).
    const auto place = [](int i) { return Vec3{-5 + 2.5f * (i % 5), 0, -5 + 2.5f * (i / 5)}; };
    // Halfway to the next column, so cube and sprite can be probed apart.
    const Vec3 besideIt{1.25f, 1, 0};
    std::vector<Ref<SceneObject>> shown;
    for (const int count : {8, 3, Places}) {
        // The object is destroyed in the body, before the loop's step drops its reference from the
        // list.
        for (; std::ssize(shown) > count; shown.pop_back()) DestroyNow(shown.back());
        while (std::ssize(shown) < count) {
            const int i = static_cast<int>(shown.size());
            SceneObject& cube = Add(CubeMesh(), place(i), Vec3{1}, Red, Shading::Unlit).Object();
            auto& sprite =
                CreateObject("Sprite", place(i) + besideIt).Add<SpriteRenderer>(&WhiteSprite());
            sprite.billboard = true;
            sprite.pixelsPerUnit = WhiteSprite().size.x;
            sprite.color = Green;
            // The sprite belongs to the cube and goes with it when the cube is destroyed.
            sprite.Object().SetParent(cube);
            shown.push_back(cube);
        }
        Draw();
        for (int i = 0; i < Places; ++i) {
            // Compared in both directions: a place past the count must not show red, as it would
            // if a copy from a fuller frame were left over.
            EXPECT_EQ(Shows(On(place(i)), Red), i < count) << count << " shown, at " << i;
            EXPECT_EQ(Shows(On(place(i) + besideIt), Green), i < count)
                << count << " shown, beside " << i;
        }
    }
}

TEST_F(GraphicsTest, AReplacedMeshIsLetGoAndItsSuccessorShows) {
    MeshRenderer& renderer = Add(nullptr, {0, 0, 0}, Vec3{4}, White);
    // Weak, so that watching the old mesh does not keep it alive.
    std::weak_ptr<const Mesh> former;
    for (const std::uint8_t red : {255, 0, 128}) {
        auto mesh = std::make_shared<Mesh>(*PlateMesh());
        // The full glow makes the vertex colour show as it is, without shading.
        for (MeshVertex& vertex : mesh->vertices) vertex.color = {red, 0, 0}, vertex.glow = 255;
        // Moved in, so the test keeps no share of its own and the former mesh can go once the
        // renderer and the drawing let go of it.
        renderer.mesh = std::move(mesh);
        Draw();
        Draw();
        EXPECT_TRUE(Shows(Middle, {red / 255.0f, 0, 0}));
        // Looked at after two frames with the new mesh. In the first round there is no former
        // mesh, and an empty weak pointer counts as expired.
        EXPECT_TRUE(former.expired());
        former = renderer.mesh;
    }
}

}  // namespace
}  // namespace engine
