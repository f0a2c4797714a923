/*
 * Turns animation tracks into transforms on scene objects. `Begin` ties each track of a clip to a
 * part and notes the pose to fade from. `Show` and `Gather` then share `PoseParts`, which samples
 * the tracks, blends in the fade and hands each pose to a callback, to be written at once or
 * queued in a `PoseWrites`. The `moved` mask of a part links these steps: it tells which channels
 * still need writing, and it shrinks once a fade is complete.
 */
#include "engine/animation/rig.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

/// How many parts ahead of its turn a part's object is asked for.
constexpr std::size_t BoneAhead = 2;
/// How many writes ahead of its turn an object's memory is asked for, when they are made in a run.
constexpr std::size_t WritesAhead = 12;
/// `FetchAhead` asks for the memory of this many parts; the processor follows a longer run by
/// itself.
constexpr std::size_t PartsFetched = 8;

Pose PoseOf(const SceneObject& object) {
    return {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
}

Pose Fade(const Pose& from, const Pose& to, float weight) {
    return {Lerp(from.position, to.position, weight), Slerp(from.rotation, to.rotation, weight),
            Lerp(from.scale, to.scale, weight)};
}

Vec3 Vec3At(const float* values) {
    return {values[0], values[1], values[2]};
}

// A track stores x, y, z, w. The fields are set by name, so the order that a constructor takes
// them in does not matter.
Quat QuatAt(const float* values) {
    Quat rotation;
    rotation.x = values[0];
    rotation.y = values[1];
    rotation.z = values[2];
    rotation.w = values[3];
    return rotation;
}

/// `rest` as the track changes it, the share `t` of the way from sample `index` to the next.
Pose Sample(const AnimationClip::Track& track, int index, float t, Pose rest) {
    // A sample is `stride` floats: position, rotation and scale in that order, with nothing stored
    // for a channel the track lacks. Without position, the rotation starts at 0 and the scale at
    // 4. Sample `index + 1` is read as well, so it must exist.
    const float* a = track.packed.data() + static_cast<std::size_t>(index) * track.stride;
    const float* b = a + track.stride;
    if (track.channels & Pose::Position) {
        rest.position += LerpUnclamped(Vec3At(a), Vec3At(b), t);
        a += 3;
        b += 3;
    }
    if (track.channels & Pose::Rotation) {
        // Tracks hold changes relative to rest, so this multiplies where position adds. A straight
        // blend of two different unit quaternions is shorter than one, hence the normalizing.
        rest.rotation *= glm::normalize(LerpUnclamped(QuatAt(a), QuatAt(b), t));
        a += 4;
        b += 4;
    }
    if (track.channels & Pose::Scale) rest.scale *= LerpUnclamped(Vec3At(a), Vec3At(b), t);
    return rest;
}

void Apply(const Pose& pose, Pose::Channels channels, SceneObject& object) {
    if (channels & Pose::Position) object.SetLocalPosition(pose.position);
    if (channels & Pose::Rotation) object.SetLocalRotation(pose.rotation);
    if (channels & Pose::Scale) object.SetLocalScale(pose.scale);
}

}  // namespace

void Rig::Begin(SceneObject& root, const Clip& clip) {
    // The clip may bring new parts.
    bones.root = &root;
    bones.current = false;
    // `moved` is left as it is, so a part that only the last clip moved is still written and fades
    // back to rest.
    for (Part& part : parts) part.track = nullptr;
    if (clip) {
        intervals = clip->intervals;
        // This may append to `parts`, so references into it are taken only afterwards.
        const Binding& binding = BindingOf(root, clip);
        for (std::size_t i = 0; i < clip->tracks.size(); ++i) {
            if (binding.parts[i] == NoPart) continue;
            Part& part = parts[binding.parts[i]];
            part.track = &clip->tracks[i];
            // If the last clip moved the position and this one moves the rotation, both are
            // written until the fade ends.
            part.moved |= part.track->channels;
        }
    }
    // Sized after the binding, so that parts the clip has just added get an entry too. Indices
    // match `parts`.
    fadeFrom.resize(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].object) fadeFrom[i] = PoseOf(*parts[i].object);
    }
}

// `made` is kept between calls, so a caller can advance in steps. `end` must not exceed `Size()`.
void PoseWrites::MakeUpTo(std::size_t end) {
    for (; made < end; ++made) {
        if (made + WritesAhead < writes.size()) {
            writes[made + WritesAhead].object->FetchLocalTransform();
        }
        Apply(writes[made].pose, writes[made].channels, *writes[made].object);
    }
}

void PoseWrites::Make() {
    MakeUpTo(writes.size());
    writes.clear();
    made = 0;
}

