// Cost of drawing through the display tree against drawing the same pictures by hand, into a
// software renderer the size of a phone screen; and proof that a frame allocates nothing.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <random>
#include <vector>

#include "engine/Image.hpp"
#include "engine/Renderer.hpp"
#include "engine/Stage.hpp"
#include "engine/Texture.hpp"

// Counting allocator: every operator new of the program goes through here. GCC takes the
// malloc/free pairing below for a mismatch once it sees through both; it is not one.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
namespace {
std::atomic<long> gAllocations{0};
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

constexpr int kScreenW = 720;
constexpr int kScreenH = 1280;
constexpr int kSprites = 1000;
constexpr int kSpriteSize = 32;
constexpr int kRotatedEvery = 10;  // one sprite in ten is turned

// The scene: a stage of ten layers of a hundred sprites each, and the same sprites as plain
// SDL rectangles for the hand-written loop.
class Scene {
public:
    Scene()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888)),
          sdl_(SDL_CreateSoftwareRenderer(surface_)),
          renderer_(std::make_unique<engine::Renderer>(sdl_)),
          stage_(kScreenW, kScreenH) {
        // A round sprite with a soft edge, so that blending is real work on both sides.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSpriteSize, kSpriteSize, 32, SDL_PIXELFORMAT_RGBA8888);
        auto* px = static_cast<Uint32*>(s->pixels);
        for (int y = 0; y < kSpriteSize; ++y)
            for (int x = 0; x < kSpriteSize; ++x) {
                const double d = std::hypot(x - 15.5, y - 15.5) / 16.0;
                const Uint8 a = d >= 1 ? 0 : Uint8(255 * (1 - d * d));
                px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, 255, Uint8(x * 8), Uint8(y * 8), a);
            }
        texture_ = engine::Texture(engine::TextureSource::fromSurface(*renderer_, s));

        std::mt19937 random(42);
        std::uniform_real_distribution<double> xs(-16, kScreenW - 16), ys(-16, kScreenH - 16), turn(0, 6.28);
        for (int l = 0; l < 10; ++l) stage_.emplaceChild<engine::Container>();
        for (int i = 0; i < kSprites; ++i) {
            auto& layer = static_cast<engine::Container&>(stage_.childAt(std::size_t(i / 100)));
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
        renderer_.reset();
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
    }

    void drawTree() {
        stage_.render(*renderer_, engine::Matrix{}, 1.0);
        SDL_RenderFlush(sdl_);
    }
    void drawByHand() {
        SDL_Texture* t = texture_.source()->sdl();
        const SDL_Rect src{0, 0, kSpriteSize, kSpriteSize};
        const SDL_FPoint corner{0, 0};
        for (const Sprite& s : hand_) {
            if (s.turned)
                SDL_RenderCopyExF(sdl_, t, &src, &s.dst, s.degrees, &corner, SDL_FLIP_NONE);
            else
                SDL_RenderCopyF(sdl_, t, &src, &s.dst);
        }
        SDL_RenderFlush(sdl_);
    }

private:
    struct Sprite {
        SDL_FRect dst;
        double degrees;
        bool turned;
    };
    SDL_Surface* surface_;
    SDL_Renderer* sdl_;
    std::unique_ptr<engine::Renderer> renderer_;
    engine::Texture texture_;
    engine::Stage stage_;
    std::vector<Sprite> hand_;
};

long gSceneAllocations = 0;

Scene& scene() {
    static Scene& s = [] () -> Scene& {
        const long before = gAllocations.load();
        static Scene built;
        gSceneAllocations = gAllocations.load() - before;
        return built;
    }();
    return s;
}

void BM_DisplayTree1000Sprites(benchmark::State& state) {
    Scene& s = scene();
    s.drawTree();  // warm-up: SDL's command buffers reach their size
    const long before = gAllocations.load();
    for (auto _ : state) s.drawTree();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(gAllocations.load() - before) / double(state.iterations()));
    // Shows that the counter sees allocations at all: building the scene makes many.
    state.counters["allocs_building"] = benchmark::Counter(double(gSceneAllocations));
}
BENCHMARK(BM_DisplayTree1000Sprites)->Unit(benchmark::kMillisecond);

void BM_ByHand1000Sprites(benchmark::State& state) {
    Scene& s = scene();
    s.drawByHand();
    for (auto _ : state) s.drawByHand();
}
BENCHMARK(BM_ByHand1000Sprites)->Unit(benchmark::kMillisecond);

// Both ways in turn, so that the ratio compares frames drawn under the same conditions.
void BM_TreeOverHandRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Scene& s = scene();
    Clock::duration tree{}, hand{};
    long frames = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        s.drawTree();
        const auto t1 = Clock::now();
        s.drawByHand();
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
}
BENCHMARK(BM_TreeOverHandRatio)->Unit(benchmark::kMillisecond);

}  // namespace
