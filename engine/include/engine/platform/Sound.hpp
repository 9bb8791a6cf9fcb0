#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Signal.hpp"
#include "engine/platform/Audio.hpp"

struct Mix_Chunk;

namespace engine {

// The decoded samples of one sound file, in the mixer's format, shared by all plays of it.
class Sample {
public:
    // Decodes the whole file (WAV, MP3, OGG...). Null with a line on the log when the file is missing
    // or unreadable; null without one when there is no sound device (Audio said so already).
    static std::shared_ptr<const Sample> load(const std::string& path);
    // Starts decoding the file on a thread of its own, so that a later load of that path finds
    // it decoded (or waits for the rest): a level's music loads while its pictures do. Does
    // nothing without a sound device, for a missing file, or when that path is under way.
    static void prefetch(const std::string& path);
    // Drops what was prefetched and not loaded since (the sound device is closing).
    static void dropPrefetched();

    explicit Sample(Mix_Chunk* chunk) : chunk_(chunk) {}
    ~Sample();
    Sample(const Sample&) = delete;
    Sample& operator=(const Sample&) = delete;

    Mix_Chunk* chunk() const { return chunk_; }
    double durationMs() const;

private:
    Mix_Chunk* chunk_;
};

// A sound file ready to play, any number of times at once. Destroying it stops its plays.
class Sound final : private PlaybackListener {
public:
    // Loads the file now. A missing or unreadable file gives a silent sound (a line on the log):
    // its plays end at the next frame, as if it had no length.
    explicit Sound(const std::string& path);
    // A silent sound of no file, with nothing on the log: for names the caller refused itself.
    Sound() { plays_.reserve(4); }
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    const std::string& path() const { return path_; }
    bool silent() const { return !sample_; }
    double durationMs() const { return sample_ ? sample_->durationMs() : 0.0; }

    // A new play from the start, beside those under way; `loops` more passes, -1 forever.
    Playback play(float volume = 1.0f, int loops = 0);
    // Each of these acts on every play under way.
    void pause();
    void resume();
    void stop();
    // Plays under way, oldest first.
    const std::vector<Playback>& plays() const { return plays_; }

    // At the end of each pass of a play, on the game thread; `over` is false when the play loops
    // on. Listeners may destroy the sound.
    Signal<Playback, bool> onEnd;

private:
    void playbackEnded(Playback playback, bool over) override;

    std::string path_;
    std::shared_ptr<const Sample> sample_;
    std::vector<Playback> plays_;
};

}  // namespace engine
