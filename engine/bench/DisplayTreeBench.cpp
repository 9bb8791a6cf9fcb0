// Cost of drawing through the display tree against drawing the same pictures by hand, into a
// software renderer the size of a phone screen, by sprite count and by the pixel format the
// sprite was made in; what a frame allocates, through operator new and inside SDL; and the cost
// of colour quads against texture copies of the same size.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <new>
#include <random>
#include <vector>

#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Renderer.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/Texture.hpp"

// Counting allocator: every operator new of the program goes through here. GCC takes the
// malloc/free pairing below for a mismatch once it sees through both; it is not one.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
namespace {
std::atomic<long> gAllocations{0};
// SDL allocates through its own functions (the software renderer's temporary surfaces for a
// turned picture, its command queue): counted apart, since operator new never sees them.
std::atomic<long> gSdlAllocations{0};

void* sdlMalloc(std::size_t size) {
    ++gSdlAllocations;
    return std::malloc(size);
}
void* sdlCalloc(std::size_t count, std::size_t size) {
    ++gSdlAllocations;
    return std::calloc(count, size);
}
void* sdlRealloc(void* p, std::size_t size) {
    ++gSdlAllocations;
    return std::realloc(p, size);
}
void sdlFree(void* p) { std::free(p); }

// Before SDL allocates anything; the blocks are the C library's either way, so the order of
// installation does not matter for freeing them.
const bool gSdlCounting = SDL_SetMemoryFunctions(sdlMalloc, sdlCalloc, sdlRealloc, sdlFree) == 0;
}  // namespace

void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++gAllocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// The thread's own CPU time: on a machine shared with other work, wall time would count the
// moments the scheduler gave the core away, on either side of the ratio.
struct ThreadClock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<ThreadClock>;
    static time_point now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(duration(std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec));
    }
};

constexpr int kScreenW = 720;
constexpr int kScreenH = 1280;
constexpr int kLayers = 10;
constexpr int kSpriteSize = 32;
constexpr int kRotatedEvery = 10;  // one sprite in ten is turned

constexpr Uint32 kFormats[] = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGBA8888};

// A phone-sized software canvas.
class Canvas {
public:
    Canvas()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_RGB888)),
          sdl_(SDL_CreateSoftwareRenderer(surface_)),
          renderer_(std::make_unique<engine::Renderer>(sdl_)) {}
    ~Canvas() {
        renderer_.reset();
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    SDL_Renderer* sdl() const { return sdl_; }
    engine::Renderer& renderer() { return *renderer_; }

private:
    SDL_Surface* surface_;
    SDL_Renderer* sdl_;
    std::unique_ptr<engine::Renderer> renderer_;
};

// A round sprite with a soft edge, so that blending is real work on both sides.
SDL_Surface* roundSprite(Uint32 format) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSpriteSize, kSpriteSize, 32, format);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < kSpriteSize; ++y)
        for (int x = 0; x < kSpriteSize; ++x) {
            const double d = std::hypot(x - 15.5, y - 15.5) / 16.0;
            const Uint8 a = d >= 1 ? 0 : Uint8(255 * (1 - d * d));
            px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, 255, Uint8(x * 8), Uint8(y * 8), a);
        }
    return s;
}

