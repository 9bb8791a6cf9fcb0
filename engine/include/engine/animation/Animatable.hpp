#pragma once

#include "engine/Recycler.hpp"

namespace engine {

class Juggler;

// Anything a juggler advances. An animatable belongs to at most one juggler at a time and
// leaves it by itself when destroyed. Tweens and delayed calls come and go all the time: they are
// made in recycled memory.
class Animatable : public Recycled {
public:
    Animatable() = default;
    Animatable(const Animatable&) = delete;
    Animatable& operator=(const Animatable&) = delete;
    virtual ~Animatable();

    virtual void advanceTime(double seconds) = 0;
    Juggler* juggler() const { return juggler_; }

private:
    friend class Juggler;
    Juggler* juggler_ = nullptr;
};

}  // namespace engine
