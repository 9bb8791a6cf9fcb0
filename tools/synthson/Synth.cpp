/*
 * Turns a text score into mono samples and writes them as a WAV file. The parser fills one Score
 * line by line, calling itself for included files, and stops at the first error with a ScoreError
 * that names file and line. An instrument has to be defined above the notes that use it, but tempo
 * and instrument settings are only applied in render, so their final values hold for the whole
 * piece. render adds each note into one buffer of doubles, then scales it either under a peak or
 * to a loudness through the limiter.
 */
#include "Synth.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <deque>
#include <fstream>
#include <limits>
#include <numbers>
#include <sstream>

namespace synthson {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Splits at any whitespace, which also removes the carriage return that a file with Windows line
// ends leaves here, as scores are read in binary mode.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// A comment starts with a '#' that begins a word: the one in "F#3" is a sharp.
std::string withoutComment(const std::string& line) {
    // In "note 0 bass F#3 1 # low" the first '#' follows a letter and stays; the second follows a
    // space and cuts the line.
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))))
            return line.substr(0, i);
    return line;
}

// Accepts the text only if all of it is one finite number: std::stod alone would read "12x" as 12
// and would accept "inf". value may have been changed even when the result is false.
bool number(const std::string& text, double& value) {
    if (text.empty()) return false;
    std::size_t used = 0;
    try {
        value = std::stod(text, &used);
    } catch (...) {
        return false;
    }
    return used == text.size() && std::isfinite(value);
}

// The state of one parse, shared by a file and the files it includes. The score is common to them
// all, whereas transpose (semitones) and shift (beats) belong to the file being read and are put
// back after an include.
struct Parser {
    Score& score;
    double transpose = 0;
    double shift = 0;
    int depth = 0;

    [[noreturn]] void fail(const std::filesystem::path& file, int line, const std::string& why) const {
        throw ScoreError(file.string() + ":" + std::to_string(line) + ": " + why);
    }

    double numberOr(const std::filesystem::path& file, int line, const std::string& text, const char* what) const {
        double v = 0;
        if (!number(text, v)) fail(file, line, std::string("not a number for ") + what + ": \"" + text + "\"");
        return v;
    }

    // pitch answers NaN for text it cannot read; that ends here, so notes always carry a finite
    // frequency above 0, by which renderNote divides.
    double pitchOf(const std::filesystem::path& file, int line, const std::string& text) const {
        const double f = pitch(text, transpose);
        if (!std::isfinite(f) || f <= 0) fail(file, line, "not a pitch: \"" + text + "\"");
        return f;
    }

    // parseNote and parseSeq call this only for its check that the name exists; renderNote then
    // relies on finding it.
    const Instrument& instrument(const std::filesystem::path& file, int line, const std::string& name) const {
        const auto it = score.instruments.find(name);
        if (it == score.instruments.end()) fail(file, line, "no instrument \"" + name + "\" defined above");
        return it->second;
    }

