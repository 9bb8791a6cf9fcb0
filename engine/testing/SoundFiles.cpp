/*
 * Gives audio tests a dummy device, a folder of their own and sounds decoded to floats. The
 * conversion follows the format the open mixer reports, so the device has to be open first; the
 * fixture sees to that before each test and closes it afterwards.
 */
#include "SoundFiles.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "engine/platform/Sound.hpp"

namespace enginetest {

std::vector<float> decodedSamples(const std::filesystem::path& path) {
    const auto sample = engine::Sample::load(path.string());
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // Mix_QuerySpec returns 0 while no device is open, which gives an empty result just like an
    // unreadable file.
    if (!sample || !sample->chunk() || Mix_QuerySpec(&frequency, &format, &channels) == 0) return {};
    const Mix_Chunk& chunk = *sample->chunk();
    std::vector<float> samples;
    if (format == AUDIO_S16SYS) {
        // alen counts bytes, so 8 bytes are 4 samples. A mixer format other than the two handled
        // here gives an empty result.
        samples.resize(chunk.alen / sizeof(Sint16));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            Sint16 v;
            std::memcpy(&v, chunk.abuf + i * sizeof v, sizeof v);
            // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
            samples[i] = static_cast<float>(v) / 32768.0f;
        }
    } else if (format == AUDIO_F32SYS) {
        samples.resize(chunk.alen / sizeof(float));
        std::memcpy(samples.data(), chunk.abuf, samples.size() * sizeof(float));
    }
    return samples;
}

void AudioFixture::SetUp() {
    // Set before the device is opened, since SDL chooses its driver then; a device left open is
    // closed first.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    engine::Audio::close();
    ASSERT_TRUE(engine::Audio::open());
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() / (std::string("engine-audio-") + test->test_suite_name() + "." +
                                                        test->name() + "." + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
}

void AudioFixture::TearDown() {
    engine::Audio::close();
    std::error_code ignored;
    // With an error code the removal does not throw, so a leftover file cannot fail a test.
    std::filesystem::remove_all(folder_, ignored);
}

}  // namespace enginetest
