#pragma once

namespace engine {

class Juggler;

// Anything a juggler advances. An animatable belongs to at most one juggler at a time and
// leaves it by itself when destroyed.
class Animatable {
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
