#include <algorithm>
#include <utility>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/memory.h"
#include "engine/core/spare_lists.h"
#include "engine/core/time.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/world_internal.h"

namespace engine::detail {
namespace {

struct Sentence {
    Ref<SceneObject> object;
    Ref<Component> component;
    double due = 0;
};

std::vector<Sentence> sentences;
/// Destroyed, but in memory to the end of the frame.
std::vector<std::unique_ptr<Entity>> graveyard;
/// The graveyard being freed.
std::vector<std::unique_ptr<Entity>> freeing;
/// A scene has been destroyed since the graveyard was last freed.
bool sceneGone = false;

/// Destruction steps that keep making more to destroy are cut off after this many rounds.
constexpr int MaxRounds = 16;

/// Room for the lists of each destruction under way: a step may destroy more.
SpareLists<Sentence> sentenceLists;
SpareLists<Ref<SceneObject>> objectLists;
SpareLists<SceneObject*> condemnedLists;
SpareLists<Ref<Component>> componentLists;

void ComponentsOf(const std::vector<SceneObject*>& objects,
                  std::vector<Ref<Component>>& components) {
    for (const SceneObject* object : objects) {
        for (const auto& component : object->Components()) components.push_back(*component);
    }
}

}  // namespace

void World::DestroyLater(SceneObject& object, float delay) {
    sentences.push_back({.object = object, .due = Time::Now() + (delay > 0 ? delay : 0)});
}

void World::DestroyLater(Component& component) {
    sentences.push_back({.component = component});
}

void World::DestroyWhatIsDue() {
    const auto waits = [](const Sentence& s) { return s.due > Time::Now() && s.object; };
    for (int round = 0; round < MaxRounds && !std::ranges::all_of(sentences, waits); ++round) {
        auto taken = sentenceLists.Borrow();
        taken->swap(sentences);
        for (const Sentence& sentence : *taken) {
            if (waits(sentence)) {
                sentences.push_back(sentence);
            } else if (sentence.object) {
                DestroyNow({&sentence.object, 1});
            } else if (sentence.component) {
                DestroyNow(*sentence.component);
            }
        }
    }
}

void World::DestroyNow(std::span<const Ref<SceneObject>> targets) {
    // What is dying already is finished by the call that began it.
    auto objects = objectLists.Borrow();
    objects->assign(targets.begin(), targets.end());
    std::erase_if(*objects,
                  [](const Ref<SceneObject>& object) { return !object || object->dying; });
    // The steps may put new children under what is dying; those go in the next round.
    auto condemned = condemnedLists.Borrow();
    auto components = componentLists.Borrow();
    while (true) {
        condemned->clear();
        for (const Ref<SceneObject>& object : *objects) {
            if (object) Condemn(*object, *condemned);
        }
        if (condemned->empty()) break;
        components->clear();
        ComponentsOf(*condemned, *components);
        for (const Ref<Component>& component : *components) {
            if (component) Synchronise(*component);
        }
        for (const Ref<Component>& component : *components) {
            if (component) RunDestroyStep(*component);
        }
    }
    for (const Ref<SceneObject>& object : *objects) {
        if (!object) continue;
        // It remembers its parent, so the rest of its function still reads its place in the world.
        SceneObject* const parent = object->parent;
        Unlink(*object);
        object->parent = parent;
        Bury(*object);
    }
}

void World::Condemn(SceneObject& object, std::vector<SceneObject*>& condemned) {
    // An object that is dying already has steps left when one of them destroyed its parent.
    object.dying = true;
    const auto finished = [](const auto& each) { return each->dying && !each->created; };
    if (!std::ranges::all_of(object.components, finished)) condemned.push_back(&object);
    object.activeInScene = false;
    for (SceneObject* child : object.children) Condemn(*child, condemned);
}

void World::RunDestroyStep(Component& component) {
    component.dying = true;
    Synchronise(component);
    // Its `OnDisable` may have destroyed the object, and then this step has run.
    if (std::exchange(component.created, false))
        Guarded(&component, "OnDestroy", [&] { component.OnDestroy(); });
}

void World::Bury(SceneObject& object) {
    for (SceneObject* child : object.children) Bury(*child);
    for (const auto& component : object.components) component->Retire();
    object.Retire();
    graveyard.emplace_back(&object);
}

void World::DestroyNow(Component& component) {
    if (component.dying) return;
    RunDestroyStep(component);
    SceneObject& object = *component.object;
    if (object.rect == &component) object.rect = nullptr;
    const auto owner = std::ranges::find(object.components, &component,
                                         [](const auto& each) { return each.get(); });
    component.Retire();
    graveyard.push_back(std::move(*owner));
    object.components.erase(owner);
}

void World::DestroyRoots(const std::function<bool(Home)>& wanted) {
    for (int round = 0; round < MaxRounds; ++round) {
        const std::vector<Ref<SceneObject>> doomed = Roots(wanted);
        if (doomed.empty()) return;
        DestroyNow(doomed);
    }
    ReportFailure("Objects keep being made while the scene is destroyed");
}

void World::DestroyScene() {
    DestroyRoots([](Home home) { return home == Home::Scene; });
    sceneGone = true;
}

void World::FreeDestroyed() {
    // Taken out first, since a destructor may bury more; both lists keep their room.
    freeing.swap(graveyard);
    freeing.clear();
    // Only now has the scene's memory been freed.
    if (std::exchange(sceneGone, false)) ReturnFreedMemory();
}

void World::Reset() {
    // The services that are kept outlive the scene here too.
    DestroyScene();
    DestroyRoots([](Home) { return true; });
    sentences.clear();
    FreeDestroyed();
}

}  // namespace engine::detail
