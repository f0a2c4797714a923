#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The state machine that picks an animator's clip. It is written as
///
///     trigger Hit
///     bool IsWalk Destroyed
///     float Speed
///     state Idle IdleClip
///     state Run RunClip or WalkClip pace Speed
///     any -> Dead when Destroyed
///     Idle Flinch -> Run when IsWalk and not Destroyed and Speed > 0 after 0.5 fade 0.2
///
/// Names are declared before they are used, and the first state is the entry. A state plays the
/// first of its clips that the animator has, at the rate of its `pace` parameter; while that is not
/// positive, the last rate is kept. Of the transitions that apply, the one written first is taken,
/// at most one a frame. `after` is the least normalized time and `fade` is in seconds. `any` stands
/// for every state but the target.
struct AnimatorController {
    struct Parameter {
        std::string name;
        bool isTrigger = false;
    };

    /// Holds while the parameter lies strictly between the bounds. Bools and triggers are 0 or 1.
    struct Condition {
        int parameter = 0;
        float above = 0;
        float below = 0;
    };

    struct Transition {
        int target = 0;
        std::vector<Condition> conditions;
        float after = 0;
        float fade = 0.1f;
    };

    struct State {
        std::string name;
        std::vector<std::string> clips;
        std::optional<int> paceParameter;
        std::vector<Transition> transitions;
        /// Whether time alone can end it.
        bool timed = false;
    };

    std::vector<Parameter> parameters;
    /// At least one.
    std::vector<State> states;

    std::optional<int> FindParameter(std::string_view name) const;
};

using Controller = std::shared_ptr<const AnimatorController>;

/// Throws `ResourceError`.
Controller ParseController(std::string_view text, std::string sourceName);
/// The controller in a text resource; the same one for as long as anything holds it.
Controller LoadController(std::string_view path);

}  // namespace engine
