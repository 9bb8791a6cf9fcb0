#pragma once

#include "engine/Container.hpp"
#include "engine/Signal.hpp"

namespace engine {
class TouchEvent;
}

// The root of the GPU scene. Once on the GPU stage it wires the shell's services, then feeds the
// frame clock and the touches that reach it into the bus. The level's elements are put on it;
// the screens lie above it, on the stage.
class Jeu : public engine::Container {
public:
    Jeu();

private:
    void installeToi();
    void surImage(double secondes);
    void surToucher(engine::TouchEvent& evenement);

    engine::ScopedConnection ajout_;
    engine::ScopedConnection image_;
    engine::ScopedConnection toucher_;
};
