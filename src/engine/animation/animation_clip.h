#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class TextReader;

/// A part's local transform, or a change to one.
struct Pose {
    /// Which of the three something moves, as bits.
    using Channels = std::uint8_t;
    static constexpr Channels Position = 1, Rotation = 2, Scale = 4;

    Vec3 position{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};
};

/// A movement of a model's rigid parts, baked to evenly spaced samples. It is written as
///
///     clip Walk 0.8 loop
///         LegL rotation  0: 30 0 0   0.5: -30 0 0
///         Body position  0: 0 0 0    0.25: 0 0.05 0   0.5: 0 0 0   0.75: 0 0.05 0
///         Head scale     0: 1        0.5: 1.1 0.9 1.1
///     end
///
/// The first line gives the name and the seconds, then optionally `loop`, then optionally `linear`
/// (keys are smooth otherwise). A track names a descendant of the animated object, or `.` for the
/// object itself. A key gives a share of the clip's length and x y z, or one number for all three.
/// Values are relative to the part's rest pose: an offset, Euler degrees about its own axes, and
/// a factor. A loop runs from its last key on to its first.
struct AnimationClip {
    struct Track {
        std::string part;
        Pose::Channels channels = 0;
        /// `intervals` + 1 of them, from the clip's start to its end.
        std::vector<Pose> samples;
        /// The same with the values of its channels alone, in the order position, rotation
        /// (x y z w), scale: a crowd that plays the clip reads it all over, so it is kept small.
        std::vector<float> packed;
        /// The floats of one sample in `packed`.
        int stride = 0;
    };

    std::string name;
    /// Seconds; above 0.
    float length = 1;
    bool loops = false;
    int intervals = 1;
    std::vector<Track> tracks;
};

/// Clips never change, and all who play one share it.
using Clip = std::shared_ptr<const AnimationClip>;

/// Reads a clip inside another text: from after the word `clip` up to and including `end`.
Clip ReadClip(TextReader& reader);
/// A text that holds one clip and nothing else. Throws `ResourceError`, as `ReadClip` does.
Clip ParseClip(std::string_view text, std::string sourceName);
/// The clip in a text resource.
Clip LoadClip(std::string_view path);

}  // namespace engine
