#include "engine/platform/Sound.hpp"

#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <system_error>

#include "engine/Log.hpp"

namespace engine {

namespace {

struct Decoded {
    Mix_Chunk* chunk = nullptr;
    std::string error;
};

Decoded decode(const std::string& path) {
    Decoded decoded;
    decoded.chunk = Mix_LoadWAV(path.c_str());
    if (!decoded.chunk) decoded.error = Mix_GetError();
    return decoded;
}

// By path; taken by the first load of that path.
std::map<std::string, std::future<Decoded>>& prefetched() {
    static std::map<std::string, std::future<Decoded>> table;
    return table;
}

bool isFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::shared_ptr<const Sample> Sample::load(const std::string& path) {
    Decoded decoded;
    if (const auto it = prefetched().find(path); it != prefetched().end()) {
        decoded = it->second.get();
        prefetched().erase(it);
    } else {
        // Each sound object loads its file: a missing one is told once, not at every object.
        if (!isFile(path)) {
            if (log::firstReport(path)) log::warningLine("Sound") << "no file \"" << path << "\"; the sound is silent";
            return nullptr;
        }
        // Decoding needs the device's format; without a device Audio has said so once already.
        if (!Audio::open()) return nullptr;
        decoded = decode(path);
    }
    if (!decoded.chunk) {
        if (log::firstReport(path))
            log::warningLine("Sound") << "could not read \"" << path << "\" (" << decoded.error
                                      << "); the sound is silent";
        return nullptr;
    }
    return std::make_shared<const Sample>(decoded.chunk);
}

void Sample::prefetch(const std::string& path) {
    if (prefetched().contains(path) || !isFile(path) || !Audio::open()) return;
    prefetched().emplace(path, std::async(std::launch::async, [path] {
                             Decoded decoded = decode(path);
                             // SDL keeps its error text per thread; this one is not SDL's own.
                             SDL_TLSCleanup();
                             return decoded;
                         }));
}

void Sample::dropPrefetched() {
    for (auto& [path, future] : prefetched())
        if (Mix_Chunk* chunk = future.get().chunk) Mix_FreeChunk(chunk);
    prefetched().clear();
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