// The scene: a stage of ten layers holding the sprites, and the same sprites as plain SDL
// rectangles for the hand-written loop. The engine makes its texture from the sprite's surface
// (in a fast format whatever the surface's); the hand-written loop uploads the surface as it is,
// as a plain SDL program would.
class Scene {
public:
    Scene(int sprites, Uint32 format) : stage_(kScreenW, kScreenH) {
        texture_ = engine::Texture(engine::TextureSource::fromSurface(canvas_.renderer(), roundSprite(format)));
        SDL_Surface* raw = roundSprite(format);
        handTexture_ = SDL_CreateTextureFromSurface(canvas_.sdl(), raw);
        SDL_FreeSurface(raw);
        SDL_SetTextureBlendMode(handTexture_, SDL_BLENDMODE_BLEND);

        std::mt19937 random(42);
        std::uniform_real_distribution<double> xs(-16, kScreenW - 16), ys(-16, kScreenH - 16), turn(0, 6.28);
        for (int l = 0; l < kLayers; ++l) stage_.emplaceChild<engine::Container>();
        for (int i = 0; i < sprites; ++i) {
            auto& layer = static_cast<engine::Container&>(stage_.childAt(std::size_t(i * kLayers / sprites)));
            auto& image = layer.emplaceChild<engine::Image>(texture_);
            image.setPosition(xs(random), ys(random));
            const bool turned = i % kRotatedEvery == 0;
            if (turned) image.setRotation(turn(random));
            hand_.push_back({SDL_FRect{float(std::round(image.x())), float(std::round(image.y())), float(kSpriteSize),
                                       float(kSpriteSize)},
                             turned ? image.rotation() * 180 / 3.14159265358979 : 0.0, turned});
        }
    }
    ~Scene() {
        stage_.removeChildren();
        texture_ = {};
        SDL_DestroyTexture(handTexture_);
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    void drawTree() {
        stage_.render(canvas_.renderer(), engine::Matrix{}, 1.0);
        SDL_RenderFlush(canvas_.sdl());
    }
    void drawByHand() {
        const SDL_Rect src{0, 0, kSpriteSize, kSpriteSize};
        const SDL_FPoint corner{0, 0};
        for (const Sprite& s : hand_) {
            if (s.turned)
                SDL_RenderCopyExF(canvas_.sdl(), handTexture_, &src, &s.dst, s.degrees, &corner, SDL_FLIP_NONE);
            else
                SDL_RenderCopyF(canvas_.sdl(), handTexture_, &src, &s.dst);
        }
        SDL_RenderFlush(canvas_.sdl());
    }
    bool engineTextureIsFast() const {
        Uint32 format = 0;
        SDL_QueryTexture(texture_.source()->sdl(), &format, nullptr, nullptr, nullptr);
        return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888;
    }

private:
    struct Sprite {
        SDL_FRect dst;
        double degrees;
        bool turned;
    };
    Canvas canvas_;
    engine::Texture texture_;
    SDL_Texture* handTexture_ = nullptr;
    engine::Stage stage_;
    std::vector<Sprite> hand_;
};

void setLabel(benchmark::State& state) {
    state.SetLabel(SDL_GetPixelFormatName(kFormats[state.range(1)]) + std::string(" sprite"));
}

// Arguments: sprite count, index in kFormats.
void BM_DisplayTree(benchmark::State& state) {
    Scene scene(int(state.range(0)), kFormats[state.range(1)]);
    scene.drawTree();  // warm-up: SDL's command buffers reach their size
    scene.drawTree();
    const long news = gAllocations.load();
    const long sdl = gSdlAllocations.load();
    for (auto _ : state) scene.drawTree();
    const double frames = double(state.iterations());
    state.counters["new_per_frame"] = double(gAllocations.load() - news) / frames;
    state.counters["sdl_mallocs_per_frame"] = double(gSdlAllocations.load() - sdl) / frames;
    state.counters["fast_texture"] = scene.engineTextureIsFast() ? 1 : 0;
    setLabel(state);
}

void BM_ByHand(benchmark::State& state) {
    Scene scene(int(state.range(0)), kFormats[state.range(1)]);
    scene.drawByHand();
    scene.drawByHand();
    const long sdl = gSdlAllocations.load();
    for (auto _ : state) scene.drawByHand();
    state.counters["sdl_mallocs_per_frame"] = double(gSdlAllocations.load() - sdl) / double(state.iterations());
    setLabel(state);
}

// Both ways in turn, so that the ratio compares frames drawn under the same conditions.
void BM_TreeOverHandRatio(benchmark::State& state) {
    using Clock = ThreadClock;
    Scene scene(int(state.range(0)), kFormats[state.range(1)]);
    scene.drawTree();
    scene.drawByHand();
    Clock::duration tree{}, hand{};
    long frames = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        scene.drawTree();
        const auto t1 = Clock::now();
        scene.drawByHand();
        const auto t2 = Clock::now();
        tree += t1 - t0;
        hand += t2 - t1;
        ++frames;
    }
    const double treeMs = std::chrono::duration<double, std::milli>(tree).count() / double(frames);
    const double handMs = std::chrono::duration<double, std::milli>(hand).count() / double(frames);
    state.counters["tree_ms"] = treeMs;
    state.counters["hand_ms"] = handMs;
    state.counters["ratio"] = handMs > 0 ? treeMs / handMs : 0;
    setLabel(state);
}

void spriteArguments(benchmark::internal::Benchmark* b) {
    for (const int sprites : {100, 1000, 10000})
        for (int format = 0; format < int(std::size(kFormats)); ++format) b->Args({sprites, format});
    b->ArgNames({"sprites", "format"})->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_DisplayTree)->Apply(spriteArguments);