    void parseInstrument(const std::filesystem::path& file, int line, const std::vector<std::string>& w) {
        if (w.size() < 3) fail(file, line, "instrument NAME WAVE [key=value...]");
        static const std::map<std::string, Wave> waves = {
            {"sine", Wave::Sine},   {"square", Wave::Square}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
            {"noise", Wave::Noise}, {"pluck", Wave::Pluck},   {"drum", Wave::Drum}};
        const auto wave = waves.find(w[2]);
        if (wave == waves.end()) fail(file, line, "unknown wave \"" + w[2] + "\"");
        Instrument in;
        in.wave = wave->second;
        // Maps each setting to the member it fills, so a new numeric setting needs only an entry
        // here.
        const std::map<std::string, double Instrument::*> keys = {
            {"attack", &Instrument::attack},       {"decay", &Instrument::decay},
            {"sustain", &Instrument::sustain},     {"release", &Instrument::release},
            {"volume", &Instrument::volume},       {"cutoff", &Instrument::cutoff},
            {"cutoffEnd", &Instrument::cutoffEnd}, {"resonance", &Instrument::resonance},
            {"vibrato", &Instrument::vibrato},     {"depth", &Instrument::depth},
            {"noise", &Instrument::noise},         {"octave", &Instrument::octave}};
        for (std::size_t i = 3; i < w.size(); ++i) {
            const auto eq = w[i].find('=');
            // Without an '=' eq is npos and the whole word is looked up; the next line then
            // refuses it even if it is a known key, before eq + 1 is used.
            const auto key = keys.find(w[i].substr(0, eq));
            if (eq == std::string::npos || key == keys.end()) fail(file, line, "unknown setting \"" + w[i] + "\"");
            const double v = numberOr(file, line, w[i].substr(eq + 1), key->first.c_str());
            if (v < 0) fail(file, line, key->first + " must not be negative");
            in.*(key->second) = v;
        }
        // Leaves the filter in renderNote a damping of at least 2 * (1 - 0.95) = 0.1; at 1 there
        // would be none.
        in.resonance = std::min(in.resonance, 0.95);
        // Defining a name again replaces it. Notes hold only the name, so the new settings also
        // apply to the notes already read.
        score.instruments[w[1]] = in;
    }

    void parseNote(const std::filesystem::path& file, int line, const std::vector<std::string>& w) {
        if (w.size() < 5) fail(file, line, "note START INSTRUMENT PITCH LENGTH [VOLUME] [glide=PITCH]");
        Note n;
        n.line = line;
        // The shift is added before the check for a negative start, so a note may be written with
        // a negative start if the shift makes up for it.
        n.start = numberOr(file, line, w[1], "start") + shift;
        n.instrument = w[2];
        instrument(file, line, n.instrument);
        n.frequency = pitchOf(file, line, w[3]);
        n.length = numberOr(file, line, w[4], "length");
        // The optional words come in either order; what does not begin with "glide=" has to be a
        // volume.
        for (std::size_t i = 5; i < w.size(); ++i) {
            if (w[i].rfind("glide=", 0) == 0)
                n.glideTo = pitchOf(file, line, w[i].substr(6));
            else
                n.volume = numberOr(file, line, w[i], "volume");
        }
        if (n.start < 0 || n.length <= 0) fail(file, line, "a note starts at 0 or later and lasts more than 0");
        score.notes.push_back(n);
    }

    void parseSeq(const std::filesystem::path& file, int line, const std::vector<std::string>& w) {
        const auto colon = std::find(w.begin(), w.end(), ":");
        // Counts the words before the colon, which must stand alone between spaces. "seq 0 0.5
        // bass : C3" gives 4, and a volume makes it 5.
        const auto head = static_cast<std::size_t>(colon - w.begin());
        if (colon == w.end() || head < 4 || head > 5)
            fail(file, line, "seq START STEP INSTRUMENT [VOLUME] : TOKENS...");
        const double start = numberOr(file, line, w[1], "start") + shift;
        const double step = numberOr(file, line, w[2], "step");
        if (start < 0 || step <= 0) fail(file, line, "a sequence starts at 0 or later with a step above 0");
        instrument(file, line, w[3]);
        const double volume = head == 5 ? numberOr(file, line, w[4], "volume") : 1.0;
        // Indices rather than pointers, because push_back may move the notes.
        std::vector<std::size_t> last;  // the notes of the last step, which '-' holds
        double at = start;
        // Each token takes one step, whatever it is. From 0 with a step of 0.5, "C3 - . E3+G3"
        // gives C3 at 0 lasting 1 beat, a rest at 1, and E3 with G3 at 1.5.
        for (auto it = colon + 1; it != w.end(); ++it, at += step) {
            if (*it == "-") {
                for (std::size_t i : last) score.notes[i].length += step;
                continue;
            }
            // Cleared before the rest is tested, so a '-' after a '.' holds nothing and only lets
            // another step pass.
            last.clear();
            if (*it == ".") continue;
            std::istringstream chord(*it);
            for (std::string p; std::getline(chord, p, '+');) {
                Note n;
                n.line = line;
                n.start = at;
                n.length = step;
                n.instrument = w[3];
                n.volume = volume;
                n.frequency = pitchOf(file, line, p);
                // Taken before the push, when the size is the index the new note will get.
                last.push_back(score.notes.size());
                score.notes.push_back(n);
            }
        }
    }

