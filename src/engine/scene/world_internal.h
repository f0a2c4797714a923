#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine::detail {

/// Owns every scene object and takes the components through their steps. Only the engine's own
/// sources use it; the game goes through world.h and the objects themselves.
class World {
public:
    using Home = SceneObject::Home;

    // The tree

    static SceneObject& Create(std::string name, Ref<SceneObject> parent, Home home = Home::Scene);
    /// The copy is in the tree but asleep until `RefreshActivity`.
    static SceneObject& Copy(const SceneObject& original, Ref<SceneObject> parent);
    /// Throws when it is destroyed: an empty reference would make a root of the child.
    static Ref<SceneObject> AsParent(SceneObject& object);
    static void Link(SceneObject& object, SceneObject* parent);
    static void Unlink(SceneObject& object);
    static void Keep(SceneObject& object);
    static std::vector<Ref<SceneObject>> Roots(const std::function<bool(Home)>& wanted);

    // The steps

    /// Brings the subtree's activity up to date and runs the steps that follow from that.
    static void RefreshActivity(SceneObject& object);
    /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` is due.
    static void Synchronise(Component& component);
    static void BuildThenWake(const std::function<void()>& build);
    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();

    // The end

    static void DestroyLater(SceneObject& object, float delay);
    static void DestroyLater(Component& component);
    /// Together: every `OnDisable`, then every `OnDestroy`, and only then do references empty.
    static void DestroyNow(std::span<const Ref<SceneObject>> targets);
    static void DestroyNow(Component& component);
    static void DestroyWhatIsDue();
    static void DestroyScene();
    static void FreeDestroyed();
    static void Reset();

private:
    static SceneObject* CopySubtree(const SceneObject& original);
    static void Include(CopyScope& scope, const SceneObject& original);
    static void SpreadActivity(SceneObject& object, std::vector<SceneObject*>& changed);
    static void Synchronise(SceneObject& object);
    static void Enable(Component& component);
    static void Disable(Component& component);
    static void Condemn(SceneObject& object, std::vector<SceneObject*>& condemned);
    static void RunDestroyStep(Component& component);
    static void Bury(SceneObject& object);
    static void DestroyRoots(const std::function<bool(Home)>& wanted);
};

}  // namespace engine::detail
