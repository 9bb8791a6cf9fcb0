/*
 * Checks the synthesiser through its public functions alone, from text to samples. Scores written
 * inline go through parseText, and those that include others through parseFile; the resulting
 * Score is either inspected note by note or passed to render, whose samples are measured for size,
 * peaks, RMS level and continuity at the loop's seam. The tests share no state, and just the
 * include test touches the disk, in a directory it makes and removes itself.
 */
#include "Synth.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

namespace synthson {
namespace {

TEST(SynthTest, PitchesByNameOrFrequency) {
    struct Case {
        const char* text;
        double transpose;
        double hz;
    };
    // Twelve semitones double or halve a frequency, so A4 moved by 12 is 880 Hz and "440" moved by
    // -12 is 220. B3 moved by 1 must land on C4, across the octave number's change. In "C-1" the
    // minus belongs to the octave.
    const Case cases[] = {
        {"A4", 0, 440.0},  {"C4", 0, 261.626}, {"C5", 0, 523.251}, {"F#3", 0, 184.997}, {"Bb2", 0, 116.541},
        {"C-1", 0, 8.176}, {"330", 0, 330.0},  {"A4", 12, 880.0},  {"440", -12, 220.0}, {"B3", 1, 261.626},
    };
    for (const Case& c : cases) EXPECT_NEAR(pitch(c.text, c.transpose), c.hz, 0.01) << c.text;
    // NaN compares unequal even to itself, so isnan is the way to recognise a refusal.
    for (const char* bad : {"H4", "C", "c4", "C#", "C4.5", "Cx4", "-5", "0", ""})
        EXPECT_TRUE(std::isnan(pitch(bad))) << bad;
}

TEST(SynthTest, BadLinesNameTheirFileAndLine) {
    const char* bad[] = {
        "note 0 x C4 1",                     // no such instrument
        "instrument a sine\nnote 0 a H9 1",  // not a pitch
        "instrument a bell",                 // unknown wave
        "instrument a sine colour=3",        // unknown setting
        "tempo 0",
        "instrument a sine\nseq 0 0 a : C4",  // no step
        "instrument a sine\nseq 0 1 a C4",    // no colon
        "flute 1",
        "include absent.partition",
        "loudness 0",  // at or above full scale
    };
    for (const char* text : bad) {
        try {
            parseText(text, "x.partition");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const ScoreError& e) {
            const std::string line = std::string(text).find('\n') == std::string::npos ? ":1:" : ":2:";
            // rfind with position 0 can match only at the very start, so a result of 0 means the
            // message begins with the file and line.
            EXPECT_EQ(std::string(e.what()).rfind("x.partition" + line, 0), 0u) << e.what();
        }
    }
}

TEST(SynthTest, SequencesHoldRestAndStackChords) {
    // Token k falls at 1 + 0.5k beats: C4 at 1, held by '-' to a length of 1, a rest at 2, the
    // chord at 2.5, a rest at 3 and C5 at 3.5. The chord gives two notes with one start.
    const Score s = parseText("instrument a sine # a comment\nseq 1 0.5 a 0.3 : C4 - . E4+G4 . C5 #tail");
    ASSERT_EQ(s.notes.size(), 4u);
    EXPECT_DOUBLE_EQ(s.notes[0].start, 1.0);
    EXPECT_DOUBLE_EQ(s.notes[0].length, 1.0);
    EXPECT_DOUBLE_EQ(s.notes[1].start, 2.5);
    EXPECT_DOUBLE_EQ(s.notes[2].start, 2.5);
    EXPECT_NEAR(s.notes[2].frequency, 391.995, 0.01);
    // The '#' within F#3 is not at the start of a word, so it stays part of the pitch.
    EXPECT_NEAR(parseText("instrument a sine\nnote 0 a F#3 1 # sharp, then a comment").notes[0].frequency, 184.997,
                0.01);
    EXPECT_DOUBLE_EQ(s.notes[3].start, 3.5);
    EXPECT_DOUBLE_EQ(s.notes[3].volume, 0.3);
}

TEST(SynthTest, ALoopIsExactlyItsLengthAndWrapsWhatRingsPast) {
    // At tempo 120 a beat is half a second: the note runs from 1.75 s to 2 s, exactly the file's
    // end, so its whole release rings past it.
    const std::string body = "tempo 120\nlength 4\ninstrument a sine attack=0.001 release=0.5\nnote 3.5 a A4 0.5\n";
    const auto plain = render(parseText(body));
    const auto looped = render(parseText(body + "loop\n"));
    ASSERT_EQ(looped.size(), static_cast<std::size_t>(2 * kRate));  // 4 beats at 120
    ASSERT_EQ(plain.size(), looped.size());
    // The release after the end sounds at the start of the loop, and only there.
    double plainStart = 0;
    double loopStart = 0;
    for (int i = 0; i < kRate / 10; ++i) {
        plainStart = std::max(plainStart, double(std::abs(plain[i])));
        loopStart = std::max(loopStart, double(std::abs(looped[i])));
    }
    EXPECT_EQ(plainStart, 0.0);
    EXPECT_GT(loopStart, 0.05);
    // No jump where the end meets the start.
    EXPECT_LT(std::abs(looped.back() - looped.front()), 0.1);
}

TEST(SynthTest, IncludesKeepTheirOwnTransposeAndAreListed) {
    const auto dir = std::filesystem::temp_directory_path() / "synthson-include";
    std::filesystem::create_directories(dir);
    // Each temporary stream closes at the end of its statement, so both scores are on disk before
    // parseFile reads them.
    std::ofstream(dir / "theme.partition") << "instrument a sine\ntranspose 12\nnote 0 a A4 1\n";
    std::ofstream(dir / "piece.partition") << "transpose -12\nshift 1\ninclude theme.partition 3 4\nnote 1 a A4 1\n";
    const Score s = parseFile(dir / "piece.partition");
    ASSERT_EQ(s.notes.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(s.notes[i].frequency, 440.0, 0.01);
        // The shift of 1 plus 4 beats per repeat gives starts 1, 5 and 9; the transposes -12 and
        // 12 cancel, leaving A4 at 440 Hz.
        EXPECT_DOUBLE_EQ(s.notes[i].start, 1.0 + 4 * i);
    }
    // The included file's transpose must not outlast it: only -12 applies here. Notes keep reading
    // order, so this one comes last though it starts at beat 2.
    EXPECT_NEAR(s.notes[3].frequency, 220.0, 0.01);
    EXPECT_DOUBLE_EQ(s.notes[3].start, 2.0);
    // A file included three times is listed once.
    ASSERT_EQ(s.files.size(), 2u);
    EXPECT_EQ(s.files[1], dir / "theme.partition");
    std::filesystem::remove_all(dir);
}

TEST(SynthTest, RenderingIsRepeatableAndNeverClips) {
    const Score s = parseText("gain 5\ninstrument n noise decay=0.2 sustain=0\nnote 0 n A4 0.3\nnote 0 n A4 0.3\n");
    double scaled = 1;
    const auto a = render(s, &scaled);
    // Exact equality, noise included: two renders of one score must agree to the last bit.
    EXPECT_EQ(a, render(s));
    EXPECT_LT(scaled, 1.0);
    for (float v : a) ASSERT_LE(std::abs(v), 0.981f);
}

// Scores of one use come out at one level whatever their own balance: a quiet sustained tone is
// raised, a loud one lowered, and one whose rare peaks stand far above the rest is brought to the
// level too, its peaks held under the ceiling; a loop's peak at the seam is seen across it.
TEST(SynthTest, ALoudnessGivesEveryScoreThatLevelWithItsPeaksUnderTheCeiling) {
    struct Case {
        const char* name;
        const char* score;
    };
    const Case cases[] = {
        {"quiet tone", "gain 0.05\ninstrument a sine\nnote 0 a A4 2\n"},
        {"loud chord", "gain 3\ninstrument a saw\nnote 0 a A3 2\nnote 0 a E4 2\n"},
        {"clicks over a hum",
         "instrument hum sine volume=0.02\ninstrument click drum decay=0.02 sustain=0 release=0\n"
         "note 0 hum A2 4\nnote 1 click A5 0.05\nnote 3 click A5 0.05\n"},
        {"loop struck at its seam",
         "length 2\nloop\ninstrument hum sine volume=0.05\ninstrument hit drum decay=0.1 sustain=0 release=0.2\n"
         "note 0 hum A3 2\nnote 1.95 hit A4 0.2\n"},
    };
    for (const Case& c : cases) {
        for (double loudness : {-14.0, -20.0}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(loudness));
            const Score s = parseText(std::string("loudness ") + std::to_string(loudness) + "\n" + c.score);
            ASSERT_TRUE(s.loudness);
            const auto samples = render(s);
            EXPECT_NEAR(rmsDb(samples), loudness, 0.05);
            float peak = 0;
            for (float v : samples) peak = std::max(peak, std::abs(v));
            EXPECT_LE(peak, kCeiling + 1e-6);
            if (s.loop) {
                EXPECT_LT(std::abs(samples.back() - samples.front()), 0.1);
            }
        }
    }
    // Silence stays silence.
    EXPECT_EQ(rmsDb(render(parseText("loudness -20\nlength 1\n"))), -std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace synthson
