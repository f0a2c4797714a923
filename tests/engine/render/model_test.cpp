/*
 * Parses short model texts and checks the meshes, parts, clips and error messages that come out.
 * The tables pair a text with its expected result. The fixture writes a few small models into a
 * temporary folder and opens it as the resource root, so the texts can pull them in by name.
 * Solids are judged by enclosed volume, placement by the far corner of the bounds. The last test
 * skips the fixture and measures a model from the real assets.
 */
#include "engine/render/model/model.h"

#include "engine/animation/animator.h"
#include "engine/render/model/solid.h"
#include "engine/render/renderer.h"
#include "engine/storage/resources.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

MATCHER_P(IsNear, expected, "") {
    return Distance(arg, expected) < 1e-3f;
}

/// Positive only for a closed surface whose triangles face outward.
float EnclosedVolume(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]]; };
        const Vec3 face = FaceVector({corner(0), corner(1), corner(2)});
        // A single flipped triangle could hide in the sum, so each one is also held against its
        // first corner's normal.
        EXPECT_GT(glm::dot(face, corner(0).normal), 0);
        // Adds the signed volume between the triangle and the origin. Near faces subtract what far
        // faces count too much, so the origin may lie outside the solid. A centred box 1 2 3 gets
        // 1 from each of its six faces, 6 in all.
        volume += glm::dot(corner(0).position, face) / 6;
    }
    return volume;
}

class ModelText : public test::EngineTest {
protected:
    ModelText() {
        folder.Write("Models/palette.model", "let red=#FF0000");
        folder.Write("Models/post.model", "param h=1 c=red\npart Post box 1 h 1 c at 0 h/2 0");
        folder.Write("Models/nod.model", "clip Nod 1\nHead rotation 0: 0 1: 90 0 0\nend");
        folder.Write("Models/loop.model", "use loop");
        folder.Write("Models/broken.model", "\nbox 1 1 red");
        OpenResources({.root = folder.Path()});
    }

    // Shapes outside a named part land in parts[0], so a text that names its parts can't be
    // measured this way.
    static SharedMesh MeshOf(const std::string& text) {
        return ParseModel(text, "test").parts[0].mesh;
    }

    test::TempFolder folder;
};

TEST_F(ModelText, ShapesAreClosedAndFaceOutwardEvenWhenMirrored) {
    const std::pair<std::string, float> cases[] = {
        {"box 1 2 3 red", 6},
        {"block 2 2 2 red bevel .2", 7.56f},
        {"cylinder 1 2 red sides 64 along x", 2 * Pi},
        {"cone 1 3 red sides 64 along z faceted", Pi},
        {"sphere 1 red sides 64 stretch 1 3 1", 4 * Pi},
        {"dome 1 red sides 64", 2.0f},
        {"capsule 1 1 red sides 64", 7.16f},
        {"hoop 2 .5 red sides 64", 8.15f},
    };
    for (const auto& [shape, volume] : cases) {
        // The mirror yields the solid and its reflection, hence the halving below. A reflected
        // copy that kept its winding would face inward and count as negative volume.
        const SharedMesh mesh = MeshOf("mirror x group at 5 1 2 turn 10 20 30 " + shape);
        EXPECT_NEAR(EnclosedVolume(*mesh) / 2, volume, volume * 0.015f) << shape;
    }
}

TEST_F(ModelText, StatementsPlaceTheirBodies) {
    // The row of three stands at x -4, 0 and 4, so its last box, 2 wide, ends at 5; that box is
    // 2+2*2 = 6 high, which reaches 3 above the centre. In the scaled group x is 1 + 2*(1+1) = 5.
    const std::pair<std::string, Vec3> farCorners[] = {
        {"cylinder 1 6 red along z", {1, 1, 3}},
        {"plate 2 4 red along z", {1, 2, 0}},
        {"row 3 4 0 0 box 2 2+i*2 2 red", {5, 3, 1}},
        {"ring 4 y box 2 2 2 red at 0 0 5", {6, 1, 6}},
        {"group at 1 0 0 scale 2 {\nbox 2 2 2 red at 1 0 0\n}", {5, 2, 2}},
        {"if 1>2 {\nrow 1 0 0 0 {\nbox 9 9 9 red\n}\n}\nbox 2 2 2 red", {1, 1, 1}},
        {"define c {\nparam s=2 t=s\nbox s t 2 red\n}\nuse c s=(1+2)*2", {3, 3, 1}},
        {"row 2 0 0 1 use post h=nth(i,2,4) merged", {0.5f, 4, 1}},
    };
    for (const auto& [text, corner] : farCorners) {
        EXPECT_THAT(MeshOf(text)->bounds.max, IsNear(corner)) << text;
    }
}