    // Transposes and shifts of a file add to those of the line that included it.
    void parse(const std::string& text, const std::filesystem::path& file, double baseTranspose = 0,
               double baseShift = 0) {
        // Starts the file from its includer's values. Both fields are overwritten, so the include
        // branch has to save its own before calling this.
        transpose = baseTranspose;
        shift = baseShift;
        // The first file counts as depth 1, so eight files can be open within one another. This is
        // what stops a file that includes itself.
        if (++depth > 8) fail(file, 0, "includes go too deep (a file including itself?)");
        std::istringstream in(text);
        int line = 0;
        for (std::string raw; std::getline(in, raw);) {
            ++line;
            const auto w = words(withoutComment(raw));
            if (w.empty()) continue;
            const std::string& k = w[0];
            auto one = [&](const char* what) {
                if (w.size() != 2) fail(file, line, k + " takes one value");
                return numberOr(file, line, w[1], what);
            };
            if (k == "tempo") {
                score.tempo = one("tempo");
                if (score.tempo <= 0) fail(file, line, "the tempo must be above 0");
            } else if (k == "length") {
                score.length = one("length");
                if (score.length <= 0) fail(file, line, "the length must be above 0");
            } else if (k == "loop") {
                score.loop = true;
            } else if (k == "gain") {
                score.gain = one("gain");
            } else if (k == "loudness") {
                score.loudness = one("loudness");
                if (*score.loudness >= 0) fail(file, line, "the loudness is in dB below full scale, under 0");
            } else if (k == "transpose") {
                // Added to the base and not to the current value: a second transpose line in a
                // file replaces the first. shift works the same way.
                transpose = baseTranspose + one("transpose");
            } else if (k == "shift") {
                shift = baseShift + one("shift");
            } else if (k == "instrument") {
                parseInstrument(file, line, w);
            } else if (k == "note") {
                parseNote(file, line, w);
            } else if (k == "seq") {
                parseSeq(file, line, w);
            } else if (k == "include") {
                if (w.size() != 2 && w.size() != 4) fail(file, line, "include FILE [TIMES EVERY]");
                const double times = w.size() == 4 ? numberOr(file, line, w[2], "times") : 1;
                const double every = w.size() == 4 ? numberOr(file, line, w[3], "every") : 0;
                if (times < 1 || times != std::floor(times) || every < 0)
                    fail(file, line, "include FILE TIMES EVERY: a whole number of times, every 0 beats or more");
                // The path is taken relative to the folder of the including file, not the working
                // directory.
                const auto other = file.parent_path() / w[1];
                std::ifstream f(other, std::ios::binary);
                if (!f) fail(file, line, "cannot read \"" + other.string() + "\"");
                std::ostringstream all;
                all << f.rdbuf();
                // Added once for this line, however many times the text is repeated.
                score.files.push_back(other);
                // What the included file sets for its own lines stays there.
                const double t = transpose;
                const double s = shift;
                // Parses the same text again for each repeat, moved by every beats: "include
                // bar.txt 4 8" under a shift of 2 places the copies at 2, 10, 18 and 26.
                // Instruments, tempo and other score settings made inside remain in force
                // afterwards.
                for (int i = 0; i < static_cast<int>(times); ++i) parse(all.str(), other, t, s + i * every);
                transpose = t;
                shift = s;
            } else {
                fail(file, line, "unknown command \"" + k + "\"");
            }
        }
        --depth;
    }
};

