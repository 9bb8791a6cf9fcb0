/*
 * Drives a headless runtime one step at a time and checks what it passes on to its listeners.
 * Tests push SDL events, which wait in the queue until step reads them, turns them into signals
 * and then runs the frame. Other tests cover the options, link opening, frame timing and
 * screenshots, one of them through the real-time loop. Only one runtime may exist at a time, so
 * each test builds its own and lets it go.
 */
#include "engine/platform/Runtime.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "SdlEvents.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"

using namespace engine;
using namespace enginetest;

namespace {

TEST(RuntimeOptionsTest, GivenValuesAreReportedAndTheDefaultScreenIsPortrait) {
    {
        // Lives in its own block so that it is destroyed before the next runtime is built; a
        // second one alongside it throws.
        Runtime runtime(headless(300, 500));
        EXPECT_EQ(runtime.screenWidth(), 300);
        EXPECT_EQ(runtime.screenHeight(), 500);
        int w = 0, h = 0;
        SDL_GetWindowSize(runtime.window(), &w, &h);
        EXPECT_EQ(w, 300);
        EXPECT_EQ(h, 500);
        EXPECT_EQ(runtime.applicationId(), "test.app");
        EXPECT_EQ(runtime.saveDir(), "/tmp/engine-tests-unused");
        EXPECT_EQ(runtime.preferredLanguages(), (std::vector<std::string>{"fr-FR", "en"}));
        EXPECT_TRUE(runtime.headless());
        EXPECT_EQ(Runtime::instance(), &runtime);
        EXPECT_EQ(runtime.nativeStage().stageWidth(), 300);
        EXPECT_THROW(Runtime second(headless()), std::logic_error) << "one runtime at a time";
    }
    EXPECT_EQ(Runtime::instance(), nullptr);

    // A size of 0 counts as not given and falls back to 720 x 1280.
    RuntimeOptions options = headless(0, 0);
    Runtime runtime(options);
    EXPECT_EQ(runtime.screenWidth(), 720);
    EXPECT_EQ(runtime.screenHeight(), 1280);
}

struct RuntimeTest : ::testing::Test {
    Runtime runtime{headless(200, 300)};
    std::vector<std::string> log;

    RuntimeTest() {
        (void)runtime.onActivate.connect([this] { log.push_back("activate"); });
        (void)runtime.onDeactivate.connect([this] { log.push_back("deactivate"); });
    }
};

TEST_F(RuntimeTest, WindowCloseQuits) {
    EXPECT_TRUE(runtime.running());
    // Pushing only queues the event; the runtime learns of it in the step that follows.
    pushType(SDL_QUIT);
    runtime.step(1 / 60.0);
    EXPECT_FALSE(runtime.running());
}

TEST_F(RuntimeTest, BackKeyQuitsUnlessAListenerPreventsIt) {
    bool prevent = true;
    std::vector<int> downs;
    (void)runtime.onKeyDown.connect([&](KeyboardEvent& e) {
        // Listeners hear the key before the runtime decides to quit, so preventDefault can still
        // cancel it.
        downs.push_back(static_cast<int>(e.key()));
        if (prevent) e.preventDefault();
    });
    pushKey(true, SDL_SCANCODE_AC_BACK);
    pushKey(false, SDL_SCANCODE_AC_BACK);
    runtime.step(1 / 60.0);
    EXPECT_TRUE(runtime.running()) << "prevented";

    prevent = false;
    // Nothing is prevented any more, but an ordinary key does not quit either.
    pushKey(true, SDL_SCANCODE_F);
    pushKey(false, SDL_SCANCODE_ESCAPE);  // a release never quits
    runtime.step(1 / 60.0);
    EXPECT_TRUE(runtime.running());

    pushKey(true, SDL_SCANCODE_ESCAPE, true);  // a held key's repeats are dropped
    runtime.step(1 / 60.0);
    EXPECT_TRUE(runtime.running());

    pushKey(true, SDL_SCANCODE_ESCAPE);
    runtime.step(1 / 60.0);
    EXPECT_FALSE(runtime.running());
    // Escape was pressed twice but is listed once: the repeat was dropped before it reached the
    // listeners. The comparison also relies on key values being equal to SDL scancodes.
    EXPECT_EQ(downs, (std::vector<int>{SDL_SCANCODE_AC_BACK, SDL_SCANCODE_F, SDL_SCANCODE_ESCAPE}));
}

// Some devices give their back key a key code and no scancode.
TEST_F(RuntimeTest, ABackKeyCodeWithoutAScancodeIsTheBackKey) {
    std::vector<Key> downs;
    (void)runtime.onKeyDown.connect([&](KeyboardEvent& e) { downs.push_back(e.key()); });
    // Built by hand because the case needs a key code without a scancode. Zeroing the event also
    // leaves its repeat count at 0, so it is not dropped as a held key.
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = SDL_SCANCODE_UNKNOWN;
    e.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&e);
    runtime.step(1 / 60.0);
    EXPECT_EQ(downs, (std::vector<Key>{Key::Back}));
    EXPECT_FALSE(runtime.running());
}

