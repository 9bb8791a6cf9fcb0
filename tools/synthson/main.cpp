// synthson SCORE OUT.wav [--depfile FILE --target OUTPUT]
// Renders a score (see Synth.hpp) to a mono 16-bit WAV. With --depfile, writes the files the score
// read as a make-style dependency list of OUTPUT, so an edited included file rebuilds it.
#include <cmath>
#include <fstream>
#include <iostream>
#include <string>

#include "Synth.hpp"

namespace {
int usage() {
    std::cerr << "usage: synthson SCORE OUT.wav [--depfile FILE --target OUTPUT]\n";
    return 2;
}

std::string escaped(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#' || c == '$') out += '\\';
        out += c;
    }
    return out;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 7) return usage();
    const std::string score = argv[1];
    const std::string wav = argv[2];
    std::string depfile;
    std::string target;
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--depfile")
            depfile = argv[i + 1];
        else if (flag == "--target")
            target = argv[i + 1];
        else
            return usage();
    }
    if (argc == 7 && (depfile.empty() || target.empty())) return usage();
    try {
        const synthson::Score parsed = synthson::parseFile(score);
        double scaled = 1.0;
        const auto samples = synthson::render(parsed, &scaled);
        if (samples.empty()) {
            std::cerr << score << ": the score gives no sound\n";
            return 1;
        }
        if (!parsed.loudness && scaled < 0.9) std::cerr << score << ": too loud, scaled by " << scaled << "\n";
        // A few dB of limiting go unheard on a tune's attacks; more flattens it.
        if (parsed.loudness && scaled < 0.5)
            std::cerr << score << ": its loudness cuts the peaks by " << -20 * std::log10(scaled)
                      << " dB; balance the score\n";
        if (!synthson::writeWav(wav, samples)) {
            std::cerr << "synthson: cannot write \"" << wav << "\"\n";
            return 1;
        }
        if (!depfile.empty()) {
            std::ofstream dep(depfile);
            dep << escaped(target) << ":";
            for (const auto& f : parsed.files) dep << " " << escaped(std::filesystem::absolute(f).string());
            dep << "\n";
            if (!dep) {
                std::cerr << "synthson: cannot write \"" << depfile << "\"\n";
                return 1;
            }
        }
    } catch (const synthson::ScoreError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
