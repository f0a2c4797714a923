#include "engine/animation/animator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <memory>
#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/workers.h"

namespace engine {
namespace {

ActiveList<Animator> animators;

/// This frame's animators, in their order.
std::vector<Animator*> order;

/// A run of the frame's animators, stepped and posed side by side with the other runs while the
/// poses of those before it are made.
struct Run {
    /// Their poses, held back to be made in order.
    PoseWrites writes;
    /// Those that changed their clip, each with the place of its poses among `writes`: a change
    /// of clip reads the parts, so it waits for the poses of those before it.
    std::vector<std::pair<Animator*, std::size_t>> begins;
    /// Set once it is stepped, by the thread that stepped it.
    std::atomic<bool> stepped{false};
    std::exception_ptr failure;
};

std::vector<std::unique_ptr<Run>> runs;
/// The poses of one that changed its clip.
PoseWrites late;

constexpr std::size_t AnimatorsPerRun = 32;
constexpr std::size_t FewestRunsShared = 8;
/// How many animators ahead of its turn an animator's memory is asked for.
constexpr std::size_t FarAhead = 4;
constexpr std::size_t NearAhead = 2;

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
    order.clear();
    animators.ForEach([](Animator& animator) { order.push_back(&animator); },
                      [](const Animator&) {}, [](const Animator&) {});
    const std::size_t count = order.size();
    const std::size_t runCount = (count + AnimatorsPerRun - 1) / AnimatorsPerRun;
    while (runs.size() < runCount) runs.push_back(std::make_unique<Run>());
    for (std::size_t i = 0; i < runCount; ++i) runs[i]->stepped.store(false);

    // A step touches nothing but the animator and its rig, and working a pose out reads nothing
    // that a pose moves, so the runs go side by side, and beside the making of the poses. A step
    // reads the animator from end to end, then its rig's parts, which lie elsewhere.
    const auto stepRun = [count](Run& run, std::size_t begin) {
        const std::size_t end = std::min(count, begin + AnimatorsPerRun);
        for (std::size_t i = begin; i < end; ++i) {
            if (i + FarAhead < end) {
                const Animator& ahead = *order[i + FarAhead];
                __builtin_prefetch(&ahead);
                __builtin_prefetch(&ahead.controller);
                __builtin_prefetch(&ahead.clip);
                __builtin_prefetch(&ahead.fadeElapsed);
                __builtin_prefetch(&ahead.rig);
            }
            if (i + NearAhead < end) order[i + NearAhead]->rig.FetchAhead();
            Animator& animator = *order[i];
            animator.Step();
            if (animator.begun) {
                animator.rig.Gather(animator.Progress(), animator.FadeWeight(), run.writes);
            } else {
                run.begins.emplace_back(&animator, run.writes.Size());
            }
        }
    };
    std::atomic<std::size_t> claimed{0};
    // Steps the next run that nobody has taken; false when there is none.
    const auto stepNext = [&] {
        const std::size_t next = claimed.fetch_add(1);
        if (next >= runCount) return false;
        Run& run = *runs[next];
        try {
            stepRun(run, next * AnimatorsPerRun);
        } catch (...) {
            run.failure = std::current_exception();
        }
        run.stepped.store(true, std::memory_order_release);
        return true;
    };

    // The poses are made in the animators' order, and a change of clip after the poses before
    // it, so that every part is read and moved as if each animator was posed in its turn. Nothing
    // is held past the animators' turn, after which the parts may end.
    std::size_t made = 0;
    const auto makeRun = [](Run& run) {
        if (run.failure) std::rethrow_exception(std::exchange(run.failure, nullptr));
        for (const auto& [animator, at] : run.begins) {
            run.writes.MakeUpTo(at);
            animator->rig.Begin(animator->Object(), animator->clip);
            animator->begun = true;
            animator->rig.Gather(animator->Progress(), animator->FadeWeight(), late);
            late.Make();
        }
        run.begins.clear();
        run.writes.Make();
    };
    const auto makeStepped = [&] {
        while (made < runCount && runs[made]->stepped.load(std::memory_order_acquire)) {
            makeRun(*runs[made]);
            ++made;
        }
    };
    const std::thread::id caller = std::this_thread::get_id();
    // A few runs are not worth waking the workers for.
    const std::size_t pieces =
        runCount >= FewestRunsShared ? std::min<std::size_t>(ParallelThreads(), runCount) : 0;
    try {
        ForEachInParallel(pieces, 1, [&](std::size_t, std::size_t) {
            if (std::this_thread::get_id() != caller) {
                while (stepNext()) {
                }
                return;
            }
            // The caller makes the poses, and steps runs of its own while it has none to make.
            while (made < runCount) {
                makeStepped();
                if (made < runCount && !stepNext()) {
                    while (!runs[made]->stepped.load(std::memory_order_acquire)) {
                        std::this_thread::yield();
                    }
                }
            }
        });
        // What is left when the workers took every piece, or when there were none.
        while (stepNext()) {
        }
        makeStepped();
    } catch (...) {
        // Whatever is stepped is made without its changes of clip.
        while (stepNext()) {
        }
        late.Make();
        for (std::size_t i = made; i < runCount; ++i) {
            runs[i]->failure = nullptr;
            runs[i]->begins.clear();
            runs[i]->writes.Make();
        }
        throw;
    }
}

}  // namespace engine
