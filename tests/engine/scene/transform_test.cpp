/*
 * Builds small object trees, moves, turns or reparents parts of them and compares world values
 * with ones worked out by hand. World values are kept once read and have to be dropped when an
 * ancestor changes, so several tests read some objects beforehand and leave others unread. The
 * last two tests look at this directly: watchers hear of a move when a kept value goes stale, and
 * a peek gives a value without keeping it.
 */
#include <optional>

#include "engine/scene/move_watcher.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// Passes within 0.001 of the point, since world values go through rotations in floating point and
// seldom come out exact. It serves for directions and Euler angles too.
MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return Distance(arg, Vec3(x, y, z)) < 1e-3f;
}

/// Has a parent at (10, 0, 0), twice the size and turned to face along x.
class TransformTest : public test::EngineTest {
protected:
    TransformTest() {
        // A child's local z thus points along world x and its local x along world -z, with lengths
        // doubled: local (1, 0, 1) lands at (10 + 2, 0, -2).
        parent.SetEulerAngles({0, 90, 0});
        parent.SetLocalScale(2);
    }

    SceneObject& parent = CreateObject("parent", {10, 0, 0});
};

TEST_F(TransformTest, DescendantsFollowEveryChangeOfAnAncestor) {
    SceneObject& leaf = parent.AddChild("child", {0, 0, 1}).AddChild("leaf", {1, 0, 0});
    EXPECT_THAT(leaf.Position(), IsAt(12, 0, -2));
    EXPECT_THAT(leaf.Forward(), IsAt(1, 0, 0));
    parent.MoveBy({0, 5, 0});
    EXPECT_THAT(leaf.Position(), IsAt(12, 5, -2));
    parent.SetLocalScale(1);
    // Half the scale halves the offset from (2, 0, -2) to (1, 0, -1); the further quarter turn
    // then makes it (-1, 0, -1).
    EXPECT_THAT(leaf.Position(), IsAt(11, 5, -1));
    parent.RotateBy({0, 90, 0});
    EXPECT_THAT(leaf.Position(), IsAt(9, 5, -1));
}

TEST_F(TransformTest, WorldRotationFollowsAncestorsWhateverWasReadBefore) {
    SceneObject& child = parent.AddChild("child");
    SceneObject& leaf = child.AddChild("leaf");
    SceneObject& other = CreateObject("other");
    EXPECT_THAT(leaf.Forward(), IsAt(1, 0, 0));
    parent.MoveBy({0, 5, 0});
    // Only the position is read between the two changes, so position and rotation may differ in
    // freshness when the turn arrives, and both have to follow it.
    EXPECT_THAT(leaf.Position(), IsAt(10, 5, 0));
    parent.RotateBy({0, 90, 0});
    EXPECT_THAT(leaf.Forward(), IsAt(0, 0, -1));
    child.SetLocalEulerAngles({0, -90, 0});
    EXPECT_THAT(leaf.Forward(), IsAt(1, 0, 0));
    leaf.SetParent(other, Keep::Local);
    EXPECT_THAT(leaf.Forward(), IsAt(0, 0, 1));
    other.SetRotation(parent.Rotation());
    EXPECT_THAT(leaf.Forward(), IsAt(0, 0, -1));
}

TEST_F(TransformTest, AMoveReachesEveryDescendantWhicheverOfThemWereReadBefore) {
    SceneObject& read = parent.AddChild("read").AddChild("leaf", {1, 0, 0});
    SceneObject& turned = parent.AddChild("turned").AddChild("leaf", {0, 0, 1});
    SceneObject& unread = parent.AddChild("unread").AddChild("leaf", {0, 1, 0});
    // One leaf is read for its position, one for its rotation and one not at all, so the moves
    // below meet kept values in different states.
    EXPECT_THAT(read.Position(), IsAt(10, 0, -2));
    EXPECT_THAT(turned.Forward(), IsAt(1, 0, 0));

    parent.MoveBy({0, 0, 3});
    // The second move finds the values already stale and must still count: -2 + 3 + 3 = 4.
    parent.MoveBy({0, 0, 3});
    EXPECT_THAT(read.Position(), IsAt(10, 0, 4));
    EXPECT_THAT(unread.Position(), IsAt(10, 2, 6));
    parent.RotateBy({0, 90, 0});
    EXPECT_THAT(turned.Forward(), IsAt(0, 0, -1));
    EXPECT_THAT(turned.Position(), IsAt(10, 0, 4));
    parent.MoveBy({1, 0, 0});
    EXPECT_THAT(turned.Position(), IsAt(11, 0, 4));
    EXPECT_THAT(unread.Position(), IsAt(11, 2, 6));

    SceneObject& copy = Instantiate(parent);
    copy.MoveBy({0, 5, 0});
    EXPECT_THAT(copy.Find("read/leaf")->Position(), IsAt(9, 5, 6));
    EXPECT_THAT(read.Position(), IsAt(9, 0, 6));
}

