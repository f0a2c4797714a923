#pragma once

#include "engine/ui/label.h"

namespace game {

/// A bubble of ammunition on its way through the pipes.
class BulletFlow : public engine::Component {
public:
    /// Screen units in a sixtieth of a second.
    float speed = 3;
    int numAmmo = 1;
    engine::Ref<engine::Label> txtNumAmmo;

    void AddNumAmmo(int add);
};

}  // namespace game
