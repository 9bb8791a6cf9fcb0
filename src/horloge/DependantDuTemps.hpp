#pragma once

#include "engine/Recycler.hpp"

// Anything that runs on the level clock and can be cut short: timers and movements. Made and
// dropped with the states that own them, in recycled memory.
class DependantDuTemps : public engine::Recycled {
public:
    virtual ~DependantDuTemps() = default;
    // Cancels it; doing so on something that never started or already ended does nothing.
    virtual void stoppe() = 0;
    // Whether it starts again by itself after it ends.
    virtual bool repetable() const = 0;
};