TEST_F(TransformTest, WorldValuesAreSetThroughTheParent) {
    SceneObject& child = parent.AddChild("child");
    child.SetPosition({14, 2, 0});
    // The world offset (4, 2, 0) is turned back a quarter, to (0, 2, 4), and halved.
    EXPECT_THAT(child.LocalPosition(), IsAt(0, 1, 2));
    child.LookAt({14, 2, -5});
    // Its own position gives no direction to look in, so the rotation has to stay as it was: 180
    // degrees in the world, 90 of them from the parent.
    child.LookAt(child.Position());
    EXPECT_THAT(child.Forward(), IsAt(0, 0, -1));
    EXPECT_THAT(child.LocalEulerAngles(), IsAt(0, 90, 0));
    EXPECT_THAT(child.ToLocal(child.ToWorld({1, 2, 3})), IsAt(1, 2, 3));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldOrTheLocalTransform) {
    SceneObject& object = CreateObject("object", {0, 0, 1});
    object.SetParent(parent);
    EXPECT_THAT(object.Position(), IsAt(0, 0, 1));
    EXPECT_THAT(object.Forward(), IsAt(0, 0, 1));
    EXPECT_THAT(object.WorldScale(), IsAt(1, 1, 1));

    object.SetParent({});
    object.SetParent(parent, Keep::Local);
    EXPECT_THAT(object.Position(), IsAt(12, 0, 0));
    EXPECT_THAT(object.WorldScale(), IsAt(2, 2, 2));
}

TEST_F(TransformTest, ParentScaledToNothingLeavesItsChildrenUsable) {
    parent.SetLocalScale(0);
    SceneObject& object = CreateObject("object", {1, 2, 3});
    object.SetParent(parent);
    // No local position can reach (4, 5, 6) through a scale of zero. The local position comes out
    // as zero and not as an infinite or undefined quotient, so the object sits on its parent once
    // the scale is back.
    object.SetPosition({4, 5, 6});
    parent.SetLocalScale(1);
    EXPECT_THAT(object.Position(), IsAt(10, 0, 0));
    EXPECT_THAT(object.WorldScale(), IsAt(1, 1, 1));
}

TEST_F(TransformTest, ObjectCannotBecomeItsOwnAncestor) {
    SceneObject& child = parent.AddChild("child");
    EXPECT_ANY_THROW(parent.SetParent(child));
    EXPECT_ANY_THROW(parent.SetParent(parent));
    EXPECT_EQ(child.Path(), "parent/child");
}

TEST_F(TransformTest, SiblingsKeepTheirOrder) {
    const auto order = [&] {
        std::string names;
        for (const Ref<SceneObject>& child : parent.Children()) names += child->name;
        return names;
    };
    for (const char* name : {"a", "b", "c", "d"}) parent.AddChild(name);
    // The index counts after the object is taken out: "bcd" with "a" put in at 2 gives "bcad". The
    // negative index below is clamped to the front.
    parent.Find("a")->SetSiblingIndex(2);
    EXPECT_EQ(order(), "bcad");
    parent.Find("d")->SetSiblingIndex(-5);
    parent.Find("b")->SetAsLastSibling();
    EXPECT_EQ(order(), "dcab");
    DestroyNow(parent.Find("c"));
    EXPECT_EQ(order(), "dab");
    EXPECT_EQ(parent.Find("b")->SiblingIndex(), 2);

    for (const char* name : {"e", "f", "g", "h", "i", "j"}) parent.AddChild(name);
    const struct {
        const char* taken;
        const char* left;
    } takings[] = {{"a", "dbefghij"}, {"i", "dbefghj"}, {"e", "dbfghj"},
                   {"d", "bfghj"},    {"j", "bfgh"},    {"g", "bfh"}};
    // Takes children from the middle, the end and the front, so that an index left wrong by one
    // removal shows in a later order or lookup.
    for (const auto& taking : takings) {
        DestroyNow(parent.Find(taking.taken));
        EXPECT_EQ(order(), taking.left) << "without " << taking.taken;
    }
    parent.AddChild("k").SetSiblingIndex(1);
    EXPECT_EQ(order(), "bkfh");
    EXPECT_EQ(parent.Find("h")->SiblingIndex(), 3);
}

/// Notes, in one log for a whole tree, the name of each object that it hears has moved.
class LoggingWatcher final : public MoveWatcher {
public:
    // Keeps references and signs itself up, so the watcher has to be destroyed before its object
    // and its log.
    LoggingWatcher(SceneObject& object, std::vector<std::string>& log) : object(object), log(log) {
        object.AddWatcher(*this);
    }
    ~LoggingWatcher() override { object.RemoveWatcher(*this); }
    void OnMoved() override { log.push_back(object.name); }

