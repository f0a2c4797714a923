/*
 * Checks that a reference goes empty with its target and that copies made together refer to each
 * other.
 */
#include "engine/core/ref.h"

#include <memory>

#include <gmock/gmock.h>

namespace engine {
namespace {

struct Shape : Entity {};
struct Circle : Shape {};
struct Link : Entity {
    Ref<Entity> inside;
    Ref<Entity> outside;
};

TEST(Ref, StaysEmptyWhenItsTargetsSlotIsUsedAgain) {
    auto target = std::make_unique<Circle>();
    const Ref<Shape> ref = target.get();
    EXPECT_EQ(ref.As<Circle>().Get(), target.get());
    EXPECT_FALSE(ref.As<Link>());
    target.reset();
    // Enough new entities that one should take the freed slot; the old reference must not mistake
    // it for its target.
    const std::vector<Circle> newcomers(2000);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == Ref<Shape>());
    EXPECT_THROW(ref->Exists(), EmptyRefError);
}

TEST(Ref, FollowsACopyOnlyToWhatIsCopiedWithIt) {
    Shape part, stranger;
    Link link;
    link.inside = &part;
    link.outside = &stranger;
    std::optional<Link> linkCopy;
    std::optional<Shape> partCopy;
    {
        detail::CopyScope scope;
        scope.Include(link);
        // Both originals are announced before either is copied, so the link's copy can refer to a
        // part that is copied after it.
        scope.Include(part);
        linkCopy.emplace(link);
        partCopy.emplace(part);
    }
    EXPECT_EQ(linkCopy->inside.Get(), &*partCopy);
    EXPECT_EQ(linkCopy->outside.Get(), &stranger);
    EXPECT_EQ(Link(link).inside.Get(), &part);
}

}  // namespace
}  // namespace engine
