#include "engine/Sound.hpp"

#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/Log.hpp"

namespace engine {

std::shared_ptr<const Sample> Sample::load(const std::string& path) {
    std::error_code error;
    // Each sound object loads its file: a missing one is told once, not at every object.
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) {
        if (log::firstReport(path)) log::warningLine("Sound") << "no file \"" << path << "\"; the sound is silent";
        return nullptr;
    }
    // Decoding needs the device's format; without a device Audio has said so once already.
    if (!Audio::open()) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        if (log::firstReport(path))
            log::warningLine("Sound") << "could not read \"" << path << "\" (" << Mix_GetError()
                                      << "); the sound is silent";
        return nullptr;
    }
    return std::make_shared<const Sample>(chunk);
}

Sample::~Sample() { Mix_FreeChunk(chunk_); }

double Sample::durationMs() const {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!chunk_ || Mix_QuerySpec(&frequency, &format, &channels) == 0) return 0.0;
    const double bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond > 0 ? chunk_->alen * 1000.0 / bytesPerSecond : 0.0;
}

Sound::Sound(const std::string& path) : path_(path), sample_(Sample::load(path)) { plays_.reserve(4); }

Sound::~Sound() {
    for (const Playback& p : plays_) Audio::stop(p);
}

Playback Sound::play(float volume, int loops) {
    const Playback playback = Audio::play(sample_.get(), volume, loops, this);
    if (playback.valid()) plays_.push_back(playback);
    return playback;
}

void Sound::pause() {
    for (const Playback& p : plays_) Audio::pause(p);
}

void Sound::resume() {
    for (const Playback& p : plays_) Audio::resume(p);
}

void Sound::stop() {
    // Stopping reports nothing, so no listener can change the list meanwhile.
    for (const Playback& p : plays_) Audio::stop(p);
    plays_.clear();
}

void Sound::playbackEnded(Playback playback, bool over) {
    if (over) std::erase(plays_, playback);
    // Last: a listener may destroy this sound.
    onEnd.emit(playback, over);
}

}  // namespace engine
