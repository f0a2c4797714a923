/*
 * Compares two ways of finding the units in a sphere: the physics tree, taken as the truth, and
 * UnitCrowd. Both give lists of unit pointers that must match in content and in order. The tests
 * repeat the comparison while units move, switch off, die or are destroyed, then along the edge of
 * a search and with extreme numbers. The crowd can be reached only while a Sharing object lives,
 * so the helper holds one during its search.
 */
#include "battle/skills/unit_crowd.h"

#include <cmath>
#include <limits>

#include "battle/battle_test.h"
#include "battle/units/unit.h"
#include "engine/physics/queries.h"
#include "engine/scene/world.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

class UnitCrowdTest : public BattleTest {
protected:
    /// What a search of the tree gives, in its order.
    static std::vector<Unit*> FromTree(Vec3 center, float radius) {
        std::vector<Unit*> found;
        for (const Ref<Collider>& collider : OverlapSphere(center, radius)) {
            // Colliders that carry no unit are passed over.
            if (const Ref<Unit> unit = UnitOn(*collider)) found.push_back(unit.Get());
        }
        return found;
    }

    static std::vector<Unit*> FromCrowd(Vec3 center, float radius) {
        // Must outlive the loop, since Current() gives null when nobody shares the crowd.
        const UnitCrowd::Sharing sharing;
        std::vector<Unit*> found;
        // Lets everything through both filters, as the tree's search has none.
        const auto all = [](auto&&) { return true; };
        for (const auto* member : UnitCrowd::Current()->Meeting(center, radius, all, all)) {
            found.push_back(member->unit);
        }
        return found;
    }

    void ExpectTheSameEverywhere() {
        const struct {
            Vec3 center;
            // The searches run from a small one at the centre to one far off at z 40 and one of
            // radius 100 that takes in the whole crowd.
            float radius;
        } searches[] = {{{0, 0, 0}, 2.4f}, {{1, 0, 1}, 1},  {{0, 0, -10}, 3},
                        {{-4, 0, 7}, 6},   {{0, 0, 40}, 1}, {{0, 0, 0}, 100}};
        for (const auto& search : searches) {
            const auto expected = FromTree(search.center, search.radius);
            EXPECT_EQ(FromCrowd(search.center, search.radius), expected)
                << "around " << search.center.x << ", " << search.center.z << " within "
                << search.radius;
        }
    }
};

TEST_F(UnitCrowdTest, FindsWhatTheTreeFindsInItsOrderFromOneLookToTheNext) {
    AddTurret("gatling_turret");
    std::vector<Ref<UnitCreep>> crowd;
    for (int i = 0; i < 30; ++i) {
        // Integer division gives the row: i = 13 is column 1 of row 2, at x -1.3 and z 0.4. The
        // zombies stand 0.7 apart, so the small searches cut through the crowd.
        crowd.push_back(AddZombie("zombie_walker", {i % 6 * 0.7f - 2, 0, i / 6 * 0.7f - 1}));
        crowd.back()->isStopped = true;
    }
    // Two just as far from the first search, which the order of their enabling tells apart.
    for (const float x : {-1.5f, 1.5f}) {
        const Ref<UnitCreep> twin = AddZombie("zombie_rat");
        twin->isStopped = true;
        twin->Object().SetPosition({x, 0, 0});
        // The same rotation for both, so that their footprints are equally far from the centre.
        twin->Object().SetRotation(NoRotation);
    }
    Frames(1);
    ExpectTheSameEverywhere();

    // A move, a switch off, a switch off and on again, a death and a destruction, all in one
    // frame. Zombie 2 ends up where it was but has been enabled later than the others, which
    // changes its place among equals.
    crowd[0]->Object().SetPosition({0.3f, 0, 0.2f});
    crowd[1]->Object().SetActive(false);
    crowd[2]->Object().SetActive(false);
    crowd[2]->Object().SetActive(true);
    crowd[3]->ForceDestroy();
    Destroy(crowd[4]->Object());
    Frames(1);
    ExpectTheSameEverywhere();

    crowd[1]->Object().SetActive(true);
    // Starts at 5 because zombies 3 and 4 are dead or destroyed.
    for (int i = 5; i < 30; i += 3) crowd[i]->Object().SetPosition({i * 0.3f - 4, 0, 3});
    Frames(1);
    ExpectTheSameEverywhere();
}

TEST_F(UnitCrowdTest, AgreesWithTheTreeAtTheEdgeOfASearchFromEverySide) {
    // One in the middle of others, so that the searches cross many cells.
    for (int i = 0; i < 25; ++i) {
        // Number 12 is column 2 of row 2, at x 0.4 and z -0.3, which is the point that the
        // searches below circle at a distance of 3.
        const Vec3 at{i % 5 * 2.3f - 4.2f, 0, i / 5 * 2.3f - 4.9f};
        AddZombie(i == 12 ? "zombie_fat" : "zombie_rat", at)->isStopped = true;
    }
    Frames(1);
    // Radii that go from well short of the zombie to well over it, finely near its edge, and
    // from the sides as well as the corners of its footprint.
    for (int degrees = 0; degrees < 360; degrees += 15) {
        const float angle = glm::radians(static_cast<float>(degrees));
        const Vec3 center{0.4f + 3 * std::cos(angle), 0.5f, -0.3f + 3 * std::sin(angle)};
        for (int step = 0; step <= 500; ++step) {
            // Worked out from the step, not added up, so rounding does not build up over the 501
            // radii from 1.5 to 5.
            const float radius = 1.5f + step * 0.007f;
            const auto expected = FromTree(center, radius);
            // Stops at the first difference, as there are some 12,000 comparisons.
            ASSERT_EQ(FromCrowd(center, radius), expected)
                << "from " << degrees << " degrees within " << radius;
        }
    }
}

TEST_F(UnitCrowdTest, AgreesWithTheTreeOnSearchesOfNoSizeNoEndOrNoNumber) {
    for (int i = 0; i < 40; ++i) {
        const Vec3 at{i % 8 * 1.7f - 6, 0, i / 8 * 1.9f - 4};
        AddZombie(i % 5 == 0 ? "zombie_fat" : "zombie_rat", at)->isStopped = true;
    }
    Frames(1);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // 3e19 is finite but its square is too large for a float, as is that of the radius 1e30, so
    // squared distances become infinite.
    const Vec3 centers[] = {{0, 0, 0}, {-6, 0, -4}, {nan, 0, 0}, {inf, 0, 0}, {0, 0, 3e19f}};
    const float radii[] = {0, 1, 10, 1e30f, std::numeric_limits<float>::max(), inf, nan, -1};
    for (const Vec3& center : centers) {
        for (const float radius : radii) {
            EXPECT_EQ(FromCrowd(center, radius), FromTree(center, radius))
                << "around " << center.x << ", " << center.z << " within " << radius;
        }
    }
}

// Sharing ends with the scope, so no crowd is left behind for later callers.
TEST_F(UnitCrowdTest, IsSharedOnlyWhileSomeoneSharesIt) {
    EXPECT_EQ(UnitCrowd::Current(), nullptr);
    {
        const UnitCrowd::Sharing sharing;
        EXPECT_NE(UnitCrowd::Current(), nullptr);
    }
    EXPECT_EQ(UnitCrowd::Current(), nullptr);
}

}  // namespace
}  // namespace test
