/*
 * Runs a Display on a headless Runtime and checks its mapping from window to stage, its context,
 * its frame events and its touch input. Little happens until runtime.step is called: a step
 * delivers the events pushed before it, creates a context that is due and, for a started display,
 * sends the frame event. Tests therefore connect their handlers first, push input next and step
 * last. Context creation does not depend on start, but frame events and touches do.
 */
#include "engine/display/Display.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SdlEvents.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Renderer.hpp"
#include "engine/display/Texture.hpp"
#include "engine/platform/Runtime.hpp"

using namespace engine;
using namespace enginetest;

namespace {

// viewport and screen are in window pixels, stage in stage units. Points in the bands are listed
// too, because they map to places beyond the stage and are not clamped to its edge.
struct LetterboxCase {
    Rect viewport;
    double stageWidth, stageHeight;
    Point screen;
    Point stage;
};

class LetterboxTest : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxTest, ScreenPixelMapsThroughTheViewportOntoTheStage) {
    const LetterboxCase& c = GetParam();
    Runtime runtime(headless(720, 1280));
    Display display(runtime, nullptr, c.viewport);
    display.setStageSize(c.stageWidth, c.stageHeight);

    // Subtracts the viewport's corner and scales each axis by stage size over viewport size. For
    // the viewport at x 50 and 540 wide, x 320 gives (320 - 50) * 720 / 540 = 360. In the top
    // band, y 9 gives (9 - 99) * 1280 / 800 = -144.
    const Point got = display.screenToStage(c.screen);
    EXPECT_NEAR(got.x, c.stage.x, 1e-9);
    EXPECT_NEAR(got.y, c.stage.y, 1e-9);
    // The opposite direction has to be the exact inverse, so stage positions lead back to the same
    // pixel.
    const Point back = display.stageToScreen().apply(c.stage);
    EXPECT_NEAR(back.x, c.screen.x, 1e-9);
    EXPECT_NEAR(back.y, c.screen.y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Viewports, LetterboxTest,
                         ::testing::Values(
                             // Bands left and right (640 x 960 screen).
                             LetterboxCase{{50, 0, 540, 960}, 720, 1280, {50, 0}, {0, 0}},
                             LetterboxCase{{50, 0, 540, 960}, 720, 1280, {590, 960}, {720, 1280}},
                             LetterboxCase{{50, 0, 540, 960}, 720, 1280, {320, 480}, {360, 640}},
                             LetterboxCase{{50, 0, 540, 960}, 720, 1280, {20, 480}, {-40, 640}},  // in the left band
                             LetterboxCase{
                                 {50, 0, 540, 960}, 720, 1280, {620, 10}, {760, 40 / 3.0}},  // in the right band
                             // Bands above and below (450 x 999 screen).
                             LetterboxCase{{0, 99, 450, 800}, 720, 1280, {225, 499}, {360, 640}},
                             LetterboxCase{{0, 99, 450, 800}, 720, 1280, {45, 9}, {72, -144}},  // in the top band
                             // Stage and viewport of different proportions stretch each axis on its own.
                             LetterboxCase{{0, 0, 200, 300}, 100, 100, {100, 150}, {50, 50}}));

struct DisplayTest : ::testing::Test {
    Runtime runtime{headless(200, 300)};
    std::vector<std::string> log;
    int made = 0;

