#pragma once

// A small synthesiser for the game's sounds: a score (text) in, mono 44100 Hz samples out.
//
// Score lines ('#' at the start of a word begins a comment; times and lengths are in beats, seconds at the default
// tempo 60):
//   tempo BPM
//   length BEATS            the file's length; without it, the end of the last sound
//   loop                    what rings past the end wraps to the start: the file loops without a seam
//   gain G                  overall volume
//   loudness DB             the whole file's RMS level, in dB below full scale (a negative number):
//                           the mix is scaled to it, and a limiter that sees each peak coming
//                           holds the peaks under kCeiling; so scores of one use sound as loud
//   transpose SEMITONES     for the pitches of the lines after it (and of included files, whose
//                           own transpose and shift add to those of the line including them)
//   include FILE [TIMES EVERY]  reads another score (relative to this one) as if it were written
//                           here; TIMES times over, each EVERY beats after the last
//   shift BEATS             added to the times of the lines after it
//   instrument NAME WAVE [key=value...]
//       WAVE: sine square triangle saw noise pluck drum
//       keys (seconds, Hz, 0..1): attack decay sustain release volume cutoff cutoffEnd resonance
//                                 vibrato (Hz) depth (semitones) noise (mix) octave (overtone mix)
//   note START INSTRUMENT PITCH LENGTH [VOLUME] [glide=PITCH]
//   seq START STEP INSTRUMENT [VOLUME] : TOKENS...
//       a token per step: a pitch, PITCH+PITCH for a chord, '-' holds the last sound a step more,
//       '.' is a rest
// PITCH: a note name (C4, F#3, Bb2; C4 is middle C) or a frequency in Hz.

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace synthson {

constexpr int kRate = 44100;
// The highest peak of a score with a loudness (-1 dB): room for the encoder's overshoot, so the
// decoded file never reaches full scale.
constexpr double kCeiling = 0.891;

enum class Wave { Sine, Square, Triangle, Saw, Noise, Pluck, Drum };

struct Instrument {
    Wave wave = Wave::Sine;
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.8;
    double release = 0.05;
    double volume = 1.0;
    double cutoff = 0.0;     // 0: no filter
    double cutoffEnd = 0.0;  // 0: as cutoff
    double resonance = 0.0;
    double vibrato = 0.0;
    double depth = 0.0;
    double noise = 0.0;
    double octave = 0.0;
};

struct Note {
    double start = 0;   // beats
    double length = 0;  // beats
    double frequency = 0;
    double glideTo = 0;  // Hz; 0: none
    double volume = 1;
    std::string instrument;
    int line = 0;
};

struct Score {
    double tempo = 60;
    double length = -1;  // beats; < 0: up to the last sound
    bool loop = false;
    double gain = 1;
    std::optional<double> loudness;  // dB RMS; none: the mix as it is, peaks scaled under 0.98
    std::map<std::string, Instrument> instruments;
    std::vector<Note> notes;
    // Every file read, the score's own first: what a rebuild depends on.
    std::vector<std::filesystem::path> files;
};

struct ScoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A note name or a frequency, moved by `transpose` semitones; NaN when it is neither.
double pitch(const std::string& text, double transpose = 0);

// Throws ScoreError "file:line: why" on the first bad line.
Score parseFile(const std::filesystem::path& file);
Score parseText(const std::string& text, const std::filesystem::path& name = "score");

// Samples in -1..1. Without a loudness, peaks above 0.98 are scaled down, with the factor reported
// in `scaled`; with one, `scaled` is the deepest cut of the limiter (1: none).
std::vector<float> render(const Score& score, double* scaled = nullptr);

// The RMS level of samples in dB below full scale; -infinity for silence.
double rmsDb(const std::vector<float>& samples);

bool writeWav(const std::filesystem::path& file, const std::vector<float>& samples);

}  // namespace synthson