// A small fixed-seed generator: the same score always gives the same file.
struct Random {
    std::uint32_t state;
    double next() {
        state = state * 1664525u + 1013904223u;
        // Uses the upper 24 bits, as the low bits of such a generator repeat after short cycles.
        // The result lies from -1 up to, but not including, 1.
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    }
};

// Rounds the corners of a jump in the wave, which would otherwise alias.
double polyBlep(double t, double dt) {
    // t is the phase within a cycle and dt the phase step of one sample, so only the samples next
    // to the jump are changed. At t = 0 it returns -1, which brings a square's 1 down to 0, the
    // middle of its jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// phase must lie in 0..1. Only the sine, triangle and noise reach full scale; the square and saw
// are brought down to 0.7.
double oscillator(Wave wave, double phase, double dt, Random& random) {
    switch (wave) {
        case Wave::Sine:
        case Wave::Drum: return std::sin(kTwoPi * phase);
        case Wave::Square: {
            double v = phase < 0.5 ? 1.0 : -1.0;
            // The square jumps up at phase 0 and down at 0.5, hence two corrections of opposite
            // sign, the second looked up half a cycle away.
            v += polyBlep(phase, dt);
            v -= polyBlep(std::fmod(phase + 0.5, 1.0), dt);
            return v * 0.7;
        }
        case Wave::Triangle: return 4.0 * std::abs(phase - 0.5) - 1.0;
        case Wave::Saw: return (2.0 * phase - 1.0 - polyBlep(phase, dt)) * 0.7;
        case Wave::Noise:
        case Wave::Pluck: return random.next();
    }
    return 0.0;
}

double envelope(const Instrument& in, double t, double gate) {
    // The level while the note is held: a straight attack to 1, then an exponential fall towards
    // sustain. After the decay time e^-5, under 1%, of the distance is left. With decay 0 it goes
    // straight to sustain.
    auto held = [&](double u) {
        if (u < in.attack) return in.attack > 0 ? u / in.attack : 1.0;
        const double d = in.decay > 0 ? std::exp(-(u - in.attack) * 5.0 / in.decay) : 0.0;
        return in.sustain + (1.0 - in.sustain) * d;
    };
    if (t < gate) return held(t);
    if (in.release <= 0) return 0.0;
    // The release starts from the level reached at the gate, even if the attack was not over, so
    // there is no step there. It falls in a straight line to 0.
    return held(gate) * std::max(0.0, 1.0 - (t - gate) / in.release);
}

// Adds one note to out without clearing it, so notes can be rendered in any order and overlap.
// Times in the score are in beats and become seconds here: at tempo 120 a beat lasts 0.5 s.
void renderNote(const Score& score, const Note& note, std::size_t index, std::vector<double>& out) {
    const Instrument& in = score.instruments.at(note.instrument);
    const double beat = 60.0 / score.tempo;
    const double gate = note.length * beat;
    const double total = gate + in.release;
    const auto count = static_cast<std::size_t>(std::ceil(total * kRate));
    const auto begin = static_cast<std::size_t>(std::llround(note.start * beat * kRate));
    // Seeded from the note's position in the score, so two noise notes differ from each other yet
    // come out the same on every run.
    Random random{static_cast<std::uint32_t>(index * 2654435761u + 12345u)};

    // Plucked strings: a delay line of one period, seeded with noise and smoothed at each pass.
    std::vector<double> string;
    std::size_t at = 0;
    if (in.wave == Wave::Pluck) {
        // The period is rounded to whole samples, so high plucked notes are tuned more coarsely.
        // Two samples are the least that the averaging with a neighbour needs.
        string.resize(std::max<std::size_t>(2, static_cast<std::size_t>(std::lround(kRate / note.frequency))));
        for (double& s : string) s = random.next();
    }
    double phase = 0;
    double phase2 = 0;
    double low = 0;
    double band = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Progress from 0 to 1 over the held part; glide and filter sweep then stay at their end
        // through the release.
        const double along = std::min(1.0, t / gate);
        double f = note.frequency;
        // Moves by equal ratios, which sounds even: half way from 220 to 440 Hz it is at 311, not
        // 330.
        if (note.glideTo > 0) f *= std::pow(note.glideTo / note.frequency, along);
        // vibrato is in cycles per second and depth in semitones either way.
        if (in.vibrato > 0) f *= std::pow(2.0, in.depth * std::sin(kTwoPi * in.vibrato * t) / 12.0);
        // A drum starts at 3.5 times its pitch and drops quickly: after 0.1 s it is about 7.5%
        // above it.
        if (in.wave == Wave::Drum) f *= 1.0 + 2.5 * std::exp(-t * 35.0);
        const double dt = f / kRate;
        double v;
        // The string's length fixes its pitch, so glide, vibrato and octave have no effect on this
        // wave.
        if (in.wave == Wave::Pluck) {
            const std::size_t next = (at + 1) % string.size();
            v = string[at];
            // Averaging neighbours dulls the high partials at each pass and the factor 0.998 makes
            // the rest die away, much as a real string does.
            string[at] = 0.5 * (string[at] + string[next]) * 0.998;
            at = next;
        } else {
            v = oscillator(in.wave, phase, dt, random);
            // A second voice at twice the frequency, with a phase of its own.
            if (in.octave > 0) v += in.octave * oscillator(in.wave, phase2, 2 * dt, random);
        }
        if (in.noise > 0) v = (1.0 - in.noise) * v + in.noise * random.next();
        if (in.cutoff > 0) {
            const double end = in.cutoffEnd > 0 ? in.cutoffEnd : in.cutoff;
            // The cutoff also moves by ratios: from 4000 to 1000 it passes 2000 half way. The cap
            // keeps k at 2 * sin(pi / 6) = 1 or less.
            const double fc = std::min(in.cutoff * std::pow(end / in.cutoff, along), kRate / 6.0);
            const double k = 2.0 * std::sin(std::numbers::pi * fc / kRate);
            const double damping = 2.0 * (1.0 - in.resonance);
            // low and band carry the filter's state from sample to sample, so the order of these
            // updates is part of the filter: high needs the new low and the old band.
            low += k * band;
            const double high = v - low - damping * band;
            band += k * high;
            v = low;
        }
        phase = std::fmod(phase + dt, 1.0);
        phase2 = std::fmod(phase2 + 2 * dt, 1.0);
        const double sample = v * envelope(in, t, gate) * in.volume * note.volume;
        const std::size_t j = begin + i;
        // Past the end, a looping score folds the sound back onto its beginning, so that tails
        // carry on across the seam; otherwise the tail is cut.
        if (j < out.size())
            out[j] += sample;
        else if (score.loop && !out.empty())
            out[j % out.size()] += sample;
    }
}

