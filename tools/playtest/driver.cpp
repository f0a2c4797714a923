/*
 * Runs the game frame by frame under the caller's control. Each input call pushes its event and
 * then steps the runtime by 1/60 s, and taps and drags are built from those calls. Meanwhile the
 * Recorder gathers logs and sounds through the listeners it gave the game, until TakeJournal
 * empties it. Widgets and State read the game as the last frame left it.
 */
#include "playtest/driver.h"

#include <mutex>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/core/wall_clock.h"
#include "engine/platform/signals.h"
#include "engine/render/graphics.h"
#include "playtest/state.h"

namespace playtest {
namespace {

using engine::KeyEvent;
using engine::PointerEvent;
using engine::Vec2;

/// Keeps the journal. The game may log from any thread.
class Recorder {
public:
    // The listeners hold `this`, so the recorder must stay at its address and outlive the game
    // that calls them.
    game::Outputs Listen() {
        game::Outputs outputs;
        outputs.audio.listener = [this](std::string_view clip) {
            const std::lock_guard lock(mutex);
            journal.sounds.emplace_back(clip);
        };
        outputs.logListener = [this](engine::LogLevel level, std::string_view text) {
            const std::lock_guard lock(mutex);
            journal.messages.push_back({level, std::string(text)});
        };
        return outputs;
    }

    Journal Take() {
        const std::lock_guard lock(mutex);
        // Taking and clearing happen under one lock, so a message logged meanwhile lands in this
        // journal or the next and is not lost.
        return std::exchange(journal, {});
    }

private:
    std::mutex mutex;
    Journal journal;
};

// The order matters: the context is made before the graphics and destroyed after them.
struct Offscreen {
    engine::HeadlessContext context;
    engine::Graphics graphics;
};

// Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s is one and 0.008 s is none.
int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * FramesPerSecond));
}

bool IsCalled(const Widget& widget, std::string_view name) {
    // The slash makes the match start at a whole name: "BtnClaim" fits "Row2/BtnClaim" but not
    // "Row2/OldBtnClaim".
    return widget.path == name || widget.path.ends_with(fmt::format("/{}", name));
}

}  // namespace

struct Driver::Parts {
    explicit Parts(const game::Options& options) : game(options, recorder.Listen()) {}

    void RunFrame() { game.runtime.Step(1.0f / FramesPerSecond); }
    void RunFrameWith(engine::InputEvent event) {
        game.input.Push(std::move(event));
        RunFrame();
    }

    // Must stay above `game`, whose construction calls Listen and which must be destroyed first.
    Recorder recorder;
    game::Game game;
    // Empty until the first Shot.
    std::optional<Offscreen> offscreen;
};

Driver::Driver(game::Options options) {
    if (!options.clock) options.clock = engine::WallClock::Now();
    parts = std::make_unique<Parts>(options);
    // The size is set before the first scene opens, so the scene starts with it.
    engine::Screen::Resize(
        options.size.value_or(engine::Vec2i{engine::Screen::Width, engine::Screen::MinHeight}));
    parts->game.OpenFirstScene();
}

// Defined here because `unique_ptr` needs the complete Parts to delete it, and the header only
// declares it.
Driver::~Driver() = default;

void Driver::Frames(int count) {
    for (int i = 0; i < count && !engine::QuitRequested(); ++i) parts->RunFrame();
}

void Driver::Step(double seconds) {
    Frames(FramesIn(seconds));
}

bool Driver::StepUntil(const std::function<bool()>& done, double seconds) {
    // `done` is tested before each frame and once more after the last, so 1 s allows 60 frames and
    // 61 tests. If it holds at the start, no frame runs.
    for (int left = FramesIn(seconds); !done(); --left) {
        if (left <= 0 || engine::QuitRequested()) return false;
        parts->RunFrame();
    }
    return true;
}

void Driver::Down(Vec2 position) {
    parts->RunFrameWith(PointerEvent{PointerEvent::Kind::Down, position});
}

void Driver::Move(Vec2 position) {
    parts->RunFrameWith(PointerEvent{PointerEvent::Kind::Move, position});
}

void Driver::Up() {
    // Releases wherever the pointer is by then.
    parts->RunFrameWith(PointerEvent{PointerEvent::Kind::Up, engine::Input::PointerPosition()});
}

void Driver::Press(engine::Key key) {
    parts->RunFrameWith(KeyEvent{KeyEvent::Kind::Down, key});
    // The release gets no frame of its own, so a key press costs one frame, where a tap costs two.
    parts->game.input.Push(KeyEvent{KeyEvent::Kind::Up, key});
}

void Driver::PressTogether(const std::vector<engine::Key>& keys) {
    for (const engine::Key key : keys) parts->game.input.Push(KeyEvent{KeyEvent::Kind::Down, key});
    parts->RunFrame();
    for (const engine::Key key : keys) parts->game.input.Push(KeyEvent{KeyEvent::Kind::Up, key});
}

void Driver::Type(std::string text) {
    parts->RunFrameWith(engine::TextEvent{std::move(text)});
}

void Driver::Tap(Vec2 position) {
    Down(position);
    Up();
}

void Driver::Tap(std::string_view control) {
    const std::optional<Widget> widget = FindPressable(control);
    if (!widget) {
        throw std::runtime_error(fmt::format(
            "{} {}", control, Find(control) ? "cannot be pressed" : "is not on the screen"));
    }
    // The centre is also the point at which the widget's `pressable` was tested.
    Tap(widget->rect.Center());
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
    Down(from);
    // The last fraction is 1, so the pointer reaches `to` before the release. With 10 frames, a
    // drag from 0 to 100 moves to 10, 20 and so on up to 100, and takes 12 frames in all.
    for (int i = 1; i <= frames; ++i) Move(glm::mix(from, to, static_cast<float>(i) / frames));
    Up();
}

std::vector<Widget> Driver::Widgets() const {
    return ListWidgets();
}

std::optional<Widget> Driver::Find(std::string_view name) const {
    for (const Widget& widget : Widgets()) {
        if (IsCalled(widget, name)) return widget;
    }
    return std::nullopt;
}

std::optional<Widget> Driver::FindPressable(std::string_view name) const {
    for (const Widget& widget : Widgets()) {
        // Goes on past a widget of that name that cannot be pressed. Comparing with `true` also
        // rules out an empty `pressable`, which a plain image or label has.
        if (widget.pressable == true && IsCalled(widget, name)) return widget;
    }
    return std::nullopt;
}

nlohmann::json Driver::State() const {
    return DescribeState();
}

Journal Driver::TakeJournal() {
    return parts->recorder.Take();
}

void Driver::Shot(const std::filesystem::path& file) {
    // The context is made on the first call and kept for later ones, so a run without pictures
    // never makes one.
    if (!parts->offscreen) parts->offscreen.emplace();
    engine::WritePng(parts->offscreen->graphics.Capture(), file);
}

}  // namespace playtest
