#pragma once

#include <cstdint>

#include "engine/Signal.hpp"

// A playable sound. Every joue is a play of its own, with its own number: when one sound object is
// played twice, the end of the first play is told apart from the end of the second.
class Son {
public:
    using Lecture = std::uint64_t;

    virtual ~Son() = default;
    Son(const Son&) = delete;
    Son& operator=(const Son&) = delete;

    // Starts the sound from its beginning; looping, it starts again each time it ends. Gives the
    // number of this play, which prochaineLecture() told before the call.
    Lecture joue(bool enBoucle = false);
    Lecture prochaineLecture() const { return derniereLecture_ + 1; }

    // Stops the sound, keeping where it was.
    virtual void pause() = 0;
    // Plays on from where pause stopped it.
    virtual void reprends() = 0;
    // Stops the sound; no end is signalled.
    virtual void stoppe() = 0;
    // 0 to 1, for the sound's playback.
    virtual void volume(double volume) = 0;

    // Each time a play ends (each pass of a looping play), with the sound and the play's number.
    // Listeners may let the sound go.
    engine::Signal<Son&, Lecture>& onTermine() { return onTermine_; }

protected:
    Son() = default;
    virtual void joueLecture(Lecture lecture, bool enBoucle) = 0;
    // The last thing a back-end does: a listener may destroy the sound.
    void termine(Lecture lecture) { onTermine_.emit(*this, lecture); }

private:
    engine::Signal<Son&, Lecture> onTermine_;
    Lecture derniereLecture_ = 0;
};