template <class Write>
void Rig::PoseParts(float progress, float weight, const std::vector<SceneObject*>* found,
                    Write&& write) {
    // With 4 intervals, progress 0.6 gives place 2.4: index 2 and t 0.4. Progress 1 gives place 4,
    // where the index is held at 3 and t becomes 1, so the last sample is reached without reading
    // past it.
    const float place = progress * static_cast<float>(intervals);
    const int index = std::min(static_cast<int>(place), intervals - 1);
    const float t = place - static_cast<float>(index);
    // Rigs play their clips at moments of their own, far apart in the clips' samples.
    for (const Part& part : parts) {
        if (part.track) {
            __builtin_prefetch(part.track->packed.data() +
                               static_cast<std::size_t>(index) * part.track->stride);
        }
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Part& part = parts[i];
        if (!part.moved) continue;
        SceneObject* object = found ? (*found)[i] : part.object.Get();
        if (!object) continue;
        // A part without a track is here because something moved it earlier; its target is the
        // rest pose.
        const Pose pose = part.track ? Sample(*part.track, index, t, part.rest) : part.rest;
        if (weight < 1) {
            write(i, Fade(fadeFrom[i], pose, weight), part.moved, *object);
        } else {
            write(i, pose, part.moved, *object);
            // Comes after the write, so channels that the clip does not drive get their rest
            // values once more before they are dropped. A part without a track ends at 0 and is
            // then skipped.
            part.moved = part.track ? part.track->channels : 0;
        }
    }
}

void Rig::Show(float progress, float weight) {
    const std::vector<SceneObject*>* const found = FindBones();
    PoseParts(progress, weight, found,
              [&](std::size_t i, const Pose& pose, Pose::Channels channels, SceneObject& object) {
                  // A part's object lies apart from the rig and from the other parts.
                  if (found && i + BoneAhead < found->size() && (*found)[i + BoneAhead]) {
                      __builtin_prefetch((*found)[i + BoneAhead]);
                  }
                  Apply(pose, channels, object);
              });
}

void Rig::Gather(float progress, float weight, PoseWrites& writes) {
    PoseParts(progress, weight, FindBones(),
              [&](std::size_t, const Pose& pose, Pose::Channels channels, SceneObject& object) {
                  // The object is held by a plain pointer and must outlive the queue's `Make`.
                  // `PoseParts` may already have narrowed `moved`, so a queue that is never made
                  // would lose the return to rest.
                  writes.writes.push_back({&object, pose, channels});
              });
}

void Rig::Rest() {
    for (Part& part : parts) part.track = nullptr;
    // With no tracks left, the progress is irrelevant: at full weight each part still away from
    // rest is written with its rest pose, and its mask is cleared.
    Show(0, 1);
}

void Rig::FetchAhead() const {
    const auto* const first = reinterpret_cast<const char*>(parts.data());
    const size_t bytes = std::min(parts.size(), PartsFetched) * sizeof(parts[0]);
    for (size_t line = 0; line < bytes; line += 64) __builtin_prefetch(first + line);
    __builtin_prefetch(bones.objects.data());
    // `FindBones` reads the root's count of losses.
    if (bones.root) __builtin_prefetch(bones.root);
}

// The list is rebuilt after a `Begin` or when the root has counted a loss. Callers that get null
// fall back to each part's `Ref`.
const std::vector<SceneObject*>* Rig::FindBones() {
    if (!bones.root) return nullptr;
    if (!bones.current || bones.losses != bones.root->SubtreeLosses()) {
        // Set even if the loop below gives up, so that a part outside the root does not cause a
        // new attempt in every frame.
        bones.current = true;
        bones.losses = bones.root->SubtreeLosses();
        bones.objects.clear();
        for (const Part& part : parts) {
            SceneObject* object = part.object.Get();
            if (object && !object->IsUnder(*bones.root)) {
                // It could end without a change of the count: look every part up.
                bones.objects.clear();
                break;
            }
            bones.objects.push_back(object);
        }
    }
    // The sizes differ only when the loop gave up, since a part that is gone still adds a null.
    return bones.objects.size() == parts.size() ? &bones.objects : nullptr;
}

// Bindings are kept by clip alone, so the parts stay those found under the root of the first call.
// A missing part is stored as `NoPart` and thus reported once per clip. The reference holds until
// another clip is added.
const Rig::Binding& Rig::BindingOf(SceneObject& root, const Clip& clip) {
    const auto known = std::ranges::find(bindings, clip, &Binding::clip);
    if (known != bindings.end()) return *known;

    Binding binding{clip, {}};
    for (const AnimationClip::Track& track : clip->tracks) {
        const Ref<SceneObject> object = track.part == "." ? root : root.FindDescendant(track.part);
        if (!object) {
            ReportFailure("{} has no part {} for the clip {}", root.Path(), track.part, clip->name);
        }
        binding.parts.push_back(object ? PartFor(*object) : NoPart);
    }
    return bindings.emplace_back(std::move(binding));
}

// Clips share the part of an object. Adding it a second time would take a pose in the middle of an
// animation for its rest pose.
int Rig::PartFor(SceneObject& object) {
    for (int i = 0; i < std::ssize(parts); ++i) {
        if (parts[i].object == &object) return i;
    }
    parts.push_back({.object = object, .rest = PoseOf(object)});
    return static_cast<int>(parts.size()) - 1;
}

}  // namespace engine
