/*
 * Checks the frame rate and mean frame time that a statistics display works out, fed first by hand
 * and then by a stage's frame signal. Figures change only once half a second of frame time has
 * built up, so the tests choose frame counts that add up to exactly that.
 */
#include "engine/display/StatsDisplay.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "SoftwareCanvas.hpp"
#include "TinyFont.hpp"
#include "engine/display/Stage.hpp"

namespace {

// Members are built in order, so the canvas must come before the display whose font uses its
// renderer.
struct StatsDisplayTest : testing::Test {
    enginetest::SoftwareCanvas canvas{8, 8};
    engine::StatsDisplay stats{std::make_shared<const engine::BitmapFont>(enginetest::tinyFont(canvas.renderer()))};
};

}  // namespace

TEST_F(StatsDisplayTest, RefreshesTwiceASecondFromTheFramesItCounts) {
    const std::string avant = stats.text();
    for (int i = 0; i < 29; ++i) stats.recordFrame(1.0 / 60, 4);
    EXPECT_EQ(stats.text(), avant) << "not before half a second";
    stats.recordFrame(1.0 / 60, 10);
    EXPECT_NEAR(stats.framesPerSecond(), 60, 1e-6);
    // The mean of 29 frames at 4 and one at 10: 126 / 30 = 4.2.
    EXPECT_NEAR(stats.frameMs(), (29 * 4 + 10) / 30.0, 1e-9);
    EXPECT_NE(stats.text(), avant);
    EXPECT_NE(stats.text().find("60 i/s"), std::string::npos) << stats.text();
    // Frames whose CPU time is unknown count for the rate only.
    for (int i = 0; i < 15; ++i) stats.recordFrame(1.0 / 30, -1);
    EXPECT_NEAR(stats.framesPerSecond(), 30, 1e-6);
    EXPECT_EQ(stats.frameMs(), 0);
}

TEST_F(StatsDisplayTest, CountsTheFramesOfItsStageOnlyWhileOnIt) {
    engine::Stage stage(100, 100);
    stage.addChild(stats);
    for (int i = 0; i < 30; ++i) stage.onEnterFrame.emit(1.0 / 60);
    EXPECT_NEAR(stats.framesPerSecond(), 60, 1e-6);
    stage.removeChild(stats);
    // These 60 frames also last half a second and would give 120 if still counted.
    for (int i = 0; i < 60; ++i) stage.onEnterFrame.emit(1.0 / 120);
    EXPECT_NEAR(stats.framesPerSecond(), 60, 1e-6);
    EXPECT_FALSE(stats.touchable());
}

TEST(StatsDisplay, TellsTheResidentMemoryOnLinux) {
#ifdef __linux__
    EXPECT_GT(engine::StatsDisplay::residentMemory(), 1u << 20);
#endif
}
