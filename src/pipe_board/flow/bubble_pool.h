#pragma once

#include <vector>

#include "pipe_board/bullet_flow.h"

namespace game {

/// The board's bubbles, made beforehand so that a battle need not make any. It never refuses: when
/// all are taken, it grows.
class BubblePool {
public:
    /// Makes the stock, as inactive copies of `bubble` under `parent`.
    void Fill(engine::Template bubble, engine::Ref<engine::SceneObject> parent);

    /// At scale 1, and still inactive.
    BulletFlow& GetBulletFromPool();
    /// Does nothing for one that is back already. Its ammunition can still be read afterwards.
    void ReturnBulletToPool(BulletFlow& bubble);
    void ReturnAll();

    /// Those that are taken, in no order.
    const std::vector<engine::Ref<BulletFlow>>& BulletActive() const { return taken; }

private:
    void MakeOne();

    engine::Template original;
    engine::Ref<engine::SceneObject> home;
    std::vector<engine::Ref<BulletFlow>> spare;
    std::vector<engine::Ref<BulletFlow>> taken;
};

}  // namespace game