double rmsOf(const std::vector<double>& samples) {
    double sum = 0;
    for (double s : samples) sum += s * s;
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// out[i] = the minimum of in[i - reach .. i + reach], for i from reach to in.size() - reach.
std::vector<double> slidingMinimum(const std::vector<double>& in, std::size_t reach) {
    std::vector<double> out(in.size(), 1.0);
    std::deque<std::size_t> candidates;  // indices of increasing values
    for (std::size_t j = 0; j < in.size(); ++j) {
        while (!candidates.empty() && in[candidates.back()] >= in[j]) candidates.pop_back();
        candidates.push_back(j);
        if (j < 2 * reach) continue;
        // The window around i is complete only once i + reach has been read, so results lag by
        // reach. The ends, which never get a full window, keep 1.0.
        const std::size_t i = j - reach;
        while (candidates.front() < i - reach) candidates.pop_front();
        out[i] = in[candidates.front()];
    }
    return out;
}

// out[i] = the mean of in[i - reach .. i + reach], for i from reach to in.size() - reach.
std::vector<double> slidingMean(const std::vector<double>& in, std::size_t reach) {
    std::vector<double> out(in.size(), 1.0);
    double sum = 0;
    const double width = static_cast<double>(2 * reach + 1);
    for (std::size_t j = 0; j < in.size(); ++j) {
        sum += in[j];
        // Drops the sample that has just left the window, so the cost does not grow with reach.
        if (j > 2 * reach) sum -= in[j - 2 * reach - 1];
        if (j >= 2 * reach) out[j - reach] = sum / width;
    }
    return out;
}

// The gain, sample by sample, that holds |x| under the ceiling. Each sample needs at most
// ceiling / |x|; the minimum of that over 5 ms either side, averaged over the same 5 ms, still
// meets every sample's need and ramps down before a peak instead of biting at it; the gain then
// comes back up over about 80 ms, so that it does not pump. A looping file wraps: its start is
// limited as what comes after its end.
std::vector<double> limiterGain(const std::vector<double>& x, double ceiling, bool loop) {
    const std::size_t n = x.size();
    const std::size_t reach = kRate / 200;
    // The minimum and the mean each look reach further out, hence twice reach on both sides.
    // Without a loop the padding stays at 1, meaning no cut.
    std::vector<double> need(n + 4 * reach, 1.0);  // 2 * reach either side of the samples
    for (std::size_t k = 0; k < need.size(); ++k) {
        const long long i = static_cast<long long>(k) - static_cast<long long>(2 * reach);
        const long long ln = static_cast<long long>(n);
        if (!loop && (i < 0 || i >= ln)) continue;
        // The double remainder also brings negative indices into 0..n-1. It divides by the length,
        // so a looping x must not be empty; bringToLoudness ensures that by returning early on an
        // empty mix.
        const double a = std::abs(x[static_cast<std::size_t>(((i % ln) + ln) % ln)]);
        if (a > ceiling) need[k] = ceiling / a;
    }
    const std::vector<double> smooth = slidingMean(slidingMinimum(need, reach), reach);
    const double rise = 1.0 - std::exp(-1.0 / (0.08 * kRate));
    std::vector<double> gain(n);
    double g = 1.0;
    // For a loop the second pass starts with the gain the first one ended on, so the limiter does
    // not jump where the end meets the start.
    for (int pass = 0; pass < (loop ? 2 : 1); ++pass)
        for (std::size_t i = 0; i < n; ++i) {
            // Follows a cut at once and recovers slowly: g never exceeds smooth, which is what
            // keeps the ceiling.
            g = std::min(smooth[i + 2 * reach], g + (1.0 - g) * rise);
            gain[i] = g;
        }
    return gain;
}

// Scales the mix to the score's loudness under the ceiling; limiting lowers the level a little,
// so the gain is found again until the level is right. Returns the deepest cut of the limiter.
double bringToLoudness(std::vector<double>& mix, double loudness, bool loop) {
    const double target = std::pow(10.0, loudness / 20.0);
    const double level = rmsOf(mix);
    // A silent or empty mix has no level to scale from, so it is left as it is.
    if (level <= 0) return 1.0;
    double gain = target / level;
    std::vector<double> out(mix.size());
    double deepest = 1.0;
    // Each round starts again from the untouched mix, so limiting is never applied on top of
    // limiting. It stops within 0.01 dB of the target, or after eight rounds if the ceiling keeps
    // the target out of reach.
    for (int round = 0; round < 8; ++round) {
        for (std::size_t i = 0; i < mix.size(); ++i) out[i] = mix[i] * gain;
        const std::vector<double> limiter = limiterGain(out, kCeiling, loop);
        deepest = 1.0;
        for (std::size_t i = 0; i < mix.size(); ++i) {
            out[i] *= limiter[i];
            deepest = std::min(deepest, limiter[i]);
        }
        const double reached = rmsOf(out);
        if (std::abs(20.0 * std::log10(reached / target)) < 0.01) break;
        gain *= target / reached;
    }
    mix = std::move(out);
    return deepest;
}

}  // namespace