TEST_F(ModelText, ScatteringFollowsItsSeed) {
    const auto corner = [](const std::string& seed) {
        return MeshOf("seed " + seed + "\nscatter 5 9 0 9 box 1 1 1 red")->bounds.max;
    };
    EXPECT_EQ(corner("3"), corner("3"));
    EXPECT_NE(corner("3"), corner("4"));
}

TEST_F(ModelText, BuildsPartsMarkersAndClips) {
    const Model model = ParseModel(R"(
        part Head at 0 1 0 scale 2 shadowless box 1 1 1 #102030 glow
        in Head mirror x part Arm* at 1 0 0 turn 0 90 0 part Tip* at 0 0 1
        use nod)",
                                   "test");
    SceneObject& root = InstantiateModel("Models/post");
    BuildModel(model, root);

    // Head is at height 1 with scale 2. The mirrored arm, 1 to the left, is at x -2 and its
    // quarter turn points it left; the tip, 1 ahead of it, ends at -2 - 2 = -4.
    EXPECT_THAT(root.FindDescendant("TipL")->Position(), IsNear(Vec3{-4, 1, 0}));
    EXPECT_THAT(root.FindDescendant("ArmL")->Forward(), IsNear(-Right));
    EXPECT_FALSE(root.FindDescendant("TipR")->Get<MeshRenderer>());
    const MeshRenderer& head = *root.Find("Head")->Get<MeshRenderer>();
    EXPECT_FALSE(head.castsShadow);
    EXPECT_THAT(head.mesh->vertices[0].color, testing::ElementsAre(0x10, 0x20, 0x30));
    EXPECT_EQ(head.mesh->vertices[0].glow, 255);
    EXPECT_EQ(root.Find("Post")->Get<MeshRenderer>()->mesh, LoadModel("models/POST").parts[1].mesh);

    root.Get<Animator>()->Play("Nod", Animator::Repeat::Once);
    // Runs past the clip's 1 second, so the pose held after its end is checked.
    Run(1.1f);
    EXPECT_THAT(root.Find("Head")->Forward(), IsNear(-Up));
}

TEST_F(ModelText, FaultsNameTheirLineAndCause) {
    // The three nested rows would repeat a let 999*999*999 times, so the limit must stop them
    // although they add no shape.
    const std::pair<std::string, std::string> cases[] = {
        {"\nbx 1 1 1 red", "test, line 2: expected a shape or a statement"},
        {"box 1 1 1 rde", "unknown name \"rde\""},
        {"box 1 0 1 red", "must be above 0"},
        {"box 1 1/0 1 red", "not a finite number"},
        {"box 1 (1 1 red", "\")\" is missing"},
        {"box 1 1 1 red top 2", "an option of this shape"},
        {"sphere 1 red sides 2", "from 3 to 64"},
        {"group {\nbox 1 1 1 red", "\"}\" is missing"},
        {"mirror x part Arm", "two parts named \"Arm\""},
        {"in Head box 1 1 1 red", "no part named \"Head\""},
        {"use post height=2", "no parameter \"height\""},
        {"use nothing", "no definition or model"},
        {"use broken", "test, line 1: Models/broken.model, line 2: expected a number"},
        {"use loop", "nested too deeply"},
        {"row 999 0 0 0 row 999 0 0 0 row 999 0 0 0 let a=1", "too big"},
        {"part Body\nuse nod", "nod.model, line 1: the clip Nod moves Head"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { ParseModel(fault.first, "test"); },
                    ThrowsMessage<ResourceError>(HasSubstr(fault.second)));
    }
}

TEST(ModelDetail, TheWalkerShedsTrianglesAndKeepsItsOutline) {
    OpenResources({.root = ASSETS_FOLDER});
    const Model& walker = LoadModel("Models/Zombie/zombie_walker");
    EXPECT_LE(walker.TriangleCount(0), 520);
    EXPECT_LE(walker.TriangleCount(1), 220);
    EXPECT_LE(walker.TriangleCount(2), 80);
    for (const Model::Part& part : walker.parts) {
        if (!part.mesh) continue;
        EXPECT_LT(Distance(part.MeshAt(2).bounds.Size(), part.mesh->bounds.Size()), 0.4f)
            << part.name;
    }
}

}  // namespace
}  // namespace engine