    SceneObject& object;
    std::vector<std::string>& log;
};

TEST_F(TransformTest, MoveAndTurnIsAMoveThenATurnToWatchersAndReaders) {
    struct Case {
        bool underParent, readMatrix, readRotation, readLeaf, moves, turns;
    };
    const Case cases[] = {
        {false, true, true, false, true, true},   {false, false, false, false, true, true},
        {false, true, false, false, true, false}, {false, false, true, false, false, true},
        {false, true, true, true, true, true},    {false, false, false, true, true, true},
        {true, true, true, true, true, true},     {true, false, false, false, true, false},
    };
    const Quat turned = Euler({0, 30, 0});
    for (const Case& c : cases) {
        // Each way of moving gets a tree of its own, made and read alike.
        const auto run = [&](bool together) {
            std::vector<std::string> log;
            SceneObject& mover =
                c.underParent ? parent.AddChild("mover", {1, 0, 0}) : CreateObject("mover");
            SceneObject& leaf = mover.AddChild("leaf", {0, 0, 1});
            std::tuple<std::vector<std::string>, Mat4, Quat> result;
            {
                // Scoped to this block, so that both sign off before the mover is destroyed.
                LoggingWatcher moverWatcher(mover, log);
                LoggingWatcher leafWatcher(leaf, log);
                // These reads decide which values are kept when the move comes, and with that what
                // the watchers hear.
                if (c.readMatrix) mover.WorldMatrix();
                if (c.readRotation) mover.Rotation();
                if (c.readLeaf) leaf.WorldMatrix();
                const Vec3 to = c.moves ? Vec3{3, 0, 4} : mover.Position();
                const auto turn = [&](Quat) {
                    return c.turns ? std::optional(turned) : std::nullopt;
                };
                if (together) {
                    mover.MoveAndTurn(to, turn);
                } else {
                    mover.SetPosition(to);
                    if (const auto rotation = turn(mover.Rotation())) mover.SetRotation(*rotation);
                }
                // What stays stale shows in what the next move tells.
                mover.SetLocalPosition({7, 0, 0});
                leaf.SetLocalRotation(turned);
                result = std::tuple(log, leaf.WorldMatrix(), leaf.Rotation());
            }
            Destroy(mover);
            return result;
        };
        // Compares the log as well as the final values, so a missing or doubled notice fails even
        // where the object ends up in the right place.
        EXPECT_EQ(run(true), run(false))
            << c.underParent << c.readMatrix << c.readRotation << c.readLeaf << c.moves << c.turns;
    }
}

TEST_F(TransformTest, APeekGivesWhatAReadGivesAndKeepsNothing) {
    SceneObject& child = parent.AddChild("child", {0, 1, 2});
    child.SetLocalEulerAngles({10, 20, 30});
    child.SetLocalScale({1, 3, 0.5f});
    SceneObject& leaf = child.AddChild("leaf", {1, 0, 0});
    leaf.SetLocalEulerAngles({0, 0, 45});
    std::vector<std::string> log;
    const LoggingWatcher watcher(leaf, log);
    for (const bool parentRead : {false, true}) {
        if (parentRead) child.WorldMatrix(), child.Rotation();
        const Quat peekedRotation = leaf.PeekRotation();
        Mat4 peekedMatrix;
        ASSERT_TRUE(leaf.PeekWorldMatrix(peekedMatrix));
        // Nothing was kept, so a move tells nobody.
        parent.MoveBy({0, 0, 0.5f});
        // Half a unit is exact in floating point, so the parent is back in its very place and the
        // values can be compared for equality.
        parent.MoveBy({0, 0, -0.5f});
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(peekedRotation, leaf.Rotation());
        EXPECT_EQ(peekedMatrix, leaf.WorldMatrix());
        // And a fresh read is given as it is.
        EXPECT_EQ(leaf.PeekRotation(), leaf.Rotation());
        ASSERT_TRUE(leaf.PeekWorldMatrix(peekedMatrix));
        EXPECT_EQ(peekedMatrix, leaf.WorldMatrix());
        // Makes the leaf's kept values stale for the second round; the notice this causes is
        // dropped.
        leaf.SetLocalPosition({2, 0, 0});
        log.clear();
    }
    // A rectangle on the way is laid out by a read alone.
    SceneObject& widget = CreateObject("widget");
    widget.Add<RectTransform>();
    Mat4 matrix;
    EXPECT_FALSE(widget.AddChild("inside").PeekWorldMatrix(matrix));
}

}  // namespace
}  // namespace engine