// Reads either a frequency in Hz or a note name with an optional # or b and an octave. The
// transposition, in semitones, applies to both. NaN marks anything else, a frequency of 0 or less
// included.
double pitch(const std::string& text, double transpose) {
    double hz = 0;
    if (number(text, hz))
        return hz > 0 ? hz * std::pow(2.0, transpose / 12.0) : std::numeric_limits<double>::quiet_NaN();
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') return std::numeric_limits<double>::quiet_NaN();
    int semitone = steps[text[0] - 'A'];
    std::size_t i = 1;
    if (text[i] == '#') {
        ++semitone;
        ++i;
    } else if (text[i] == 'b') {
        --semitone;
        ++i;
    }
    double octave = 0;
    if (i >= text.size() || !number(text.substr(i), octave) || octave != std::floor(octave))
        return std::numeric_limits<double>::quiet_NaN();
    // Octaves start at C, and A4 is 69, which is 440 Hz. F#3 gives 12 * 4 + 6 = 54, or about 185
    // Hz.
    const double midi = 12.0 * (octave + 1) + semitone + transpose;
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// name is not opened: it appears in error messages, heads the list of files and gives the folder
// for includes.
Score parseText(const std::string& text, const std::filesystem::path& name) {
    Score score;
    score.files.push_back(name);
    Parser parser{score};
    parser.parse(text, name);
    return score;
}

Score parseFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ScoreError(file.string() + ": cannot be read");
    std::ostringstream all;
    all << in.rdbuf();
    return parseText(all.str(), file);
}

