/*
 * Checks the sound object that sits above the audio layer: it loads one file, starts any number of
 * plays of it and passes their ends on through a single signal. As below, ends come only from a
 * pump. Pause, resume, stop and destruction act on all the plays of the sound at once.
 */
#include "engine/platform/Sound.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LogCapture.hpp"
#include "SoundFiles.hpp"

using engine::Audio;
using engine::Playback;
using engine::Sound;
using enginetest::pumpUntil;

namespace {

class SoundTest : public enginetest::AudioFixture {};

TEST_F(SoundTest, AMissingOrUnreadableFileGivesASilentSoundThatStillEnds) {
    // A file that exists but holds plain text, so that loading fails in the decoder and not for
    // lack of a file.
    const auto bad = folder_ / "pasDuSon.wav";
    { std::ofstream(bad) << "pas un fichier de son"; }
    for (const std::string& path : {(folder_ / "absent.mp3").string(), bad.string(), std::string()}) {
        SCOPED_TRACE(path);
        enginetest::LogCapture logCapture;
        Sound sound(path);
        const std::string err = logCapture.take();
        EXPECT_TRUE(sound.silent());
        // The message must quote the path it failed on; for the empty path this looks for a bare
        // pair of quotes.
        EXPECT_NE(err.find("\"" + path + "\""), std::string::npos);
        int ends = 0;
        (void)sound.onEnd.connect([&](Playback, bool over) { ends += over ? 1 : 0; });
        sound.play();
        // Even a silent play reports nothing from inside play; the end comes with the pump below.
        EXPECT_EQ(ends, 0);
        Audio::pump();
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(SoundTest, EachPlayIsReportedWithItsOwnHandle) {
    Sound sound(tone("court", 60));
    ASSERT_FALSE(sound.silent());
    EXPECT_NEAR(sound.durationMs(), 60, 1);
    std::vector<Playback> ended;
    (void)sound.onEnd.connect([&](Playback p, bool over) {
        if (over) ended.push_back(p);
    });
    const Playback first = sound.play();
    // The gap fixes the order of the two ends. It is shorter than the 60 ms tone, so both plays
    // are under way together.
    enginetest::sleepMs(20);
    const Playback second = sound.play();
    EXPECT_EQ(sound.plays().size(), 2u);
    ASSERT_TRUE(pumpUntil([&] { return ended.size() == 2; }));
    EXPECT_EQ(ended[0], first);
    EXPECT_EQ(ended[1], second);
    EXPECT_TRUE(sound.plays().empty());
}

TEST_F(SoundTest, PauseResumeAndStopActOnEveryPlay) {
    Sound sound(tone("long", 2000));
    const Playback a = sound.play();
    // An endless play beside a single one, since both must follow the calls on the sound.
    const Playback b = sound.play(0.5f, -1);
    sound.pause();
    EXPECT_TRUE(Audio::isPaused(a));
    EXPECT_TRUE(Audio::isPaused(b));
    sound.resume();
    EXPECT_FALSE(Audio::isPaused(a));
    EXPECT_FALSE(Audio::isPaused(b));
    int ends = 0;
    (void)sound.onEnd.connect([&](Playback, bool) { ++ends; });
    sound.stop();
    EXPECT_TRUE(sound.plays().empty());
    EXPECT_EQ(Audio::playsUnderWay(), 0);
    Audio::pump();
    EXPECT_EQ(ends, 0);
}

TEST_F(SoundTest, ASoundMayBeDestroyedFromItsOwnEnd) {
    auto sound = std::make_unique<Sound>(tone("court", 30));
    sound->play();
    // This play would never end by itself, so only the destruction of the sound can remove it.
    sound->play(1.0f, -1);
    bool heard = false;
    (void)sound->onEnd.connect([&](Playback, bool over) {
        // Passes of the looping play are reported here as well and must not trigger the
        // destruction.
        if (!over) return;
        // Set before the reset, because destroying the sound may also destroy its signal and this
        // very function with its captures.
        heard = true;
        sound.reset();
    });
    ASSERT_TRUE(pumpUntil([&] { return heard; }));
    // Its looping play went with it.
    EXPECT_EQ(Audio::playsUnderWay(), 0);
}

}  // namespace