BENCHMARK(BM_ByHand)->Apply(spriteArguments);
BENCHMARK(BM_TreeOverHandRatio)->Apply(spriteArguments);

// 200 rectangles of 40 x 40 on the stage, as colour quads or as images of a 40 x 40 texture;
// opaque, or drawn at half alpha (argument 1).
class Rectangles {
public:
    static constexpr int kCount = 200;
    static constexpr int kSize = 40;

    Rectangles(bool quads, bool halfAlpha) : stage_(kScreenW, kScreenH) {
        const engine::Texture texture(engine::TextureSource::solid(canvas_.renderer(), kSize, kSize, 0x3080C0FF));
        std::mt19937 random(7);
        std::uniform_real_distribution<double> xs(0, kScreenW - kSize), ys(0, kScreenH - kSize);
        for (int i = 0; i < kCount; ++i) {
            engine::DisplayObject& r =
                quads ? static_cast<engine::DisplayObject&>(stage_.emplaceChild<engine::Quad>(kSize, kSize, 0x3080C0))
                      : stage_.emplaceChild<engine::Image>(texture);
            r.setPosition(std::round(xs(random)), std::round(ys(random)));
            if (halfAlpha) r.setAlpha(0.5);
        }
    }
    void draw() {
        stage_.render(canvas_.renderer(), engine::Matrix{}, 1.0);
        SDL_RenderFlush(canvas_.sdl());
    }

private:
    Canvas canvas_;
    engine::Stage stage_;
};

void BM_QuadsOverTextureCopiesRatio(benchmark::State& state) {
    using Clock = ThreadClock;
    Rectangles quads(true, state.range(0) != 0);
    Rectangles copies(false, state.range(0) != 0);
    quads.draw();
    copies.draw();
    const long news = gAllocations.load();
    Clock::duration quadTime{}, copyTime{};
    long frames = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        quads.draw();
        const auto t1 = Clock::now();
        copies.draw();
        const auto t2 = Clock::now();
        quadTime += t1 - t0;
        copyTime += t2 - t1;
        ++frames;
    }
    const double quadMs = std::chrono::duration<double, std::milli>(quadTime).count() / double(frames);
    const double copyMs = std::chrono::duration<double, std::milli>(copyTime).count() / double(frames);
    state.counters["quads_ms"] = quadMs;
    state.counters["copies_ms"] = copyMs;
    state.counters["ratio"] = copyMs > 0 ? quadMs / copyMs : 0;
    state.counters["new_per_frame"] = double(gAllocations.load() - news) / double(frames);
    state.SetLabel(state.range(0) ? "half alpha" : "opaque");
}
BENCHMARK(BM_QuadsOverTextureCopiesRatio)->ArgName("halfAlpha")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Shows that the counters see allocations at all: building a scene makes many of both kinds.
void BM_BuildingAScene(benchmark::State& state) {
    const long news = gAllocations.load();
    const long sdl = gSdlAllocations.load();
    long scenes = 0;
    for (auto _ : state) {
        Scene scene(1000, SDL_PIXELFORMAT_ARGB8888);
        benchmark::DoNotOptimize(&scene);
        ++scenes;
    }
    state.counters["new_per_scene"] = double(gAllocations.load() - news) / double(scenes);
    state.counters["sdl_mallocs_per_scene"] = double(gSdlAllocations.load() - sdl) / double(scenes);
    state.counters["sdl_counting"] = gSdlCounting ? 1 : 0;
}
BENCHMARK(BM_BuildingAScene)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

namespace {
// SDL's own fills of the same 200 rectangles, for comparison.
void BM_SdlFills(benchmark::State& state) {
    Canvas canvas;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> xs(0, kScreenW - 40), ys(0, kScreenH - 40);
    std::vector<SDL_FRect> rects;
    for (int i = 0; i < 200; ++i)
        rects.push_back({float(std::round(xs(random))), float(std::round(ys(random))), 40, 40});
    const bool half = state.range(0) != 0;
    for (auto _ : state) {
        for (const SDL_FRect& r : rects) {
            SDL_SetRenderDrawBlendMode(canvas.sdl(), half ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(canvas.sdl(), 0x30, 0x80, 0xC0, half ? 128 : 255);
            SDL_RenderFillRectF(canvas.sdl(), &r);
        }
        SDL_RenderFlush(canvas.sdl());
    }
}
BENCHMARK(BM_SdlFills)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}  // namespace
