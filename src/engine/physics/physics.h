#pragma once

namespace engine {

/// For the frame loop.
class Physics {
public:
    /// Moves the bodies, then tells the components what entered and left the triggers.
    static void FixedStep();
    /// Takes the places of the triggers that were enabled since the last call as the starts of
    /// their ways. Call it between callbacks, before a part of the frame that moves things.
    static void MarkTriggerStarts();
    /// Call it once every object is destroyed.
    static void Reset();
};

}  // namespace engine
