#pragma once

namespace engine {

/// For the frame loop.
class Physics {
public:
    /// Moves the bodies, then tells the components what entered and left the triggers.
    static void FixedStep();
    /// After the frame's fixed steps: moves the bodies through the rest of the frame, so that they
    /// cover the same way in every frame. The next fixed step moves them that much less.
    static void FinishFrame();
    /// Takes the places of the triggers that were enabled since the last call as the starts of
    /// their ways. Call it between callbacks, before a part of the frame that moves things.
    static void MarkTriggerStarts();
    /// Call it once every object is destroyed.
    static void Reset();
};

}  // namespace engine