TEST_F(RuntimeTest, KeyUpsHaveTheirOwnSignal) {
    std::vector<bool> ups;
    (void)runtime.onKeyUp.connect([&](KeyboardEvent& e) { ups.push_back(e.isDown()); });
    // The press and the release arrive in the same step, and only the release may show up on this
    // signal.
    pushKey(true, SDL_SCANCODE_BACKSPACE);
    pushKey(false, SDL_SCANCODE_BACKSPACE);
    runtime.step(1 / 60.0);
    EXPECT_EQ(ups, std::vector<bool>{false});
}

TEST_F(RuntimeTest, ActivationSignalsFollowTheStateWithoutRepeats) {
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);  // already active: nothing
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // Losing the focus and going to the background are two signs of the same change, so the second
    // one adds no signal. The six events of this test give three signals in all.
    pushType(SDL_APP_WILLENTERBACKGROUND);
    runtime.step(1 / 60.0);
    EXPECT_FALSE(runtime.active());
    pushType(SDL_APP_DIDENTERFOREGROUND);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    pushType(SDL_APP_WILLENTERBACKGROUND);
    runtime.step(1 / 60.0);
    EXPECT_EQ(log, (std::vector<std::string>{"deactivate", "activate", "deactivate"}));
}

TEST_F(RuntimeTest, OnlyWebLinksAreOpened) {
    EXPECT_TRUE(runtime.openUrl("https://example.org/app"));
    EXPECT_EQ(runtime.lastOpenedUrl(), "https://example.org/app") << "headless: recorded, not opened";
    // The scheme is compared without regard to case, while the address is recorded exactly as it
    // was given.
    EXPECT_TRUE(runtime.openUrl("HTTP://example.org"));
    // Besides other schemes, this covers an empty string and a scheme with nothing behind it. A
    // refused link must also leave the last opened one unchanged.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "", "https://", "ftp://example.org"})
        EXPECT_FALSE(runtime.openUrl(bad)) << bad;
    EXPECT_EQ(runtime.lastOpenedUrl(), "HTTP://example.org");
    // A caller may allow its own store scheme, and then only what it names.
    const std::vector<std::string> magasin{"https", "market"};
    EXPECT_TRUE(runtime.openUrl("market://details?id=a.b", magasin));
    for (const char* bad : {"http://example.org", "market:", "marketx://a"})
        EXPECT_FALSE(runtime.openUrl(bad, magasin)) << bad;
}

TEST_F(RuntimeTest, FrameStatisticsCountEveryStep) {
    for (int i = 0; i < 3; ++i) runtime.step(1 / 60.0);
    const FrameStats& stats = runtime.frameStats();
    EXPECT_EQ(stats.count(), 3u);
    EXPECT_GT(stats.worstMs(), 0);
    // Real durations depend on the machine, so only their relation is checked.
    EXPECT_GE(stats.worstMs(), stats.meanMs());
    runtime.resetFrameStats();
    EXPECT_EQ(runtime.frameStats().count(), 0u);
}

TEST_F(RuntimeTest, NativeLayerGetsFramesEvenWithoutDisplays) {
    double total = 0;
    (void)runtime.nativeStage().onEnterFrame.connect([&](double dt) { total += dt; });
    // The step length reaches the listener unchanged. Both values and their sum are exact in
    // binary, so the total can be compared exactly.
    runtime.step(0.25);
    runtime.step(0.5);
    EXPECT_DOUBLE_EQ(total, 0.75);
}

