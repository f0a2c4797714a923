#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Changes to parts' transforms that are kept to be made later, in their order. Made in one run
/// over many rigs, each can ask for the memory of those some way ahead, which lie all over it.
class PoseWrites {
public:
    /// How many are kept, made or not.
    std::size_t Size() const { return writes.size(); }
    /// Makes those before `end` that are not made yet.
    void MakeUpTo(std::size_t end);
    /// Makes the rest and forgets them all.
    void Make();

private:
    friend class Rig;

    struct Write {
        SceneObject* object;
        Pose pose;
        Pose::Channels channels;
    };

    std::vector<Write> writes;
    std::size_t made = 0;
};

/// The parts that an animator moves, with their rest poses. A part's rest pose is its transform
/// when a clip first names it. Only what the clip moves is written, so other code may move the
/// rest. Names are looked up once for each clip.
class Rig {
public:
    /// Changes to `clip`, or to the rest pose when it is empty, fading from the present pose.
    void Begin(SceneObject& root, const Clip& clip);
    /// Poses the parts at `progress` through the clip, `weight` of the way through the fade.
    void Show(float progress, float weight);
    /// The same, but keeps the changes in `writes`. Working them out reads no part.
    void Gather(float progress, float weight, PoseWrites& writes);
    /// Drops the clip and puts the parts back.
    void Rest();

    /// Asks for the memory of what the next `Show` reads first, a little before it is called.
    void FetchAhead() const;

private:
    struct Part {
        Ref<SceneObject> object;
        const AnimationClip::Track* track = nullptr;
        Pose rest;
        /// What is away from rest, through this clip or one that is fading out.
        Pose::Channels moved = 0;
    };

    /// The index in `parts` for each of a clip's tracks, or `NoPart`.
    struct Binding {
        Clip clip;
        std::vector<int> parts;
    };

    /// The parts' objects, for a rig that poses its parts in every frame: looking each up in the
    /// entity table would cost a wait on memory for every part of every rig. The pointers hold
    /// while the root's subtree has lost nothing, and the parts lay in it when they were taken.
    struct Bones {
        Bones() = default;
        /// A copy's parts are other objects.
        Bones(const Bones&) {}
        Bones& operator=(const Bones&) = delete;

        const SceneObject* root = nullptr;
        std::uint32_t losses = 0;
        /// Empty when some part lies outside the root's subtree, and must be looked up.
        std::vector<SceneObject*> objects;
        bool current = false;
    };

    static constexpr int NoPart = -1;

    const Binding& BindingOf(SceneObject& root, const Clip& clip);
    int PartFor(SceneObject& object);
    /// Works out the parts' poses, and gives each with its index and its object to `write`.
    template <class Write>
    void PoseParts(float progress, float weight, const std::vector<SceneObject*>* found,
                   Write&& write);
    /// Each part's object, or null for one that is gone; null when they must be looked up.
    const std::vector<SceneObject*>* FindBones();

    std::vector<Part> parts;
    Bones bones;
    int intervals = 1;
    /// For each part. Kept apart because most frames do not need it.
    std::vector<Pose> fadeFrom;
    std::vector<Binding> bindings;
};

}  // namespace engine
