/*
 * Starts plays through the static audio calls and checks when, how often and on which thread their
 * listeners hear of an end. A play runs in real time or, when it has no sample, in silence, but
 * its end reaches the listener only when the game thread pumps, directly or through a runtime
 * step. Recorder stores these reports, so a test starts a play, lets time pass, pumps and then
 * looks at what arrived. Later tests take away the free channels or the device, or switch to a
 * clock that moves only with the seconds given to the pump.
 */
#include "engine/platform/Audio.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "HeadlessRuntime.hpp"
#include "LogCapture.hpp"
#include "SoundFiles.hpp"
#include "engine/platform/Runtime.hpp"
#include "engine/platform/Sound.hpp"

using engine::Audio;
using engine::Playback;
using enginetest::pumpUntil;
using enginetest::sleepMs;

namespace {

// One report as the listener received it. The thread is kept so that a test can prove the report
// came on the thread that ran the frame.
struct End {
    Playback playback;
    bool over;
    std::thread::id thread;
};

// Plays hold a pointer to this listener, so a test declares it before the play and keeps it alive
// while ends can still come.
struct Recorder final : engine::PlaybackListener {
    std::vector<End> ends;
    // Optional hook, run inside the report after it has been stored. What it calls therefore
    // happens in the middle of a pump, which is how the tests start or stop plays from a listener.
    std::function<void(Playback, bool)> then;
    void playbackEnded(Playback playback, bool over) override {
        ends.push_back({playback, over, std::this_thread::get_id()});
        if (then) then(playback, over);
    }
    // Counts only the reports that finish a play. A looping play also reports its passes with over
    // false, so two repeats give three entries in ends but one final.
    int finals() const {
        int n = 0;
        for (const End& e : ends) n += e.over ? 1 : 0;
        return n;
    }
};

class AudioTest : public enginetest::AudioFixture {};

TEST_F(AudioTest, AnEndIsReportedOnTheGameThreadOnlyWhenAFrameDrainsIt) {
    const auto sample = engine::Sample::load(tone("court", 40));
    ASSERT_TRUE(sample);
    Recorder recorder;
    const Playback playback = Audio::play(sample.get(), 1.0f, 0, &recorder);
    ASSERT_TRUE(playback.valid());
    // Long past its natural end, but no frame has run: nothing is heard of it yet.
    sleepMs(400);
    EXPECT_TRUE(recorder.ends.empty());
    // The play counts as playing until its end is handed over, so the state and the report change
    // together and game code never sees a play vanish before its listener hears of it.
    EXPECT_TRUE(Audio::isPlaying(playback));

    // The runtime's frame is what hands the end over.
    engine::Runtime runtime(enginetest::headless());
    runtime.step(0.016);
    ASSERT_EQ(recorder.ends.size(), 1u);
    EXPECT_TRUE(recorder.ends[0].over);
    EXPECT_EQ(recorder.ends[0].playback, playback);
    EXPECT_EQ(recorder.ends[0].thread, std::this_thread::get_id());
    EXPECT_FALSE(Audio::isPlaying(playback));
    EXPECT_EQ(Audio::playsUnderWay(), 0);
    // A second frame shows that the end was taken off the queue and is not delivered twice.
    runtime.step(0.016);
    EXPECT_EQ(recorder.ends.size(), 1u);
}

TEST_F(AudioTest, SilentPlaysEndAtTheNextPumpNeverInsidePlay) {
    Recorder recorder;
    // A null sample gives a silent play: it has a valid handle and still owes its listener an end,
    // so callers need no special case for a missing sound.
    const Playback first = Audio::play(nullptr, 1.0f, 0, &recorder);
    ASSERT_TRUE(first.valid());
    EXPECT_TRUE(recorder.ends.empty());
    // A play started by a listener during a pump waits for the following pump.
    Playback second;
    // The test on first stops the chain: when second ends, the hook runs again but starts nothing
    // more.
    recorder.then = [&](Playback p, bool) {
        if (p == first) second = Audio::play(nullptr, 1.0f, 0, &recorder);
    };
    Audio::pump();
    // Had the running pump also reached the play started inside it, there would be two reports
    // here. A listener that restarts a silent play at each end would then keep the pump from
    // returning.
    ASSERT_EQ(recorder.ends.size(), 1u);
    EXPECT_EQ(recorder.ends[0].playback, first);
    ASSERT_TRUE(Audio::isPlaying(second));
    Audio::pump();
    ASSERT_EQ(recorder.ends.size(), 2u);
    EXPECT_EQ(recorder.ends[1].playback, second);

    // Looping silence never ends by itself; paused silence waits for its resume.
    const Playback loop = Audio::play(nullptr, 1.0f, -1, &recorder);
    const Playback held = Audio::play(nullptr, 1.0f, 0, &recorder);
    Audio::pause(held);
    // One pump is enough to end plain silence, so five leave no doubt that neither the loop nor
    // the paused play is merely late.
    for (int i = 0; i < 5; ++i) Audio::pump();
    EXPECT_EQ(recorder.ends.size(), 2u);
    Audio::resume(held);
    Audio::pump();
    ASSERT_EQ(recorder.ends.size(), 3u);
    EXPECT_EQ(recorder.ends[2].playback, held);
    EXPECT_TRUE(Audio::isPlaying(loop));
}

TEST_F(AudioTest, StopReportsNothingAndStaleHandlesAreIgnored) {
    const auto sample = engine::Sample::load(tone("long", 2000));
    Recorder recorder;
    const Playback playback = Audio::play(sample.get(), 1.0f, 0, &recorder);
    const Playback silent = Audio::play(nullptr, 1.0f, 0, &recorder);
    // A stop by the caller is not an end: neither the play with a sample nor the silent one
    // reports anything, even in the pumps that follow.
    Audio::stop(playback);
    Audio::stop(silent);
    EXPECT_FALSE(Audio::isPlaying(playback));
    for (int i = 0; i < 3; ++i) Audio::pump();
    EXPECT_TRUE(recorder.ends.empty());
    EXPECT_EQ(Audio::playsUnderWay(), 0);

    // The slot may be reused; the old handle must not reach the new play.
    const Playback next = Audio::play(sample.get(), 1.0f, 0, &recorder);
    // These calls come while the new play is under way. A handle matched by its slot alone would
    // pause or stop that one instead.
    Audio::pause(playback);
    Audio::stop(playback);
    EXPECT_TRUE(Audio::isPlaying(next));
    EXPECT_FALSE(Audio::isPaused(next));
    // A default handle names no play, and stopping it must be harmless.
    Audio::stop(Playback{});
}

// The end of a run: every play goes unreported, the device stays for the next, which plays at once.
TEST_F(AudioTest, StopAllDropsEveryPlayAndKeepsTheDeviceOpen) {
    const auto sample = engine::Sample::load(tone("long", 2000));
    Recorder recorder;
    // One play of each sort, endless, single and silent, since each could leave an end behind in
    // its own way.
    const Playback looping = Audio::play(sample.get(), 1.0f, -1, &recorder);
    const Playback once = Audio::play(sample.get(), 1.0f, 0, &recorder);
    const Playback silent = Audio::play(nullptr, 1.0f, 0, &recorder);
    Audio::stopAll();
    EXPECT_TRUE(Audio::isOpen());
    EXPECT_EQ(Audio::playsUnderWay(), 0);
    for (const Playback& p : {looping, once, silent}) EXPECT_FALSE(Audio::isPlaying(p));
    // Any end still queued at the moment of stopAll would come out in these pumps.
    for (int i = 0; i < 3; ++i) Audio::pump();
    EXPECT_TRUE(recorder.ends.empty());

    const auto short_ = engine::Sample::load(tone("court", 40));
    const Playback next = Audio::play(short_.get(), 1.0f, 0, &recorder);
    EXPECT_TRUE(Audio::isPlaying(next));
    EXPECT_TRUE(pumpUntil([&] { return recorder.finals() == 1; }));
    EXPECT_EQ(recorder.ends[0].playback, next);
}

TEST_F(AudioTest, PauseKeepsThePositionAndResumeGoesOnFromIt) {
    const auto sample = engine::Sample::load(tone("seconde", 1000));
    Recorder recorder;
    const Playback playback = Audio::play(sample.get(), 1.0f, 0, &recorder);
    // Waits until the play is well inside its 1000 ms, so that the kept position is clearly
    // different from a fresh start at 0.
    ASSERT_TRUE(pumpUntil([&] { return Audio::positionMs(playback) >= 200; }));
    Audio::pause(playback);
    // Read after the pause, so the value must already be frozen. This is why the later comparison
    // can be exact although 300 ms of real time pass in between.
    const double at = Audio::positionMs(playback);
    sleepMs(300);
    Audio::pump();
    EXPECT_TRUE(Audio::isPaused(playback));
    EXPECT_DOUBLE_EQ(Audio::positionMs(playback), at);
    EXPECT_LT(at, 1000);

    Audio::resume(playback);
    ASSERT_TRUE(pumpUntil([&] { return Audio::positionMs(playback) > at + 50; }));
    // It ends having played its whole length, not from the start again.
    ASSERT_TRUE(pumpUntil([&] { return recorder.finals() == 1; }));
    EXPECT_EQ(recorder.ends.size(), 1u);
}

TEST_F(AudioTest, APausedPlayDoesNotEnd) {
    const auto sample = engine::Sample::load(tone("bref", 120));
    Recorder recorder;
    const Playback playback = Audio::play(sample.get(), 1.0f, 0, &recorder);
    Audio::pause(playback);
    // More than three times the 120 ms length: a pause that silenced the sound but let its time
    // run on would produce an end in the next pump.
    sleepMs(400);
    Audio::pump();
    EXPECT_TRUE(recorder.ends.empty());
    Audio::resume(playback);
    EXPECT_TRUE(pumpUntil([&] { return recorder.finals() == 1; }));
}

TEST_F(AudioTest, LoopsReportEveryPassAndTheLastOneAsOver) {
    const auto sample = engine::Sample::load(tone("boucle", 50));
    Recorder counted;
    // The loop argument counts the repeats after the first pass, so 2 means three passes, reported
    // as false, false and true. With -1 the play repeats without end and no report is final.
    Audio::play(sample.get(), 1.0f, 2, &counted);
    ASSERT_TRUE(pumpUntil([&] { return counted.finals() == 1; }));
    ASSERT_EQ(counted.ends.size(), 3u);
    EXPECT_FALSE(counted.ends[0].over);
    EXPECT_FALSE(counted.ends[1].over);
    EXPECT_TRUE(counted.ends[2].over);

    Recorder forever;
    const Playback playback = Audio::play(sample.get(), 1.0f, -1, &forever);
    ASSERT_TRUE(pumpUntil([&] { return forever.ends.size() >= 3; }));
    EXPECT_EQ(forever.finals(), 0);
    EXPECT_TRUE(Audio::isPlaying(playback));
    // The position is that of the current pass, not a total: after three passes of 50 ms it is
    // still below 51 rather than near 150.
    EXPECT_LT(Audio::positionMs(playback), 51);
    Audio::stop(playback);
    // The count is taken after the stop. The 150 ms that follow would hold about three more
    // passes, and none of them may be reported.
    const auto heard = forever.ends.size();
    sleepMs(150);
    Audio::pump();
    EXPECT_EQ(forever.ends.size(), heard);
}

TEST_F(AudioTest, AListenerMayStopItsLoopingPlayFromTheLoopEnd) {
    const auto sample = engine::Sample::load(tone("boucle", 30));
    Recorder recorder;
    const Playback playback = Audio::play(sample.get(), 1.0f, -1, &recorder);
    // The hook stops the very play whose report is being delivered, so the pump must cope with a
    // play that goes away under it. Setting the hook after play is early enough, because no report
    // comes before a pump.
    recorder.then = [&](Playback p, bool) { Audio::stop(p); };
    ASSERT_TRUE(pumpUntil([&] { return !recorder.ends.empty(); }));
    EXPECT_FALSE(Audio::isPlaying(playback));
    sleepMs(100);
    Audio::pump();
    EXPECT_EQ(recorder.ends.size(), 1u);
}

TEST_F(AudioTest, PlaysBeyondTheChannelsAreSilentWithOneLine) {
    const auto sample = engine::Sample::load(tone("long", 2000));
    std::vector<Playback> plays;
    // Takes all the mixing channels with two-second plays, long enough that none comes free while
    // the test runs. Volume 0 keeps them inaudible.
    for (int i = 0; i < Audio::kMixChannels; ++i) plays.push_back(Audio::play(sample.get(), 0.0f, 0, nullptr));
    Recorder recorder;
    enginetest::LogCapture logCapture;
    const Playback extra = Audio::play(sample.get(), 0.0f, 0, &recorder);
    // A second play over the limit, there only to show that the message is not logged again.
    Audio::play(sample.get(), 0.0f, 0, nullptr);
    const std::string err = logCapture.take();
    EXPECT_NE(err.find("busy"), std::string::npos);
    // The first and last occurrence are at the same place only if the word appears once.
    EXPECT_EQ(err.find("busy"), err.rfind("busy"));
    ASSERT_TRUE(extra.valid());
    Audio::pump();
    // The extra play ends at the first pump, not after 2000 ms: it is treated like a play without
    // a sample.
    ASSERT_EQ(recorder.ends.size(), 1u);
    EXPECT_EQ(recorder.ends[0].playback, extra);
}

TEST_F(AudioTest, WithoutADeviceEverySoundIsSilentAfterOneLine) {
    // The device has to be closed first, or open would have no reason to try the driver chosen
    // below.
    Audio::close();
    // SDL knows no driver of this name, so opening fails on any machine. The override priority
    // makes the hint win over a driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "aucunPilote", SDL_HINT_OVERRIDE);
    enginetest::LogCapture logCapture;
    EXPECT_FALSE(Audio::open());
    EXPECT_FALSE(Audio::open());
    const auto sample = engine::Sample::load(tone("court", 40));
    Recorder recorder;
    const Playback playback = Audio::play(sample.get(), 1.0f, 0, &recorder);
    const std::string err = logCapture.take();
    // Reset before the checks, since a failed ASSERT returns at once and would leave later tests
    // without a device.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    EXPECT_FALSE(sample);
    EXPECT_NE(err.find("no sound device"), std::string::npos);
    // Two failed opens, a load and a play share this one line: the lack of a device is reported
    // once, not at each sound.
    EXPECT_EQ(err.find("Audio:"), err.rfind("Audio:"));
    ASSERT_TRUE(playback.valid());
    Audio::pump();
    EXPECT_EQ(recorder.finals(), 1);
}

}  // namespace

