#include "engine/platform/Audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <type_traits>

#include "engine/Log.hpp"
#include "engine/platform/Sound.hpp"

namespace engine {

namespace {

// Slots past the mixer's channels only ever hold silent plays.
constexpr int kSilentSlots = 224;
constexpr int kSlots = Audio::kMixChannels + kSilentSlots;
constexpr int kChunkFrames = 1024;

struct Slot {
    // Written by the mixer's thread (the channel ended, bytes mixed), read by pump().
    std::atomic<bool> finished;
    std::atomic<std::uint64_t> bytes;
    // Game thread only.
    bool busy;
    bool paused;
    int loops;
    float volume;
    std::uint32_t serial;
    std::uint32_t length;  // bytes of the sample; 0 for a silent play
    std::uint64_t passesReported;
    std::uint64_t startedAtPump;
    PlaybackListener* listener;
    bool timed;  // on the frame clock: its position moves only with pump's seconds
};

struct State {
    Slot slots[kSlots];
    bool open;
    bool failed;
    bool warnedBusy;
    bool warnedFull;
    bool pumping;
    bool frameClock;
    int active;
    double bytesPerSecond;
    std::uint64_t pumps;
};

// Trivially destructible on purpose: sounds released while the program's statics go away still
// find it whole.
constinit State gState{};
static_assert(std::is_trivially_destructible_v<State>);

void channelFinished(int channel) {
    if (channel >= 0 && channel < Audio::kMixChannels)
        gState.slots[channel].finished.store(true, std::memory_order_release);
}

// An effect that leaves the sound alone and counts what the mixer took: exact positions and loop ends.
void countMixed(int channel, void*, int length, void*) {
    if (channel >= 0 && channel < Audio::kMixChannels && length > 0)
        gState.slots[channel].bytes.fetch_add(static_cast<std::uint64_t>(length), std::memory_order_relaxed);
}

int mixVolume(float volume) {
    const float v = std::clamp(volume, 0.0f, 1.0f);
    return static_cast<int>(v * MIX_MAX_VOLUME + 0.5f);
}

Slot* live(Playback playback) {
    if (playback.slot < 0 || playback.slot >= kSlots) return nullptr;
    Slot& slot = gState.slots[playback.slot];
    return slot.busy && slot.serial == playback.serial ? &slot : nullptr;
}

bool onChannel(const Slot& slot, int index) {
    return slot.length > 0 && !slot.timed && index < Audio::kMixChannels && gState.open;
}

// The frame clock's share of a pump: the bytes the mixer would have taken in that time.
void advanceTimed(Slot& slot, double seconds) {
    const auto bytes = static_cast<std::uint64_t>(seconds * gState.bytesPerSecond + 0.5);
    const std::uint64_t now = slot.bytes.load(std::memory_order_relaxed) + bytes;
    slot.bytes.store(now, std::memory_order_relaxed);
    if (slot.loops >= 0 &&
        now >= static_cast<std::uint64_t>(slot.length) * (static_cast<std::uint64_t>(slot.loops) + 1))
        slot.finished.store(true, std::memory_order_relaxed);
}

int freeSlot(int from, int to) {
    for (int i = from; i < to; ++i)
        if (!gState.slots[i].busy) return i;
    return -1;
}

void release(Slot& slot) {
    slot.busy = false;
    slot.listener = nullptr;
    --gState.active;
}

void failOpen(const char* why) {
    engine::log::warningLine("Audio") << "no sound device (" << why << "); sounds are silent";
    gState.failed = true;
}

}  // namespace

bool Audio::open() {
    State& s = gState;
    if (s.open) return true;
    if (s.failed) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failOpen(SDL_GetError());
        return false;
    }
    // MP3 is the package's format; the others SDL_mixer loads on demand.
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0) {
        failOpen(Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL_mixer marks a paused channel with the tick count, and a count of 0 reads as not paused:
    // a pause in the very first millisecond after SDL started would be lost.
    while (SDL_GetTicks64() == 0) SDL_Delay(1);
    Mix_AllocateChannels(kMixChannels);
    Mix_ChannelFinished(&channelFinished);
    int frequency = kFrequency;
    Uint16 format = MIX_DEFAULT_FORMAT;
    int channels = 2;
    Mix_QuerySpec(&frequency, &format, &channels);
    s.bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    s.open = true;
    return true;
}

bool Audio::isOpen() { return gState.open; }

void Audio::close() {
    State& s = gState;
    Sample::dropPrefetched();
    for (Slot& slot : s.slots)
        if (slot.busy) release(slot);
    if (s.open) {
        Mix_ChannelFinished(nullptr);
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    for (Slot& slot : s.slots) slot.finished.store(false);
    s.open = false;
    s.failed = false;
    s.warnedBusy = false;
    s.warnedFull = false;
}

void Audio::stopAll() {
    State& s = gState;
    // Under the mixer's lock: once it returns no channel plays, and each has lost its effects.
    if (s.open) Mix_HaltChannel(-1);
    for (Slot& slot : s.slots) {
        if (slot.busy) release(slot);
        slot.finished.store(false);
    }
    s.failed = false;
    s.warnedBusy = false;
    s.warnedFull = false;
    // A decode started ahead and never loaded would outlive the run.
    Sample::dropPrefetched();
}

Playback Audio::play(const Sample* sample, float volume, int loops, PlaybackListener* listener) {
    State& s = gState;
    Mix_Chunk* chunk = sample ? sample->chunk() : nullptr;
    if (chunk && (chunk->alen == 0 || !open())) chunk = nullptr;
    const bool timed = chunk && s.frameClock;
    int index = timed ? freeSlot(0, kSlots) : chunk ? freeSlot(0, kMixChannels) : -1;
    if (chunk && index < 0) {
        if (!s.warnedBusy)
            engine::log::warningLine("Audio")
                << "all " << kMixChannels << " channels are busy; a sound is played silent";
        s.warnedBusy = true;
        chunk = nullptr;
    }
    if (!chunk) index = freeSlot(kMixChannels, kSlots);
    if (index < 0) {
        if (!s.warnedFull) engine::log::warning("Audio", "too many sounds at once; a sound is dropped");
        s.warnedFull = true;
        return {};
    }
    Slot& slot = s.slots[index];
    slot.busy = true;
    slot.paused = false;
    slot.loops = loops < 0 ? -1 : loops;
    slot.volume = std::clamp(volume, 0.0f, 1.0f);
    if (++slot.serial == 0) slot.serial = 1;
    slot.length = chunk ? chunk->alen : 0;
    slot.passesReported = 0;
    slot.startedAtPump = s.pumps;
    slot.listener = listener;
    slot.timed = timed;
    slot.bytes.store(0, std::memory_order_relaxed);
    slot.finished.store(false, std::memory_order_relaxed);
    ++s.active;
    if (chunk && !timed) {
        Mix_Volume(index, mixVolume(volume));
        // Effects go when the channel ends; each play registers its own counter.
        Mix_RegisterEffect(index, &countMixed, nullptr, nullptr);
        if (Mix_PlayChannel(index, chunk, slot.loops) < 0) {
            engine::log::warningLine("Audio")
                << "a sound could not start (" << Mix_GetError() << "); it is played silent";
            Mix_UnregisterAllEffects(index);
            slot.finished.store(false);
            slot.length = 0;
        }
    }
    return {index, slot.serial};
}

void Audio::pause(Playback playback) {
    Slot* slot = live(playback);
    if (!slot || slot->paused) return;
    slot->paused = true;
    if (onChannel(*slot, playback.slot)) Mix_Pause(playback.slot);
}

void Audio::resume(Playback playback) {
    Slot* slot = live(playback);
    if (!slot || !slot->paused) return;
    slot->paused = false;
    // A silent play ends at the pump after it goes on again.
    slot->startedAtPump = gState.pumps;
    if (onChannel(*slot, playback.slot)) Mix_Resume(playback.slot);
}

void Audio::stop(Playback playback) {
    Slot* slot = live(playback);
    if (!slot) return;
    const bool channel = onChannel(*slot, playback.slot);
    release(*slot);
    if (channel) {
        // The mixer reports the halt as an end, here on this thread: it is not one.
        Mix_HaltChannel(playback.slot);
        slot->finished.store(false, std::memory_order_release);
    }
}

void Audio::setVolume(Playback playback, float volume) {
    Slot* slot = live(playback);
    if (!slot) return;
    slot->volume = std::clamp(volume, 0.0f, 1.0f);
    if (onChannel(*slot, playback.slot)) Mix_Volume(playback.slot, mixVolume(volume));
}

float Audio::volume(Playback playback) {
    const Slot* slot = live(playback);
    return slot ? slot->volume : 0.0f;
}

bool Audio::isPlaying(Playback playback) { return live(playback) != nullptr; }

bool Audio::isPaused(Playback playback) {
    const Slot* slot = live(playback);
    return slot && slot->paused;
}

double Audio::positionMs(Playback playback) {
    const Slot* slot = live(playback);
    if (!slot || slot->length == 0 || gState.bytesPerSecond <= 0) return 0.0;
    const std::uint64_t bytes = slot->bytes.load(std::memory_order_relaxed);
    const std::uint64_t passes = bytes / slot->length;
    // Past its last pass a play stands at its end until the pump reports it.
    const bool atEnd = slot->loops >= 0 && passes > static_cast<std::uint64_t>(slot->loops);
    const std::uint64_t into = atEnd ? slot->length : bytes % slot->length;
    return static_cast<double>(into) * 1000.0 / gState.bytesPerSecond;
}

int Audio::playsUnderWay() { return gState.active; }

void Audio::useFrameClock(bool on) { gState.frameClock = on; }

bool Audio::onFrameClock() { return gState.frameClock; }

void Audio::pump(double seconds) {
    State& s = gState;
    if (s.pumping) return;
    ++s.pumps;
    if (s.active == 0) return;
    s.pumping = true;
    if (seconds > 0)
        for (Slot& slot : s.slots)
            if (slot.busy && slot.timed && !slot.paused && slot.length > 0) advanceTimed(slot, seconds);
    for (int i = 0; i < kSlots; ++i) {
        Slot& slot = s.slots[i];
        if (!slot.busy) continue;
        const Playback playback{i, slot.serial};
        if (slot.length == 0) {
            // A silent play lasts until the pump after it started; looping, until stopped.
            if (slot.loops != 0 || slot.paused || slot.startedAtPump >= s.pumps) continue;
            PlaybackListener* listener = slot.listener;
            release(slot);
            if (listener) listener->playbackEnded(playback, true);
            continue;
        }
        const bool finished = slot.finished.exchange(false, std::memory_order_acquire);
        const std::uint64_t passes = slot.bytes.load(std::memory_order_relaxed) / slot.length;
        std::uint64_t loopEnds = passes;
        if (finished)
            loopEnds = slot.loops >= 0 ? static_cast<std::uint64_t>(slot.loops)
                                       : std::max(passes, slot.passesReported + 1) - 1;
        else if (slot.loops >= 0)
            loopEnds = std::min<std::uint64_t>(passes, static_cast<std::uint64_t>(slot.loops));
        bool gone = false;
        while (slot.passesReported < loopEnds) {
            ++slot.passesReported;
            if (slot.listener) slot.listener->playbackEnded(playback, false);
            if (!live(playback)) {  // the listener stopped it
                gone = true;
                break;
            }
        }
        if (gone || !finished) continue;
        PlaybackListener* listener = slot.listener;
        release(slot);
        if (listener) listener->playbackEnded(playback, true);
    }
    s.pumping = false;
}

}  // namespace engine