    // The returned function captures this and counts its calls, so it is good only while the
    // fixture lives. It connects to the root before handing it over, or the moment of being added
    // to the stage would be missed.
    Display::RootFactory factory() {
        return [this]() -> std::unique_ptr<DisplayObject> {
            ++made;
            auto root = std::make_unique<Quad>(10, 10);
            (void)root->onAddedToStage.connect([this] { log.push_back("root on stage"); });
            return root;
        };
    }
};

TEST_F(DisplayTest, ContextComesAtTheNextFrameWithTheRootAlreadyOnTheStage) {
    // The constructor creates no context and no root, which gives the test time to connect its
    // handler.
    Display display(runtime, factory(), {0, 0, 200, 300});
    (void)display.onContextCreated.connect([&] {
        log.push_back("context");
        EXPECT_NE(display.root(), nullptr);
    });
    EXPECT_TRUE(log.empty()) << "never from the constructor";
    EXPECT_FALSE(display.contextReady());
    EXPECT_EQ(display.root(), nullptr);

    // Within this one step the root is made and put on the stage before onContextCreated fires, so
    // a handler may rely on root(). The display has not been started.
    runtime.step(1 / 60.0);
    EXPECT_EQ(log, (std::vector<std::string>{"root on stage", "context"}));
    ASSERT_NE(display.root(), nullptr);
    EXPECT_EQ(display.root()->stage(), &display.stage());

    runtime.step(1 / 60.0);
    EXPECT_EQ(log.size(), 2u) << "made once";
    EXPECT_EQ(made, 1);
}

TEST_F(DisplayTest, OnlyAStartedDisplaySendsItsFrameEvent) {
    Display display(runtime, factory(), {0, 0, 200, 300});
    std::vector<double> frames;
    (void)display.stage().onEnterFrame.connect([&](double dt) { frames.push_back(dt); });

    runtime.step(0.02);
    EXPECT_TRUE(frames.empty()) << "a display starts stopped";
    display.start();
    // The duration given to step arrives unchanged, hence the exact comparison below; the steps of
    // 0.02 and 0.04 fall in stopped periods and leave no trace.
    runtime.step(0.03);
    display.stop();
    runtime.step(0.04);
    display.start();
    runtime.step(0.05);
    EXPECT_EQ(frames, (std::vector<double>{0.03, 0.05}));
    EXPECT_TRUE(display.isStarted());
}

TEST_F(DisplayTest, DeviceResetRemakesTheContextOnlyWhenLostContextIsHandled) {
    // Both displays share one runtime, so a single reset reaches both and shows the difference
    // between them.
    Display handled(runtime, factory(), {0, 0, 200, 300});
    Display unhandled(runtime, nullptr, {0, 0, 200, 300});
    handled.setHandleLostContext(true);
    int createdHandled = 0, createdUnhandled = 0, lost = 0;
    (void)handled.onContextCreated.connect([&] { ++createdHandled; });
    (void)unhandled.onContextCreated.connect([&] { ++createdUnhandled; });
    (void)unhandled.onContextLost.connect([&] { ++lost; });
    // Kept alive until the end so that the runtime has exactly one texture to make again.
    auto texture = TextureSource::solid(runtime.renderer(), 4, 4);
    int rebuilt = -1;
    (void)runtime.onDeviceReset.connect([&](int n) { rebuilt = n; });
    runtime.step(1 / 60.0);

    pushType(SDL_RENDER_DEVICE_RESET);
    // The reset is handled in this step: textures are rebuilt and the handling display loses its
    // context, but gets the new one only in the step after.
    runtime.step(1 / 60.0);
    EXPECT_EQ(rebuilt, 1) << "the live texture was made again";
    EXPECT_EQ(createdHandled, 1) << "the new context comes at the next frame";
    EXPECT_FALSE(handled.contextReady());
    runtime.step(1 / 60.0);
    EXPECT_EQ(createdHandled, 2);
    EXPECT_EQ(createdUnhandled, 1);
    EXPECT_EQ(lost, 1);
    EXPECT_TRUE(unhandled.contextReady()) << "keeps drawing with the remade textures";
    // Only the handled display has a factory, so a second root would show up as 2.
    EXPECT_EQ(made, 1) << "the root is not made again";
}

// A display over the lower half of the window with a 100 x 100 stage (2 pixels a unit across,
// 1.5 down) and a quad at stage (10, 10)-(30, 30): window pixels (20, 165)-(60, 195).
struct DisplayTouchTest : DisplayTest {
    // Must be declared before quad, which is created on this display's stage. The stage owns the
    // quad; the member is just a reference.
    Display display{runtime, nullptr, {0, 150, 200, 150}};
    Quad& quad = display.stage().emplaceChild<Quad>(20, 20);
    std::vector<TouchPhase> phases;
    std::vector<Point> points;

