/*
 * Turns a clip's text into evenly spaced poses, so that playback needs no curves. `LoadClip` and
 * `ParseClip` wrap `ReadClip`, which reads the header and then hands each line to `ReadTrack`.
 * That bakes the line's keys at once into the samples of its part's track. Packing waits for
 * `end`, because a part may gain further channels on later lines.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/animation/curve.h"
#include "engine/storage/resources.h"
#include "engine/storage/text_reader.h"

namespace engine {
namespace {

constexpr float SamplesPerSecond = 60;
/// The count of intervals is a multiple of this, so that keys at round shares fall on samples.
constexpr int IntervalGroup = 20;
constexpr float MinLength = 0.01f;
constexpr float MaxLength = 60;

Pose::Channels ReadChannel(TextReader& reader) {
    if (reader.Accept("position")) return Pose::Position;
    if (reader.Accept("rotation")) return Pose::Rotation;
    if (reader.Accept("scale")) return Pose::Scale;
    reader.FailExpecting("position, rotation or scale");
}

// One number followed by the line's end or by the next key stands for all three axes. In `0: 1
// 0.5: 1.1 0.9 1.1` the word after `1` is `0.5:`, so the first key is (1, 1, 1).
Curve::Key ReadKey(TextReader& reader) {
    const float at = reader.Number(":");
    if (at < 0 || at > 1) reader.Fail("a key's time is a share of the clip, from 0 to 1");
    const float x = reader.Number();
    if (reader.AtLineEnd() || reader.Peek().ends_with(':')) return {at, Vec3{x}};
    // Braces evaluate from left to right, so y is read before z.
    return {at, {x, reader.Number(), reader.Number()}};
}

std::vector<Curve::Key> ReadKeys(TextReader& reader) {
    std::vector<Curve::Key> keys{ReadKey(reader)};
    while (!reader.AtLineEnd()) {
        const Curve::Key key = ReadKey(reader);
        // An equal time fails too, so no two keys share a moment.
        if (key.at <= keys.back().at) reader.Fail("the keys' times must rise");
        keys.push_back(key);
    }
    return keys;
}

// A new track starts with rest poses, so channels that no line sets stay neutral. `clip.intervals`
// must be final by now. The reference holds only until another track is added.
AnimationClip::Track& TrackOf(AnimationClip& clip, std::string_view part) {
    const auto found = std::ranges::find(clip.tracks, part, &AnimationClip::Track::part);
    if (found != clip.tracks.end()) return *found;
    clip.tracks.push_back({std::string(part), 0, std::vector<Pose>(clip.intervals + 1), {}});
    return clip.tracks.back();
}

// Writes one channel and leaves the others, so a part's lines can come in any order. The division
// needs at least two samples, which the rounding up in `ReadClip` ensures.
void Bake(const Curve& curve, Pose::Channels channel, std::vector<Pose>& samples) {
    Quat previous = NoRotation;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Vec3 value = curve.At(static_cast<float>(i) / static_cast<float>(samples.size() - 1));
        if (channel == Pose::Position) samples[i].position = value;
        if (channel == Pose::Scale) samples[i].scale = value;
        if (channel == Pose::Rotation) {
            // Neighbours with the same sign can be mixed component by component.
            const Quat rotation = Euler(value);
            // A quaternion and its negative are the same rotation, so the sign is free to follow
            // the previous sample.
            previous = glm::dot(previous, rotation) < 0 ? -rotation : rotation;
            samples[i].rotation = previous;
        }
    }
}

// Appends to `packed`, so it must run once per track, after its last line. A track with position
// and rotation gets a stride of 3 + 4 = 7.
void Pack(AnimationClip::Track& track) {
    for (const Pose& pose : track.samples) {
        if (track.channels & Pose::Position) {
            track.packed.insert(track.packed.end(),
                                {pose.position.x, pose.position.y, pose.position.z});
        }
        if (track.channels & Pose::Rotation) {
            track.packed.insert(track.packed.end(), {pose.rotation.x, pose.rotation.y,
                                                     pose.rotation.z, pose.rotation.w});
        }
        if (track.channels & Pose::Scale) {
            track.packed.insert(track.packed.end(), {pose.scale.x, pose.scale.y, pose.scale.z});
        }
    }
    track.stride = static_cast<int>(track.packed.size() / track.samples.size());
}

void ReadTrack(TextReader& reader, AnimationClip& clip, bool smooth) {
    AnimationClip::Track& track = TrackOf(clip, reader.Word("a part's name"));
    const Pose::Channels channel = ReadChannel(reader);
    if (track.channels & channel) reader.Fail(fmt::format("{} has this track twice", track.part));
    track.channels |= channel;
    Bake({ReadKeys(reader), smooth, clip.loops}, channel, track.samples);
}

}  // namespace

Clip ReadClip(TextReader& reader) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = reader.Word("the clip's name");
    clip->length = reader.Number();
    if (clip->length < MinLength || clip->length > MaxLength) {
        reader.Fail(fmt::format("a clip lasts from {} to {} seconds", MinLength, MaxLength));
    }
    clip->loops = reader.Accept("loop");
    // Rounds up to whole groups: 0.8 seconds give 48 / 20 = 2.4, so 3 groups and 60 intervals. The
    // shortest clip still gets 20. This must precede the tracks, whose sample counts depend on it.
    clip->intervals = IntervalGroup * CeilToInt(clip->length * SamplesPerSecond / IntervalGroup);
    const bool smooth = !reader.Accept("linear");
    while (reader.NextLine()) {
        if (reader.Accept("end")) {
            for (AnimationClip::Track& track : clip->tracks) Pack(track);
            return clip;
        }
        ReadTrack(reader, *clip, smooth);
    }
    // Reached only when the text runs out before `end`.
    reader.Fail(fmt::format("the clip {} has no \"end\"", clip->name));
}

Clip ParseClip(std::string_view text, std::string sourceName) {
    TextReader reader(text, std::move(sourceName));
    reader.NextLine();
    reader.Expect("clip");
    Clip clip = ReadClip(reader);
    if (reader.NextLine()) reader.FailExpecting("nothing after the clip");
    return clip;
}

// Parses anew on each call, so two calls for one path give two separate clips.
Clip LoadClip(std::string_view path) {
    return ParseClip(RequireResourceText(path), std::string(path));
}

}  // namespace engine
