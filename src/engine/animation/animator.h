#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/rig.h"
#include "engine/scene/component.h"

namespace engine {

/// Moves the parts under its object by clips: those that a controller picks from the parameters,
/// or one that is played by name. Disabling it puts the parts at rest and clears the state and the
/// parameters, so an object from a pool starts afresh; its controller and its clips stay.
class Animator : public Component {
public:
    enum class Repeat { Once, Loop };

    /// Multiplies time; 0 freezes the pose.
    float speed = 1;
    /// Goes on while the game is paused.
    bool realTime = false;

    // Clips

    /// Makes the clip available under its own name.
    void AddClip(const Clip& clip) { SetClip(clip->name, clip); }
    /// Overrides, for this animator alone, the clip that its controller or `Play` calls `name`.
    void SetClip(std::string_view name, Clip clip);
    /// Empty when there is none.
    Clip FindClip(std::string_view name) const;

    /// Shows the clip's first pose at once and plays on from there, in place of any controller.
    /// Played once, it holds its last pose. An unknown name is a failure.
    void Play(std::string_view clipName, Repeat repeat);

    // The controller

    const Controller& GetController() const { return controller; }
    /// Starts from its entry state, with every parameter at 0.
    void SetController(Controller newController);

    /// Without a controller there are no parameters: they read as 0 and ignore what is set. With
    /// one, a name that it does not declare is a failure.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// Reads triggers too.
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    /// A trigger lasts for the animator's next step, whether or not a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }

    // What is playing. Transitions are taken in the animator's step, late in the frame.

    /// Empty without a controller.
    std::string_view CurrentState() const;
    /// Empty when the state has none of its clips.
    const Clip& CurrentClip() const { return clip; }
    /// How many times the clip's length has been played; it grows past 1 whether or not it loops.
    float NormalizedTime() const { return static_cast<float>(normalizedTime); }
    void RestartState() { normalizedTime = 0; }

private:
    friend void UpdateAnimators();

    struct NamedClip {
        std::string name;
        Clip clip;
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Takes the transitions and the time of a frame; the pose follows.
    void Step();
    void Reset();
    std::optional<int> ParameterIndex(std::string_view name) const;
    bool Allows(const AnimatorController::Transition& transition) const;
    void FollowTransitions();
    void Enter(int newState, float fade);
    void PickStateClip();
    void Advance(float seconds);
    void ShowPose();
    float Progress() const;
    float FadeWeight() const;

    Controller controller;
    std::vector<float> values;
    int state = 0;
    /// Whether a parameter or the state changed since the transitions were last tried.
    bool unsettled = true;
    float pace = 1;

    Clip clip;
    bool loops = false;
    /// Whether the rig has been given `clip`.
    bool begun = false;
    double normalizedTime = 0;
    float fadeLength = 0;
    float fadeElapsed = 0;
    Rig rig;

    std::vector<NamedClip> clips;
    ListPlace place;
};

/// For the frame loop: advances every enabled animator by this frame's time.
void UpdateAnimators();

}  // namespace engine