// The software renderer reports vsync but presents at once: the loop must still hold its pace.
TEST_F(RuntimeTest, RealTimeLoopKeepsNearSixtyFramesASecondWithRealSteps) {
    std::vector<double> steps;
    // Room for far more steps than expected, so the vector does not reallocate inside the timed
    // loop.
    steps.reserve(4096);
    double total = 0;
    (void)runtime.nativeStage().onEnterFrame.connect([&](double dt) {
        steps.push_back(dt);
        total += dt;
        // Quitting from inside a frame ends the loop, so the run lasts until the reported steps
        // add up to a quarter second.
        if (total >= 0.25) runtime.quit();
    });
    const Uint64 begin = SDL_GetTicks64();
    runtime.run();
    const double wall = static_cast<double>(SDL_GetTicks64() - begin) / 1000.0;
    EXPECT_GE(wall, 0.2) << "the steps add up to the time that really passed";
    // A quarter second at 60 frames a second is 15 frames. The bound of 40 leaves room for timing
    // noise, while a loop without a pace would go far beyond it.
    EXPECT_LT(steps.size(), 40u) << "about 15 frames in a quarter second, not a busy loop";
    // Starts at 1 because the first step has no earlier frame to be measured from.
    for (std::size_t i = 1; i < steps.size(); ++i) {
        EXPECT_GT(steps[i], 0.0);
        EXPECT_LE(steps[i], 0.1) << "a long stall is not one huge step";
    }
}

// Gives the pixel as 0xRRGGBB whatever the surface format. The point must lie inside the surface,
// since nothing checks it.
unsigned pixelAt(SDL_Surface* s, int x, int y) {
    Uint32 value = 0;
    SDL_LockSurface(s);
    // Rows may be padded, so a row starts at y times the pitch, not at y times the width in bytes.
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    // Copies just the bytes of one pixel into a zeroed value. Reading a whole Uint32 instead could
    // be misaligned and, with 3-byte pixels, take in part of the next one.
    std::memcpy(&value, p, s->format->BytesPerPixel);
    SDL_UnlockSurface(s);
    Uint8 r, g, b;
    SDL_GetRGB(value, s->format, &r, &g, &b);
    return (unsigned(r) << 16) | (unsigned(g) << 8) | b;
}

// The bands are black unless the runtime's own stage has a colour.
TEST_F(RuntimeTest, ScreenshotIsTheWholeWindowWithItsBandsAndTheNativeLayerOnTop) {
    // The display covers y 50..250; its stage colour stays inside it.
    Display display(runtime, nullptr, {0, 50, 200, 200});
    display.stage().setColor(0xFF0000);
    // At the stage's origin it covers window pixels (0, 50) to (10, 60), so the sample at (5, 55)
    // falls inside it.
    display.stage().emplaceChild<Quad>(10, 10, 0x0000FF);  // stage units = pixels here
    display.start();
    Quad& over = runtime.nativeStage().emplaceChild<Quad>(20, 20, 0x00FF00);
    // The native stage counts from the window's corner: the quad covers x 90..110 and y 140..160.
    // The sample at (100, 150) hits it, while (100, 100) still shows the display's own colour.
    over.setPosition(90, 140);
    runtime.step(1 / 60.0);

    const auto dir = scratchFolder();
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "window.png").string();
    ASSERT_TRUE(runtime.saveScreenshot(path));

    SDL_Surface* image = IMG_Load(path.c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 200);
    EXPECT_EQ(image->h, 300);
    EXPECT_EQ(pixelAt(image, 100, 10), 0x000000u) << "top band";
    EXPECT_EQ(pixelAt(image, 100, 290), 0x000000u) << "bottom band";
    EXPECT_EQ(pixelAt(image, 100, 100), 0xFF0000u) << "stage colour";
    EXPECT_EQ(pixelAt(image, 5, 55), 0x0000FFu) << "display content in its viewport";
    EXPECT_EQ(pixelAt(image, 100, 150), 0x00FF00u) << "native layer over the display";
    SDL_FreeSurface(image);

    runtime.nativeStage().setColor(0x13171A);
    // The new colour is in the picture only after another frame. It must change the bands and
    // leave the display's red area as it was.
    runtime.step(1 / 60.0);
    ASSERT_TRUE(runtime.saveScreenshot(path));
    image = IMG_Load(path.c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(pixelAt(image, 100, 10), 0x13171Au) << "top band";
    EXPECT_EQ(pixelAt(image, 100, 290), 0x13171Au) << "bottom band";
    EXPECT_EQ(pixelAt(image, 100, 100), 0xFF0000u) << "stage colour";
    SDL_FreeSurface(image);
    // With the folder gone, the last path has no existing parent, so saving fails and must say so
    // by returning false.
    std::filesystem::remove_all(dir);

    EXPECT_FALSE(runtime.saveScreenshot((dir / "no" / "such" / "dir.png").string()));
}

}  // namespace