namespace {

// Sets the frame clock for one test and puts it back.
struct OnTheFrameClock {
    // The switch is static and outlives the test object, so it is undone in a destructor, which
    // also runs when an ASSERT leaves the test early.
    OnTheFrameClock() { Audio::useFrameClock(true); }
    ~OnTheFrameClock() { Audio::useFrameClock(false); }
};

TEST_F(AudioTest, OnTheFrameClockAPlayLastsItsLengthInPumpedSecondsWhateverTheWallClock) {
    const auto sample = engine::Sample::load(tone("trois", 300));
    ASSERT_TRUE(sample);
    // Switched on before the plays start, so that both are timed by the pumped seconds from their
    // beginning.
    const OnTheFrameClock frameClock;
    Recorder once, looping;
    const Playback play = Audio::play(sample.get(), 1.0f, 0, &once);
    // One repeat makes two passes of 300 ms, 600 ms in all.
    const Playback loop = Audio::play(sample.get(), 1.0f, 1, &looping);
    ASSERT_TRUE(play.valid() && loop.valid());
    // Real time does not move it.
    sleepMs(400);
    // A pump without an argument adds no time on this clock; the position stays at exactly 0 after
    // 400 ms of real waiting.
    Audio::pump();
    EXPECT_TRUE(once.ends.empty());
    EXPECT_DOUBLE_EQ(Audio::positionMs(play), 0.0);

    for (int i = 0; i < 15; ++i) Audio::pump(0.01);  // 150 ms
    EXPECT_NEAR(Audio::positionMs(play), 150.0, 1.0);
    Audio::pause(play);
    // The paused play stays at 150 ms while the looping one goes from 150 to 1150 ms, past both
    // its pass at 300 and its last end at 600.
    Audio::pump(1.0);
    EXPECT_NEAR(Audio::positionMs(play), 150.0, 1.0);
    EXPECT_TRUE(once.ends.empty());
    Audio::resume(play);
    // 150 + 140 = 290 ms, just short of the 300 ms length; the next 20 ms bring it to 310 and end
    // it.
    Audio::pump(0.14);
    EXPECT_TRUE(once.ends.empty());
    Audio::pump(0.02);
    ASSERT_EQ(once.ends.size(), 1u);
    EXPECT_TRUE(once.ends[0].over);
    EXPECT_FALSE(Audio::isPlaying(play));

    // The other play went on through the pause: its pass, then its last end, in one pump.
    ASSERT_EQ(looping.ends.size(), 2u);
    EXPECT_FALSE(looping.ends[0].over);
    EXPECT_TRUE(looping.ends[1].over);
    EXPECT_EQ(Audio::playsUnderWay(), 0);
}

}  // namespace
