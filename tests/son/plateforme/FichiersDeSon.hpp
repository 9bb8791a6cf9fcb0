#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/Audio.hpp"

// A mono 16-bit WAV of a quiet tone lasting `ms`.
inline void ecrisUnSon(const std::filesystem::path& chemin, int ms) {
    const std::uint32_t trames = static_cast<std::uint32_t>(44100LL * ms / 1000);
    std::ofstream sortie(chemin, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { sortie.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { sortie.write(reinterpret_cast<const char*>(&v), 2); };
    sortie.write("RIFF", 4);
    u32(36 + trames * 2);
    sortie.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(44100);
    u32(44100 * 2);
    u16(2);
    u16(16);
    sortie.write("data", 4);
    u32(trames * 2);
    for (std::uint32_t i = 0; i < trames; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(2000 * std::sin(i * 2 * M_PI * 523.25 / 44100))));
}

// Frames run until the condition holds or the time runs out (the dummy device plays in real time).
template <class Condition>
bool jusquA(Condition condition, int delaiMs = 3000) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(delaiMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > fin) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        engine::Audio::pump();
    }
    return true;
}

inline void attends(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// The dummy sound device, no play left over, and a scratch folder for sound files.
class AvecPeripheriqueDeSon : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        engine::Audio::close();
        ASSERT_TRUE(engine::Audio::open());
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dossier_ = std::filesystem::temp_directory_path() /
                   (std::string("son-") + test->test_suite_name() + "." + test->name());
        std::filesystem::create_directories(dossier_);
    }
    void TearDown() override {
        engine::Audio::close();
        std::error_code ignore;
        std::filesystem::remove_all(dossier_, ignore);
    }
    std::string fichier(const std::string& nom, int ms) {
        const auto chemin = dossier_ / (nom + ".wav");
        if (!std::filesystem::exists(chemin)) ecrisUnSon(chemin, ms);
        return chemin.string();
    }
    std::filesystem::path dossier_;
};
