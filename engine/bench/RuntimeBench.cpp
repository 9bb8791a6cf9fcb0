#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/display/Container.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"
#include "engine/input/TouchProcessor.hpp"
#include "engine/platform/Runtime.hpp"

using namespace engine;

namespace {

// Nests `depth` containers and puts `siblings` quads beside each level, so hit tests and bubbling
// have real work. Returns the innermost quad.
Quad& buildTree(Container& top, int depth, int siblings) {
    Container* level = &top;
    for (int d = 0; d < depth; ++d) {
        for (int s = 0; s < siblings; ++s) level->emplaceChild<Quad>(20, 20).setPosition(400 + s, 600);
        level = &level->emplaceChild<Container>();
    }
    return level->emplaceChild<Quad>(100, 100);
}

// One finger moving over its target: one dispatch bubbling up a deep tree with a listener on
// every level.
void BM_TouchMoveDispatch(benchmark::State& state) {
    Stage stage(720, 1280);
    Quad& target = buildTree(stage, static_cast<int>(state.range(0)), 10);
    long heard = 0;
    for (DisplayObject* o = &target; o; o = o->parent()) (void)o->onTouch.connect([&heard](TouchEvent&) { ++heard; });
    TouchProcessor touches(stage);
    touches.begin(0, {50, 50});
    double x = 50;
    for (auto _ : state) {
        x = x > 90 ? 10 : x + 1;
        touches.move(0, {x, 50});
    }
    benchmark::DoNotOptimize(heard);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TouchMoveDispatch)->Arg(4)->Arg(16);

// A whole frame of a headless portrait window: events, the per-frame event and drawing a
// display of quads in software.
void BM_RuntimeStep(benchmark::State& state) {
    RuntimeOptions options;
    options.screenWidth = 720;
    options.screenHeight = 1280;
    options.headless = true;
    options.saveDir = ".";
    options.preferredLanguages = {"en"};
    Runtime runtime(options);
    Display display(runtime, nullptr, {0, 0, 720, 1280});
    display.stage().setColor(0x203040);
    for (int i = 0; i < state.range(0); ++i)
        display.stage().emplaceChild<Quad>(40, 40, 0x808080).setPosition((i * 37) % 680, (i * 53) % 1240);
    long frames = 0;
    (void)display.stage().onEnterFrame.connect([&frames](double) { ++frames; });
    display.start();
    runtime.step(1 / 60.0);
    for (auto _ : state) runtime.step(1 / 60.0);
    benchmark::DoNotOptimize(frames);
    state.counters["mean_ms"] = runtime.frameStats().meanMs();
    state.counters["worst_ms"] = runtime.frameStats().worstMs();
}
BENCHMARK(BM_RuntimeStep)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
