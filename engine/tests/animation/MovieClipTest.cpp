/*
 * Runs a MovieClip through its timing rules by feeding it seconds and reading back the frame, the
 * clip time and the completion signal. The fixture cuts numbered frames from one strip and counts
 * completions in a member that the clips from its helper share within a test. Most tests drive
 * advanceTime directly, while the last one goes through a Juggler to check lifetime. Expected
 * frames follow from clip time multiplied by the frame rate, rounded down.
 */
#include "engine/animation/MovieClip.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "SoftwareCanvas.hpp"
#include "engine/animation/Juggler.hpp"

namespace {

using engine::MovieClip;
using engine::Texture;
using engine::TextureSource;
using enginetest::SoftwareCanvas;

// Frames are 10 x 10 cuts side by side in one texture, so the region tells which one is shown.
class MovieClipTest : public testing::Test {
protected:
    // The strip is 10 * count pixels wide, so frame i starts at x = 10 * i, which shown() turns
    // back into i.
    std::vector<Texture> frames(int count) {
        const Texture strip(TextureSource::solid(canvas.renderer(), 10 * count, 10));
        std::vector<Texture> out;
        for (int i = 0; i < count; ++i) out.push_back(strip.sub({10.0 * i, 0, 10, 10}));
        return out;
    }
    // Reads the texture rather than currentFrame(), so a test notices a clip that counts on
    // without swapping its picture. A region starting at x = 20 gives 2.
    static int shown(const MovieClip& clip) { return int(clip.texture().pixelRegion().x / 10); }
    // Four frames at four a second: a second for a run.
    std::unique_ptr<MovieClip> fourByFour(bool loop) {
        auto clip = std::make_unique<MovieClip>(frames(4), 4);
        clip->setLoop(loop);
        (void)clip->onComplete.connect([this] { ++completions; });
        return clip;
    }
    SoftwareCanvas canvas{8, 8};
    int completions = 0;
};

TEST_F(MovieClipTest, StartsPlayingLoopingAtTwelveAFrameOnItsFirstFrame) {
    MovieClip clip(frames(3));
    EXPECT_TRUE(clip.isPlaying());
    EXPECT_TRUE(clip.loop());
    EXPECT_EQ(clip.fps(), 12);
    EXPECT_EQ(clip.numFrames(), 3u);
    EXPECT_EQ(clip.currentFrame(), 0u);
    EXPECT_EQ(clip.localWidth(), 10);
    // Three frames at twelve a second last 3 / 12 = 0.25 s.
    EXPECT_DOUBLE_EQ(clip.totalTime(), 0.25);
}

TEST_F(MovieClipTest, OnceThroughStopsOnTheLastFrameAfterItsWholeDuration) {
    auto clip = fourByFour(false);
    struct Step {
        double dt;
        int frame;
        bool complete;
    };
    // The running time after each step is 0.1, 0.3, 0.8, 0.99, then past 1.0. At 0.25 s a frame,
    // 0.8 lies in frame 3, yet the clip completes only once that frame has had its full quarter
    // second. The last step checks that a finished clip neither moves nor signals again.
    const Step steps[] = {{0.1, 0, false},  {0.2, 1, false}, {0.5, 3, false},
                          {0.19, 3, false}, {0.02, 3, true}, {5, 3, true}};
    for (const Step& s : steps) {
        clip->advanceTime(s.dt);
        EXPECT_EQ(int(clip->currentFrame()), s.frame) << clip->currentTime();
        EXPECT_EQ(shown(*clip), s.frame);
        EXPECT_EQ(clip->isComplete(), s.complete) << clip->currentTime();
    }
    EXPECT_EQ(completions, 1);
}

TEST_F(MovieClipTest, OneLongStepCoversSeveralFramesAtOnce) {
    auto once = fourByFour(false);
    // 0.6 / 0.25 = 2.4, so frame 2 shows and frame 1 is passed over within the step.
    once->advanceTime(0.6);
    EXPECT_EQ(once->currentFrame(), 2u);
    once->advanceTime(100);
    EXPECT_EQ(once->currentFrame(), 3u);
    EXPECT_EQ(completions, 1);

    auto looping = fourByFour(true);
    // 1.3 s wraps once and leaves 0.3 s, which is frame 1. The counter already held 1 from the
    // clip that ran once, hence 2.
    looping->advanceTime(1.3);
    EXPECT_EQ(looping->currentFrame(), 1u);
    EXPECT_EQ(completions, 2);
    // 0.3 + 10.5 = 10.8 s, so 0.8 s remains after the wraps, which is frame 3.
    looping->advanceTime(10.5);  // ten rounds and a half: signalled once
    EXPECT_EQ(looping->currentFrame(), 3u);
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(looping->isComplete());
    EXPECT_NEAR(looping->currentTime(), 0.8, 1e-9);
}

TEST_F(MovieClipTest, ManySmallStepsWrapExactlyOnTime) {
    MovieClip clip(frames(12), 12);
    int wraps = 0;
    (void)clip.onComplete.connect([&] { ++wraps; });
    std::vector<int> changes;
    // A frame lasts 1/12 s, or five steps of 1/60 s. Since 1/60 has no exact binary form, the
    // running sum can fall just short of a frame boundary, and the clip must still change on the
    // fifth step, not the sixth.
    for (int i = 1; i <= 60; ++i) {
        const auto before = clip.currentFrame();
        clip.advanceTime(1.0 / 60);
        if (clip.currentFrame() != before) changes.push_back(i);
    }
    EXPECT_EQ(wraps, 1) << "sixty sixtieths make one full second";
    EXPECT_EQ(clip.currentFrame(), 0u);
    ASSERT_EQ(changes.size(), 12u);
    for (int k = 0; k < 12; ++k) EXPECT_EQ(changes[k], 5 * (k + 1));
}

TEST_F(MovieClipTest, PauseStopPlayAndFrameRateChanges) {
    auto clip = fourByFour(false);
    clip->advanceTime(0.3);
    clip->pause();
    clip->advanceTime(0.5);
    EXPECT_EQ(clip->currentFrame(), 1u);
    clip->play();
    // At 0.3 s frame 1 is showing. Had the clip kept its time, 0.3 * 8 = 2.4 would jump to frame
    // 2, so the position has to be rescaled with the rate.
    clip->setFps(8);  // the shown frame stays
    EXPECT_EQ(clip->currentFrame(), 1u);
    clip->advanceTime(0.125);
    EXPECT_EQ(clip->currentFrame(), 2u);
    // Unlike pause(), stop() also goes back to the first frame, texture included.
    clip->stop();
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->currentFrame(), 0u);
    EXPECT_EQ(shown(*clip), 0);
    clip->setFps(-3);  // refused
    EXPECT_EQ(clip->fps(), 8);