    DisplayTouchTest() {
        display.setStageSize(100, 100);
        quad.setPosition(10, 10);
        (void)quad.onTouch.connect([this](TouchEvent& e) {
            phases.push_back(e.touches()[0].phase());
            // Asked for in stage space, so the expected points do not depend on where the quad
            // sits.
            points.push_back(e.touches()[0].location(display.stage()));
        });
        // A stopped display ignores touches, so it is started here, and the step gets the first
        // frame out of the way before a test pushes input.
        display.start();
        runtime.step(1 / 60.0);
    }
};

TEST_F(DisplayTouchTest, MouseButtonAndMotionBecomeTouchesInStageUnits) {
    pushMouseButton(true, 40, 180);
    pushMouseMotion(100, 240, true);
    pushMouseButton(false, 100, 240);
    runtime.step(1 / 60.0);
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
    // Window (40, 180) is 40 / 2 = 20 across and (180 - 150) / 1.5 = 20 down. The move ends at
    // (50, 60), outside the quad, yet the quad still hears of it: a touch stays with the object it
    // began on. Events pushed together keep their separate phases.
    EXPECT_EQ(points, (std::vector<Point>{{20, 20}, {50, 60}, {50, 60}}));
}

TEST_F(DisplayTouchTest, MotionWithNoButtonHovers) {
    pushMouseMotion(40, 180, false);
    runtime.step(1 / 60.0);
    EXPECT_EQ(phases, std::vector<TouchPhase>{TouchPhase::Hover});
}

TEST_F(DisplayTouchTest, FingersUseNormalisedWindowCoordinates) {
    // The fractions refer to the whole window and not to the viewport: 0.2 * 200 = 40 and 0.6 *
    // 300 = 180.
    pushFinger(SDL_FINGERDOWN, 5, 0.2f, 0.6f);  // window (40, 180)
    pushFinger(SDL_FINGERUP, 5, 0.2f, 0.6f);
    runtime.step(1 / 60.0);
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
    ASSERT_EQ(points.size(), 2u);
    // The coordinates start as floats, so they are less exact than those of the mouse.
    EXPECT_NEAR(points[0].x, 20, 1e-4);
    EXPECT_NEAR(points[0].y, 20, 1e-4);
}

TEST_F(DisplayTouchTest, IgnoredPointerInput) {
    // SDL can repeat a finger as a mouse event marked with this id; accepting both would count one
    // touch twice.
    pushMouseButton(true, 40, 180, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);  // made up from a touch
    pushMouseButton(true, 40, 180, SDL_BUTTON_RIGHT);
    pushMouseButton(true, 40, 40);  // in the band above the viewport: outside the stage
    // No press was accepted before this release, so there is no touch to end.
    pushMouseButton(false, 40, 180);
    runtime.step(1 / 60.0);
    EXPECT_TRUE(phases.empty());

    display.stop();
    pushMouseButton(true, 40, 180);
    runtime.step(1 / 60.0);
    EXPECT_TRUE(phases.empty()) << "a stopped display takes no touches";
}

TEST_F(DisplayTouchTest, StoppingMidTouchEndsIt) {
    pushMouseButton(true, 40, 180);
    runtime.step(1 / 60.0);
    display.stop();
    // Checked without another step: stop itself sends Ended, so an object is not left waiting for
    // a release that a stopped display would ignore.
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
    EXPECT_TRUE(display.touches().touches().empty());
}

TEST_F(DisplayTest, BadSizesAreRefusedWithoutHarm) {
    // A width of zero would mean dividing by zero in the mapping to the stage.
    Display display(runtime, nullptr, {0, 0, 0, 300});
    EXPECT_EQ(display.viewport(), (Rect{0, 0, 200, 300})) << "falls back to the whole window";
    display.setStageSize(-1, 10);
    EXPECT_EQ(display.stage().stageWidth(), 200);
    // After construction a bad viewport is refused and the current one stays, just as the stage
    // keeps its width of 200 above.
    display.setViewport({0, 0, 10, 0});
    EXPECT_EQ(display.viewport().height, 300);
}

TEST_F(DisplayTest, DestroyedDisplayLeavesTheRuntimeFrames) {
    auto display = std::make_unique<Display>(runtime, factory(), Rect{0, 0, 200, 300});
    // The handler connected next destroys the display from inside its own frame event, while the
    // runtime is still going through its displays and the stage is still sending.
    display->start();
    (void)display->stage().onEnterFrame.connect([&](double) { display.reset(); });
    runtime.step(1 / 60.0);
    EXPECT_EQ(display, nullptr);
    runtime.step(1 / 60.0);  // no dangling display in the runtime's list
}

}  // namespace
