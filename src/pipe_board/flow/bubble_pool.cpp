/*
 * Bubbles pass between a spare list and a taken list, and each taken one remembers its place
 * there, so it can be given back without a search. Fill has to run first, because it sets the
 * template and parent that later growth uses.
 */
#include "pipe_board/flow/bubble_pool.h"

#include "engine/scene/world.h"

namespace game {

using namespace engine;

namespace {
constexpr int Stock = 5000;
}

void BubblePool::Fill(Template bubble, Ref<SceneObject> parent) {
    original = bubble;
    home = parent;
    for (int i = 0; i < Stock; ++i) MakeOne();
}

void BubblePool::MakeOne() {
    SceneObject& copy = Instantiate(*original, *home);
    copy.SetActive(false);
    spare.push_back(copy.Get<BulletFlow>());
}

BulletFlow& BubblePool::GetBulletFromPool() {
    if (spare.empty()) MakeOne();
    BulletFlow& bubble = *spare.back();
    spare.pop_back();
    bubble.placeAmongTaken = taken.size();
    taken.push_back(bubble);
    bubble.Object().SetLocalScale(1);
    return bubble;
}

void BubblePool::ReturnBulletToPool(BulletFlow& bubble) {
    if (!bubble.placeAmongTaken) return;
    // The last taken bubble fills the gap: giving back place 1 of four moves the one at 3 to 1.
    // The reset must follow, since a bubble that is itself last gets its own place written back
    // here.
    taken[*bubble.placeAmongTaken] = taken.back();
    taken.back()->placeAmongTaken = bubble.placeAmongTaken;
    taken.pop_back();
    bubble.placeAmongTaken.reset();
    bubble.Park();
    spare.push_back(bubble);
}

void BubblePool::ReturnAll() {
    while (!taken.empty()) ReturnBulletToPool(*taken.back());
}

}  // namespace game
