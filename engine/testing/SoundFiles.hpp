#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Audio.hpp"

namespace enginetest {

// A mono 16-bit WAV of a quiet 440 Hz tone lasting `ms`.
inline void writeTone(const std::filesystem::path& path, int ms) {
    const std::uint32_t frames = static_cast<std::uint32_t>(44100LL * ms / 1000);
    const std::uint32_t dataBytes = frames * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(44100);
    u32(44100 * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(3000 * std::sin(i * 2 * M_PI * 440 / 44100))));
}

// The samples of a sound file as the game decodes them (the mixer's format, every channel one
// after the other), in -1..1; empty when the file cannot be read. The device must be open.
std::vector<float> decodedSamples(const std::filesystem::path& path);

// Pumps until the condition holds or the time runs out (the dummy device plays in real time).
template <class Condition>
bool pumpUntil(Condition condition, int timeoutMs = 3000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        engine::Audio::pump();
    }
    return true;
}

inline void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Every test starts and ends with no play under way, on the dummy device.
class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::string tone(const std::string& name, int ms) {
        const auto path = folder_ / (name + ".wav");
        if (!std::filesystem::exists(path)) writeTone(path, ms);
        return path.string();
    }
    std::filesystem::path folder_;
};

}  // namespace enginetest
