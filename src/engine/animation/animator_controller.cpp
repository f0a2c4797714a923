/*
 * Parses the text of an animation state machine into parameters, states and transitions.
 * `ControllerParser` takes a line at a time and turns names into indices as it goes, so a name
 * must be declared above the lines that use it. `LoadController` also shares one controller among
 * all who hold the same resource.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <limits>
#include <map>

#include <fmt/core.h>

#include "engine/storage/resources.h"
#include "engine/storage/text_reader.h"

namespace engine {
namespace {

// Every condition is an open range; an infinite end makes it one-sided.
constexpr float Unbounded = std::numeric_limits<float>::infinity();

template <class T>
std::optional<int> IndexOf(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    if (found == items.end()) return std::nullopt;
    return static_cast<int>(found - items.begin());
}

/// Builds a controller from its text, one line at a time.
class ControllerParser {
public:
    explicit ControllerParser(TextReader& reader) : reader(reader) {}

    // Moves the result out, so a parser serves for one call. At least one state is required
    // because an animator enters state 0 when it is reset.
    AnimatorController Parse() {
        while (reader.NextLine()) ReadLine();
        if (controller.states.empty()) reader.Fail("a controller needs a state");
        return std::move(controller);
    }

private:
    // Keywords are tried first, so a transition line cannot begin with a state named like one of
    // them. Bools and floats are stored alike; only triggers are marked, for the animator to clear
    // them after a step.
    void ReadLine() {
        if (reader.Accept("trigger")) return ReadParameters(true);
        if (reader.Accept("bool") || reader.Accept("float")) return ReadParameters(false);
        if (reader.Accept("state")) return ReadState();
        ReadTransitionLine();
    }

    void ReadParameters(bool areTriggers) {
        do {
            controller.parameters.push_back({NewName(controller.parameters), areTriggers});
        } while (!reader.AtLineEnd());
    }

    // The clips joined by `or` are in order of preference: the animator plays the first one it
    // has. Their names are not checked here, as each animator brings its own clips.
    void ReadState() {
        AnimatorController::State state;
        state.name = NewName(controller.states);
        do {
            state.clips.emplace_back(reader.Word("a clip's name"));
        } while (reader.Accept("or"));
        if (reader.Accept("pace")) state.paceParameter = KnownParameter();
        controller.states.push_back(std::move(state));
    }

    void ReadTransitionLine() {
        std::vector<int> sources;
        const bool fromAny = reader.Accept("any");
        // While `sources` is empty a state is demanded, so a line that starts with `->` fails.
        while (!fromAny && (sources.empty() || reader.Peek() != "->")) {
            sources.push_back(KnownState());
        }
        reader.Expect("->");
        const AnimatorController::Transition transition = ReadTransition();
        // `any` means the states declared so far, without the target, so that a state does not
        // keep restarting itself. With Idle, Walk and Die declared, `any -> Die` goes to Idle and
        // Walk; a state declared further down does not get it.
        for (int state = 0; fromAny && state < std::ssize(controller.states); ++state) {
            if (state != transition.target) sources.push_back(state);
        }
        for (const int source : sources) {
            // The order of lines is the priority, since the animator takes the first transition
            // that is allowed.
            controller.states[source].transitions.push_back(transition);
            // Marks a state whose transitions can become allowed by time alone. The animator tries
            // those at every step, and others only after a change.
            controller.states[source].timed |= transition.after > 0;
        }
    }

    AnimatorController::Transition ReadTransition() {
        AnimatorController::Transition transition;
        transition.target = KnownState();
        for (bool more = reader.Accept("when"); more; more = reader.Accept("and")) {
            transition.conditions.push_back(ReadCondition());
        }
        if (reader.Accept("after")) transition.after = reader.Number();
        if (reader.Accept("fade")) transition.fade = reader.Number();
        if (transition.after < 0 || transition.fade < 0) reader.Fail("a time cannot be negative");
        return transition;
    }

    // Bools are 0 or 1, so a bare name passes above 0.5 and `not` passes below it. The bounds
    // themselves are excluded: `Speed > 2` fails at exactly 2.
    AnimatorController::Condition ReadCondition() {
        if (reader.Accept("not")) return {KnownParameter(), -Unbounded, 0.5f};
        const int parameter = KnownParameter();
        if (reader.Accept(">")) return {parameter, reader.Number(), Unbounded};
        if (reader.Accept("<")) return {parameter, -Unbounded, reader.Number()};
        return {parameter, 0.5f, Unbounded};
    }

    template <class T>
    std::string NewName(const std::vector<T>& declared) {
        const std::string_view name = reader.Word("a name");
        if (IndexOf(declared, name)) reader.Fail(fmt::format("{} is declared twice", name));
        return std::string(name);
    }

    template <class T>
    int Known(const std::vector<T>& declared, std::string_view what) {
        // Looks the word up before consuming it, so an unknown name fails while it is still the
        // next word.
        const std::optional<int> index = IndexOf(declared, reader.Peek());
        if (!index) reader.FailExpecting(what);
        reader.Word(what);
        return *index;
    }

    int KnownParameter() { return Known(controller.parameters, "a declared parameter"); }
    int KnownState() { return Known(controller.states, "a declared state"); }

    TextReader& reader;
    AnimatorController controller;
};

}  // namespace

std::optional<int> AnimatorController::FindParameter(std::string_view name) const {
    return IndexOf(parameters, name);
}

Controller ParseController(std::string_view text, std::string sourceName) {
    TextReader reader(text, std::move(sourceName));
    return std::make_shared<AnimatorController>(ControllerParser(reader).Parse());
}

Controller LoadController(std::string_view path) {
    // Weak pointers let a controller end with its last user; the next load then parses it again
    // and refills the entry.
    static std::map<std::filesystem::path, std::weak_ptr<const AnimatorController>> loaded;
    auto& known = loaded[RequireResource(path)];
    // Locking takes a share of the controller, so it cannot end between the check and the return.
    Controller controller = known.lock();
    if (!controller) {
        controller = ParseController(RequireResourceText(path), std::string(path));
        known = controller;
    }
    return controller;
}

}  // namespace engine
