#pragma once

#include <memory>

#include "engine/Signal.hpp"
#include "engine/display/Container.hpp"

class SauvegardeDeLaProgression;

namespace engine {
class TouchEvent;
}

// The root of the GPU scene. Once on the GPU stage it wires the shell's services, then feeds the
// frame clock and the touches that reach it into the bus. The level's elements are put on it;
// the screens lie above it, on the stage.
class AzureThemePersonnalise;

class Jeu : public engine::Container {
public:
    Jeu();
    ~Jeu() override;

private:
    void installeToi();
    void surImage(double secondes);
    void surToucher(engine::TouchEvent& evenement);

    std::unique_ptr<SauvegardeDeLaProgression> sauvegardeDeLaProgression_;
    std::unique_ptr<AzureThemePersonnalise> theme_;
    engine::ScopedConnection ajout_;
    engine::ScopedConnection image_;
    engine::ScopedConnection toucher_;
};
