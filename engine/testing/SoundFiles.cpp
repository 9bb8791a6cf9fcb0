#include "SoundFiles.hpp"

#include <SDL.h>

namespace enginetest {

void AudioFixture::SetUp() {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    engine::Audio::close();
    ASSERT_TRUE(engine::Audio::open());
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              (std::string("engine-audio-") + test->test_suite_name() + "." + test->name());
    std::filesystem::create_directories(folder_);
}

void AudioFixture::TearDown() {
    engine::Audio::close();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

}  // namespace enginetest
