#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace test {

/// Notes each of its steps in one trace, as "name.Step" with the name of its object, and lets a
/// test act from inside a step. Fixed steps are noted only on request.
class Probe : public engine::Component {
public:
    static void Note(const std::string& what) { trace += trace.empty() ? what : " " + what; }
    /// The notes since the last call, joined by spaces.
    static std::string TakeTrace() { return std::exchange(trace, {}); }

    /// Runs `action` inside the next `step`, such as "Enable", once.
    Probe& At(const std::string& step, std::function<void()> action) {
        actions[step] = std::move(action);
        return *this;
    }

    bool notesFixedSteps = false;

private:
    void OnCreate() override { Reach("Create"); }
    void OnEnable() override { Reach("Enable"); }
    void OnStart() override { Reach("Start"); }
    void OnUpdate() override { Reach("Update"); }
    void OnDisable() override { Reach("Disable"); }
    void OnDestroy() override { Reach("Destroy"); }
    void OnFixedUpdate() override {
        if (notesFixedSteps) Reach("Fixed");
    }

    void Reach(const std::string& step) {
        Note(Object().name + "." + step);
        if (const auto action = actions.extract(step)) action.mapped()();
    }

    static inline std::string trace;
    std::map<std::string, std::function<void()>> actions;
};

/// A test that reads the order of steps from probes.
class ProbeTest : public EngineTest {
protected:
    ProbeTest() { Trace(); }

    static std::string Trace() { return Probe::TakeTrace(); }
    /// The notes of that many further frames alone.
    std::string TraceOfFrames(int count = 1) {
        Trace();
        Frames(count);
        return Trace();
    }

    static Probe& Root(const std::string& name) { return engine::CreateObject(name).Add<Probe>(); }
    static Probe& Under(Probe& parent, const std::string& name) {
        return parent.Object().AddChild(name).Add<Probe>();
    }
    /// A root that has not had a step yet.
    static Probe& Asleep(const std::string& name) {
        engine::SceneObject& object = engine::CreateObject(name);
        object.SetActive(false);
        return object.Add<Probe>();
    }
};

}  // namespace test
