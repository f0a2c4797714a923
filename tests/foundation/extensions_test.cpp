/*
 * Exercises the extension helpers for collections, cloning, enumerations, numbers, scene objects
 * and transforms on small inputs. The tests are independent of each other; the types at the top
 * give them an enumeration with named flags, an asset to clone and a renderer with fixed bounds.
 */
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "foundation/helpers/class_extensions.h"
#include "foundation/helpers/collection_extras.h"
#include "foundation/helpers/enum_extension.h"
#include "foundation/helpers/game_object_extension.h"
#include "foundation/helpers/object_extras.h"
#include "foundation/helpers/transform_extensions.h"
#include "foundation/helpers/value_extras.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace ExtensionMethods;
using engine::SceneObject;
using engine::Vec3;
using testing::ElementsAre;
using ExtensionsTest = test::EngineTest;

enum class Side { None = 0, Left = 1, Right = 2 };

// An enumeration carries no names at run time, so this table supplies them; its order also decides
// what follows what.
std::vector<EnumMember<Side>> MembersOf(Side) {
    return {{"None", Side::None}, {"Left", Side::Left}, {"Right", Side::Right}};
}

struct Lesson : Asset<Lesson> {
    int page = 0;
};

struct Glow : engine::Renderer {
    // The corners are fixed in world space and ignore the object's position, so the centre is (1,
    // 5, 1) wherever the object stands.
    engine::Bounds WorldBounds() const override { return {{0, 4, 0}, {2, 6, 2}}; }
};

TEST_F(ExtensionsTest, EmptyElementsCountButAreNeverFound) {
    const std::vector<engine::Ref<SceneObject>> objects{nullptr, engine::CreateObject("A")};
    // The null at the front takes up index 0 but does not match a search for null.
    EXPECT_EQ(IndexOf(objects, objects[1]), 1);
    EXPECT_EQ(IndexOf(objects, nullptr), -1);
    const decltype(objects)* missing = nullptr;
    EXPECT_EQ(IndexOf(missing, objects[1]), -1);
    EXPECT_TRUE(Available(&objects));
    EXPECT_FALSE(Available(objects | std::views::filter([](const auto&) { return false; })));
}

TEST_F(ExtensionsTest, ACloneKeepsItsDynamicType) {
    Lesson lesson;
    lesson.page = 3;
    const auto copy = std::dynamic_pointer_cast<Lesson>(Clone<AScriptableObject>(lesson));
    // Changing the original after cloning shows that the copy has a page of its own.
    lesson.page = 4;
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->page, 3);
    EXPECT_FALSE(Clone(std::shared_ptr<Lesson>()));
}

TEST_F(ExtensionsTest, TheCentreFallsBackFromRendererToColliderToPosition) {
    SceneObject& unit = engine::CreateObject("Unit", {3, 0, 0});
    SceneObject& body = unit.AddChild("Body");
    body.Add<Glow>();
    // While inactive, the renderer does not count, although it sits in the tree from the start.
    body.SetActive(false);
    EXPECT_EQ(ClassExtensions::GetCenterHeightPosition(unit), Vec3(3, 0, 0));
    // The collider's centre is an offset from its object: (3, 0, 0) plus one up gives (3, 1, 0).
    GameObjectExtension::GetOrAddComponent<engine::SphereCollider>(unit).center = engine::Up;
    EXPECT_EQ(ClassExtensions::GetCenterHeightPosition(unit), Vec3(3, 1, 0));
    body.SetActive(true);
    EXPECT_EQ(ClassExtensions::GetCenterHeightPosition(unit), Vec3(1, 5, 1));
}

TEST_F(ExtensionsTest, ReadsEnumerationsAndNumbers) {
    // Names are case-sensitive, digits are read as the value, and a comma list is combined: 1 | 2
    // = 3. One unknown name turns the whole entry into None.
    EXPECT_THAT(ToEnums<Side>({"Left", "left", "2", "Left, Right", "Left,Up", ""}),
                ElementsAre(Side::Left, Side::None, Side::Right, Side{3}, Side::None, Side::None));
    // The parsed value 3 is split into its set flags, and None is not among them.
    EXPECT_THAT(*EnumExtension::SplitFlagEnumToList(EnumExtension::Parse<Side>("Left|Right", '|')),
                ElementsAre(Side::Left, Side::Right));
    EXPECT_EQ(EnumExtension::Next(Side::Right), Side::None);
    EXPECT_EQ(ToInt(" 21", [](int number) { return number * 2; }), 42);
    EXPECT_THROW(ToFloat("x", [](float) {}), std::invalid_argument);
}

TEST_F(ExtensionsTest, ReordersListsAndDropsDeadKeys) {
    std::vector items{1, 2, 3, 4};
    // An element is taken out and put in at its new index: [2, 3, 1, 4] after this line, then [2,
    // 4, 3, 1].
    Move(items, 0, 2);
    Move(items, 3, 1);
    EXPECT_EQ(ListToString(&items), "[2, 4, 3, 1]");
    // The result holds the elements of the second list that the first lacks.
    EXPECT_THAT(DontExsist({4, 1}, items), ElementsAre(2, 3));
    // Asking for more than there is yields each element once.
    EXPECT_THAT(GetRandomElements(items, 9), testing::UnorderedElementsAreArray(items));
    // The first Next already steps past the leading 2.
    EXPECT_EQ(ClassExtensions::RoundRobinList(items).Next(), 4);

    SceneObject& gone = engine::CreateObject("Gone");
    // The map is keyed by handle, so the entry outlives the object and has to be cleared out
    // explicitly.
    std::unordered_map<engine::Handle, int> hits{{gone.Id(), 1}};
    EXPECT_FALSE(DictionaryExtensions::HasNullKeys(hits));
    engine::DestroyNow(gone);
    DictionaryExtensions::RemoveNullKeys(hits);
    EXPECT_TRUE(hits.empty());
}

TEST_F(ExtensionsTest, SearchesAndScalesInsideATree) {
    using namespace Extensions::TransformExtensions;
    SceneObject& root = engine::CreateObject("Root");
    SceneObject& deep = root.AddChild("Arm").AddChild("Gun");
    SceneObject& shallow = root.AddChild("Gun");
    // The search goes level by level and finds the nearer Gun, though Arm was added first;
    // GetChilds goes down each branch before the next.
    EXPECT_EQ(FindDeepChild(root, "Gun"), &shallow);
    EXPECT_THAT(GetChilds(root, "Gun"), ElementsAre(&deep, &shallow));
    EXPECT_FLOAT_EQ(LookAtAngle2D(root, {1, 0}, {0, 1}), 270);
    root.SetLocalScale(2);
    // The root already scales by 2, so the local scale has to become 1.5.
    EngineExtensions::SetLossyScale(deep, Vec3{3});
    EXPECT_EQ(deep.WorldScale(), Vec3{3});
}

}  // namespace
}  // namespace game
