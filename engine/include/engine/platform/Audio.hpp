#pragma once

#include <cstdint>

namespace engine {

class Sample;

// One play started by Audio::play. A handle outlives its play safely: once the play is over or
// stopped, every call that takes it does nothing.
struct Playback {
    int slot = -1;
    std::uint32_t serial = 0;

    bool valid() const { return slot >= 0 && serial != 0; }
    friend bool operator==(const Playback&, const Playback&) = default;
};

// Hears the ends of its plays, on the game thread, from Audio::pump().
class PlaybackListener {
public:
    // The play reached the end of its sample. `over` is false when it loops and goes on from the
    // start; true once, at its last end. A stopped play reports nothing.
    virtual void playbackEnded(Playback playback, bool over) = 0;

protected:
    ~PlaybackListener() = default;
};

// The sound device, on SDL_mixer: 44100 Hz stereo, opened at the first need. Every play has a
// channel of its own. The mixer's thread only notes a channel's end; the game thread hears of it
// at the next pump(), which the runtime runs at the start of every frame.
//
// Without a device (none present, or it fails to open) there is one line on the log for the run and
// every play is silent: it ends at the next pump, like a sound of no length.
//
// On the frame clock (runs with no real time, such as scenarios) nothing reaches the mixer's
// channels: each play is silent but lasts its sample's length, counted in the seconds that pump()
// is given, so a wait on a sound's end takes the same frames on any machine.
class Audio {
public:
    static constexpr int kFrequency = 44100;
    static constexpr int kMixChannels = 32;

    // True when the device is open; the first call tries to open it, a failure is final until close().
    static bool open();
    static bool isOpen();
    // Drops every play without reporting it and closes the device; the next open() tries again.
    static void close();
    // Drops every play without reporting it, and every sound decoded ahead and not loaded since
    // (Sample::prefetch), and leaves the device open, for the next run to take as
    // it is or for the process's end to close: closing waits until SDL's audio thread has played out
    // two more buffers, some 70 ms.
    static void stopAll();

    // Starts a play of the sample at the volume (0 to 1), passing `loops` more times over it (-1
    // forever). A null sample, no device or every channel busy gives a silent play: it ends at the
    // next pump, or, looping, stays silent until stopped. The listener may be null. An invalid
    // handle comes back (with a line on the log) only when far too many plays are under way.
    static Playback play(const Sample* sample, float volume, int loops, PlaybackListener* listener);
    // Keeps the play's position; resume() goes on from there.
    static void pause(Playback playback);
    static void resume(Playback playback);
    // Ends the play at once; nothing is reported.
    static void stop(Playback playback);
    // Takes effect at once on the play's channel.
    static void setVolume(Playback playback, float volume);

    // Under way, paused or not, until its last end is reported or it is stopped.
    static bool isPlaying(Playback playback);
    static bool isPaused(Playback playback);
    // The volume last given to the play; 0 once it is over.
    static float volume(Playback playback);
    // Milliseconds into the current pass as far as the mixer has got; 0 for a silent play.
    static double positionMs(Playback playback);
    static int playsUnderWay();

    // Takes effect for the plays started after it; the runtime sets it from its options.
    static void useFrameClock(bool on);
    static bool onFrameClock();

    // Game thread: reports the ends noted since the last pump, in channel order. Listeners may
    // start and stop plays; a play started during a pump is reported from the next one on.
    // On the frame clock, the plays under way and not paused first go on by `seconds`.
    // Allocates nothing.
    static void pump(double seconds = 0);
};

}  // namespace engine
