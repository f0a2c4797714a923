#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

ActiveList<Animator> animators;
/// The poses of a frame's animators, up to the next that changes its clip.
PoseWrites held;

}  // namespace

void Animator::SetClip(std::string_view name, Clip newClip) {
    std::erase_if(clips, [&](const NamedClip& known) { return known.name == name; });
    clips.push_back({std::string(name), std::move(newClip)});
    if (controller) PickStateClip();
}

Clip Animator::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &NamedClip::name);
    return found == clips.end() ? nullptr : found->clip;
}

void Animator::Play(std::string_view clipName, Repeat repeat) {
    Clip found = FindClip(clipName);
    if (!found) return ReportFailure("{} has no clip {}", Describe(), clipName);
    SetController(nullptr);
    clip = std::move(found);
    loops = repeat == Repeat::Loop;
    ShowPose();
}

void Animator::SetController(Controller newController) {
    controller = std::move(newController);
    Reset();
}

void Animator::SetFloat(std::string_view name, float value) {
    const std::optional<int> index = ParameterIndex(name);
    if (!index) return;
    values[*index] = std::isfinite(value) ? value : 0;
    unsettled = true;
}

float Animator::GetFloat(std::string_view name) const {
    const std::optional<int> index = ParameterIndex(name);
    return index ? values[*index] : 0;
}

std::string_view Animator::CurrentState() const {
    return controller ? controller->states[state].name : std::string_view{};
}

void Animator::OnEnable() {
    animators.Add(*this, place);
}

// Resetting here, not in OnEnable, keeps what is asked of it before or while its object wakes.
void Animator::OnDisable() {
    animators.Remove(place);
    Reset();
}

void Animator::Step() {
    if (controller) FollowTransitions();
    Advance((realTime ? Time::RealDelta() : Time::Delta()) * std::max(0.0f, speed));
}

void Animator::Reset() {
    rig.Rest();
    clip = nullptr;
    begun = false;
    normalizedTime = 0;
    fadeLength = 0;
    pace = 1;
    values.assign(controller ? controller->parameters.size() : 0, 0);
    if (controller) Enter(0, 0);
}

std::optional<int> Animator::ParameterIndex(std::string_view name) const {
    if (!controller) return std::nullopt;
    const std::optional<int> index = controller->FindParameter(name);
    if (!index) ReportFailure("{} has no parameter {}", Describe(), name);
    return index;
}

bool Animator::Allows(const AnimatorController::Transition& transition) const {
    // A state without a clip has nothing to wait for.
    if (clip && normalizedTime < transition.after) return false;
    return std::ranges::all_of(transition.conditions, [&](const auto& condition) {
        const float value = values[condition.parameter];
        return value > condition.above && value < condition.below;
    });
}

void Animator::FollowTransitions() {
    const AnimatorController::State& current = controller->states[state];
    if (!unsettled && !current.timed) return;
    const auto taken = std::ranges::find_if(
        current.transitions, [this](const auto& transition) { return Allows(transition); });
    unsettled = false;
    if (taken != current.transitions.end()) Enter(taken->target, taken->fade);

    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == 0 || !controller->parameters[i].isTrigger) continue;
        values[i] = 0;
        unsettled = true;
    }
}

void Animator::Enter(int newState, float fade) {
    state = newState;
    unsettled = true;
    normalizedTime = 0;
    fadeLength = fade;
    fadeElapsed = 0;
    PickStateClip();
}

void Animator::PickStateClip() {
    for (const std::string& name : controller->states[state].clips) {
        clip = FindClip(name);
        if (clip) break;
    }
    loops = clip && clip->loops;
    begun = false;
}

void Animator::Advance(float seconds) {
    fadeElapsed += seconds;
    if (!clip) return;
    if (const auto parameter =
            controller ? controller->states[state].paceParameter : std::nullopt) {
        if (values[*parameter] > 0) pace = values[*parameter];
        seconds *= pace;
    }
    normalizedTime += seconds / clip->length;
}

void Animator::ShowPose() {
    if (!begun) rig.Begin(Object(), clip);
    begun = true;
    rig.Show(Progress(), FadeWeight());
}

float Animator::Progress() const {
    const double progress = loops ? normalizedTime - std::floor(normalizedTime) : normalizedTime;
    return Clamp01(static_cast<float>(progress));
}

float Animator::FadeWeight() const {
    return fadeElapsed < fadeLength ? fadeElapsed / fadeLength : 1;
}

void UpdateAnimators() {
    // A step reads the animator from end to end, then its rig's parts, which lie elsewhere.
    const auto fetchFar = [](const Animator& animator) {
        __builtin_prefetch(&animator);
        __builtin_prefetch(&animator.controller);
        __builtin_prefetch(&animator.clip);
        __builtin_prefetch(&animator.fadeElapsed);
        __builtin_prefetch(&animator.rig);
    };
    const auto fetchNear = [](const Animator& animator) { animator.rig.FetchAhead(); };
    // The poses are held back and made in one run, which asks for the parts' memory well ahead.
    // Working a pose out reads nothing that a pose moves; only a change of clip reads the parts,
    // and first makes what is held, so that every part is read and moved as if each animator was
    // posed in its turn.
    const auto step = [](Animator& animator) {
        animator.Step();
        if (!animator.begun) {
            held.Make();
            animator.rig.Begin(animator.Object(), animator.clip);
            animator.begun = true;
        }
        animator.rig.Gather(animator.Progress(), animator.FadeWeight(), held);
    };
    // Nothing is held past the animators' turn, after which the parts may end.
    try {
        animators.ForEach(step, fetchFar, fetchNear);
    } catch (...) {
        held.Make();
        throw;
    }
    held.Make();
}

}  // namespace engine