std::vector<float> render(const Score& score, double* scaled) {
    const double beat = 60.0 / score.tempo;
    // A length set in the score decides the size, even if notes run past it; otherwise the buffer
    // lasts until the latest release has ended.
    double end = score.length > 0 ? score.length * beat : 0.0;
    if (score.length <= 0)
        for (const Note& n : score.notes)
            end = std::max(end, (n.start + n.length) * beat + score.instruments.at(n.instrument).release);
    std::vector<double> mix(static_cast<std::size_t>(std::ceil(end * kRate)), 0.0);
    for (std::size_t i = 0; i < score.notes.size(); ++i) renderNote(score, score.notes[i], i, mix);
    double peak = 0;
    for (double& s : mix) {
        s *= score.gain;
        peak = std::max(peak, std::abs(s));
    }
    // Only ever turns down: a peak of 1.96 gives 0.5, while a quiet mix keeps its level.
    double factor = peak > 0.98 ? 0.98 / peak : 1.0;
    if (score.loudness) {
        const double cut = bringToLoudness(mix, *score.loudness, score.loop);
        if (scaled) *scaled = cut;
        // bringToLoudness has already scaled the mix, and the peak measured above is out of date
        // by then.
        factor = 1.0;
    } else if (scaled) {
        *scaled = factor;
    }
    std::vector<float> out(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) out[i] = static_cast<float>(mix[i] * factor);
    return out;
}

double rmsDb(const std::vector<float>& samples) {
    double sum = 0;
    for (float s : samples) sum += double(s) * s;
    // Silence and an empty vector both end here, ahead of the logarithm and the division by the
    // size.
    if (sum <= 0) return -std::numeric_limits<double>::infinity();
    return 10.0 * std::log10(sum / static_cast<double>(samples.size()));
}

bool writeWav(const std::filesystem::path& file, const std::vector<float>& samples) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The size after the first 8 bytes: the 44-byte header less 8, plus the samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    // Bytes per second: one channel of 2 bytes a sample. It has to change along with the two
    // fields below if the format does.
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    // Clamped before the conversion, since a value beyond full scale would wrap round to the
    // opposite sign. 1.0 becomes 32767 and -1.0 becomes -32767.
    for (float s : samples)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));
    return static_cast<bool>(out);
}

}  // namespace synthson
