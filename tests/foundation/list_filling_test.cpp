/*
 * Fills a container's children from a count or a list: existing children are reused, missing ones
 * are copied, and surplus ones are hidden, not destroyed. A string with one letter per child makes
 * the outcome easy to compare.
 */
#include "engine/scene/world.h"
#include "foundation/lists/game_load_component_utils.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace GameLoadComponentUtils;
using engine::SceneObject;

struct ListFillingTest : test::EngineTest {
    /// A letter for each child: x when it shows.
    std::string Shown() const {
        std::string shown;
        for (const auto& child : content.Children()) shown += child->ActiveSelf() ? 'x' : '-';
        return shown;
    }

    SceneObject& content = engine::CreateObject("Content");
};

TEST_F(ListFillingTest, ReusesThenCopiesThenHidesItems) {
    // The offset, the scale and the hidden state are unusual on purpose, so that the checks reveal
    // what a copy resets.
    SceneObject& first = content.AddChild("Item", {1, 2, 3});
    first.Add<UICommonComp>().listGameObject = {first.AddChild("Icon")};
    first.SetLocalScale(2);
    first.SetActive(false);
    LoadCommon(3, content, [&](int index, UICommonComp& item) {
        // The icon must belong to the item at hand: a copy refers to its own icon, not to that of
        // the first item.
        EXPECT_EQ(item.listGameObject[0]->Parent(), &content.Child(index));
        EXPECT_EQ(item.Object().ActiveSelf(), index > 0);
    });
    EXPECT_EQ(Shown(), "xxx");
    EXPECT_EQ(content.Child(2).LocalPosition(), engine::Vec3{0});
    EXPECT_EQ(content.Child(2).LocalScale(), engine::Vec3{1});
    // Reused items are hidden while their callback runs and shown after it, so they do not appear
    // half filled.
    LoadCommon(std::vector{7, 8}, content,
               [](int, UICommonComp& item) { EXPECT_FALSE(item.Object().ActiveSelf()); });
    EXPECT_EQ(Shown(), "xx-");
    const std::vector<int>* missing = nullptr;
    LoadCommon(missing, content, {});
    EXPECT_EQ(Shown(), "---");
}

TEST_F(ListFillingTest, LeavesAHeadingAloneUnlessTheListIsMissing) {
    // The container has no child yet that could be reused or copied.
    EXPECT_ANY_THROW(LoadComponents(1, content, {}));
    content.AddChild("Heading");
    content.AddChild("Item").SetLocalScale(2);
    // Filling starts at child 1, after the heading, and the last argument keeps the copy's scale
    // of 2 from being reset.
    LoadComponents(std::vector{7, 8}, content, {}, 1, false);
    EXPECT_EQ(content.Child(2).LocalScale(), engine::Vec3{2});
    LoadComponents(std::vector<int>{}, content, {}, 1);
    EXPECT_EQ(Shown(), "x--");
    const std::vector<int>* missing = nullptr;
    // An empty list hides the items from the start index on, but a null list hides the heading
    // too.
    LoadComponents(missing, content, {}, 1);
    EXPECT_EQ(Shown(), "---");
}

}  // namespace
}  // namespace game
