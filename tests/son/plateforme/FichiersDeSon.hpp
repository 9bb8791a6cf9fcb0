#pragma once

#include <filesystem>
#include <string>

#include "SoundFiles.hpp"

// The engine's sound fixtures, under the names of the game's tests.

// A mono 16-bit WAV of a quiet tone lasting `ms`.
inline void ecrisUnSon(const std::filesystem::path& chemin, int ms) { enginetest::writeTone(chemin, ms); }

// Frames run until the condition holds or the time runs out (the dummy device plays in real time).
template <class Condition>
bool jusquA(Condition condition, int delaiMs = 3000) {
    return enginetest::pumpUntil(condition, delaiMs);
}

inline void attends(int ms) { enginetest::sleepMs(ms); }

// The dummy sound device, no play left over, and a scratch folder for sound files.
class AvecPeripheriqueDeSon : public enginetest::AudioFixture {
protected:
    std::string fichier(const std::string& nom, int ms) { return tone(nom, ms); }
    const std::filesystem::path& dossier_ = folder_;
};