    clip->setCurrentFrame(9);  // past the end: the last frame
    EXPECT_EQ(clip->currentFrame(), 3u);
    clip->play();
    // Four frames at 8 a second last 0.5 s, so one second from the last frame is more than enough
    // to finish.
    clip->advanceTime(1);
    EXPECT_TRUE(clip->isComplete());
    clip->play();  // a completed clip starts over
    EXPECT_EQ(clip->currentFrame(), 0u);
    EXPECT_FALSE(clip->isComplete());
}

TEST_F(MovieClipTest, AClipWithoutFramesOrWithABadStepDoesNothing) {
    MovieClip empty({});
    empty.advanceTime(1);
    EXPECT_EQ(empty.currentFrame(), 0u);
    EXPECT_FALSE(empty.texture());
    // The size comes with the first frame added to an empty clip, so it need not be known at
    // construction.
    empty.addFrame(frames(1).front());
    EXPECT_EQ(empty.localWidth(), 10);

    auto clip = fourByFour(true);
    // One non-finite step added to the clip time would spoil it for good, so infinity, NaN and
    // negative steps must leave both time and counter untouched.
    clip->advanceTime(std::numeric_limits<double>::infinity());
    clip->advanceTime(std::nan(""));
    clip->advanceTime(-1);
    EXPECT_EQ(clip->currentTime(), 0);
    EXPECT_EQ(completions, 0);
}

TEST_F(MovieClipTest, ListenerMayDestroyTheClipAndTheJugglerDropsIt) {
    engine::Juggler juggler;
    auto clip = fourByFour(false);
    // The juggler is handed a reference while the unique_ptr keeps ownership, so the clip can
    // vanish in the middle of the juggler's own advance.
    juggler.add(*clip);
    (void)clip->onComplete.connect([&] { clip.reset(); });
    juggler.advanceTime(0.5);
    EXPECT_EQ(clip->currentFrame(), 2u);
    juggler.advanceTime(0.5);
    EXPECT_EQ(clip, nullptr);
    EXPECT_EQ(juggler.size(), 0u);
    // A further round would reach the destroyed clip if the juggler still held a pointer to it.
    juggler.advanceTime(1);
}

}  // namespace
