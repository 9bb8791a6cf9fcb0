#pragma once

#include "application/Application.hpp"
#include "engine/Signal.hpp"

namespace engine {
class KeyboardEvent;
}

// The base of every real variant, on the runtime of this run (engine::Runtime::instance()):
// keeps the device awake, posts key presses on the bus, stops the display on deactivation and
// starts it on activation, quits the runtime, gives its preferred languages and picks the sound
// back-end: the native extension where it says it is supported, else the runtime's playback.
class ApplicationBureau : public Application {
public:
    // After the base registration: the platform hooks. Without a runtime there is nothing to
    // hook: a line on the log.
    void demarre() override;
    std::unique_ptr<FabriqueDeSon> nouvelleFabriqueDeSon() override;
    void jeuQuitte() override;
    std::vector<std::string> codesLanguesPreferees() const override;

private:
    void surToucheEnfoncee(engine::KeyboardEvent& evenement);
    void surActivation();
    void surDesactivation();

    engine::ScopedConnection toucheEnfoncee_;
    engine::ScopedConnection activation_;
    engine::ScopedConnection desactivation_;
};
