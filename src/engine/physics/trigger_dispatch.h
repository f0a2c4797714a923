#pragma once

#include <cstdint>

#include "engine/physics/collider.h"

namespace engine {

/// Keeps the pairs of colliders that touch, and tells their objects' components of each change.
/// A step first finds every contact and only then calls handlers, so these may do anything. Exits
/// come first; then entries, trigger by trigger in the order of enabling, each along its way.
class TriggerDispatch {
public:
    /// One life of a collider: from an enabling to the next disabling.
    struct Party {
        Ref<Collider> collider;
        std::uint64_t serial = 0;

        bool Lasts() const;
    };

    static void Step();
    static void Reset();

private:
    using Handler = void (Component::*)(Collider&);

    static void Tell(const Party& receiver, const Party& other, Handler handler, const char* step);
};

}  // namespace engine
