/*
 * Times the drawing of a composed battle picture: a 3D view of ground, props and animated walkers
 * in the upper part, with sprites and labels over and below it. The scene is built once, a few
 * frames are stepped and drawn to warm up, and then each iteration steps the world off the clock
 * and times the draw. Places follow from fixed formulas instead of random numbers, so runs with
 * the same argument start from the same layout.
 */
#include <ctime>

#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/model/model.h"
#include "engine/render/model/primitives.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace {

using namespace engine;

/// `area` is measured from the screen's top left.
SceneObject& Place(SceneObject& canvas, Rect area) {
    SceneObject& widget = AddWidget(canvas, "Widget", area.size);
    // Positions count upwards from the bottom, so y is turned over: an area centred 405 below the
    // top lands at Screen::Height() - 405.
    widget.SetPosition({area.Center().x, Screen::Height() - area.Center().y, 0});
    return widget;
}

void AddPicture(SceneObject& canvas, Rect area, const char* sprite, const char* text = nullptr) {
    Place(canvas, area).Add<Image>(LoadSprite(sprite));
    if (text) Place(canvas, area).Add<Label>(text);
}

void AddWidgets(SceneObject& canvas) {
    AddPicture(canvas, {{0, 810}, {1080, 802}}, "backdrop");
    AddPicture(canvas, {{0, 1612}, {1080, 308}}, "band_bottom");
    for (int i = 0; i < 5; ++i) {
        AddPicture(canvas, {{20 + 210 * i, 28}, {200, 88}}, "pill", "1000/1000");
        AddPicture(canvas, {{24 + 210 * i, 1652}, {184, 240}}, "card_blue", "60");
    }
    for (int i = 0; i < 25; ++i) {
        // Five to a row: i = 7 is column 2 of row 1, with its corner at {470, 1000}.
        const Vec2 corner{190 + 140 * (i % 5), 860 + 140 * (i / 5)};
        AddPicture(canvas, {corner, Vec2{140}}, "slot_lit");
        AddPicture(canvas, {corner + 15.0f, Vec2{110}}, "icon_gear", "1.25/s");
    }
}

void AddMap() {
    auto& ground = CreateObject("Ground").Add<MeshRenderer>(PlateMesh());
    ground.Object().SetLocalScale({70, 1, 70});
    ground.material.color = Color::Hex(0xF0BC78);
    constexpr int MapTriangles = 25'000;
    const std::array props{"tree", "rock", "fence", "barrel", "car", "bush", "crate", "shack"};
    // Runs until the total reaches the target, so the last prop may overshoot it, and the number
    // of props depends on the models' triangle counts.
    for (int i = 0, triangles = 0; triangles < MapTriangles; ++i) {
        const std::string path = fmt::format("Models/Props/{}", props[i % props.size()]);
        // Repeat wraps its value into the given length, which scatters the props over x from -9 to
        // -21 and z from -17 to 17. For i = 3, 14.91 wraps to 2.91 and x is -11.91.
        const float x = -9 - Repeat(i * 4.97f, 12);
        InstantiateModel(path).SetPosition({x, 0, Repeat(i * 21.013f, 34) - 17});
        triangles += LoadModel(path).TriangleCount();
    }
}

void AddWalkers(int count) {
    for (int i = 0; i < count; ++i) {
        SceneObject& walker = InstantiateModel("Models/Zombie/zombie_walker");
        // z runs evenly from -9 to just below 13: walker 30 of 60 stands at 2.
        walker.SetPosition({Repeat(i * 7.416f, 12) - 6, 0, 22.0f * i / count - 9});
        walker.SetEulerAngles({0, 143, 0});
        const Ref<Animator> animator = walker.Get<Animator>();
        animator->Play("Walk", Animator::Repeat::Loop);
        animator->speed = 1 + 0.001f * i;
    }
}

// Counts all threads of the process, so a parallel draw can use more of it than the wall clock
// shows.
double ProcessSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return time.tv_sec + time.tv_nsec * 1e-9;
}

/// The picture of a battle with that many walkers, at 540 x 960. Only drawing is timed. As the
/// rasteriser's threads share the machine with others, "work" adds up their time and the caller's.
void Crowd(benchmark::State& state) {
    Runtime runtime({.seed = 1});
    // Comes before the widgets, since Place reads the screen's height.
    Screen::Resize({540, 960});
    const HeadlessContext context;
    Graphics graphics;
    SceneObject& canvas = CreateCanvas("Canvas");
    Camera& camera = CreateObject("Camera", {30, 36, -0.7f}).Add<Camera>();
    camera.Object().LookAt({-4, 0, -0.7f});
    camera.fieldOfView = 26;
    camera.background = colors::Black;
    camera.viewport = &Place(canvas, {{0, 0}, {1080, 810}}).Rect();
    AddWidgets(canvas);
    AddMap();
    AddWalkers(static_cast<int>(state.range(0)));

    constexpr int WarmUpFrames = 5;
    for (int i = 0; i < WarmUpFrames; ++i) {
        runtime.Step(1.0f / 60);
        graphics.Draw();
    }
    double work = 0;
    for (auto _ : state) {
        state.PauseTiming();
        runtime.Step(1.0f / 60);
        state.ResumeTiming();
        const double start = ProcessSeconds();
        graphics.Draw();
        work += ProcessSeconds() - start;
    }
    state.counters["work_ms"] = benchmark::Counter(work * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["calls"] = graphics.Statistics().drawCalls;
    state.counters["triangles"] = graphics.Statistics().triangles;
}
BENCHMARK(Crowd)
    ->Name("Draw/Crowd")
    ->Arg(60)
    ->Arg(1000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
