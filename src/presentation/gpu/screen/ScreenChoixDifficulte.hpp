/*
 * Declares the difficulty choice, whose constructor exposes its one signal under the contract's
 * name for the view to relay.
 */
#pragma once

#include "presentation/gpu/screen/BaseScreen.hpp"
#include "presentation/gpu/screen/ContratChoixDifficulte.hpp"

// Three buttons: easy, normal, hard.
class ScreenChoixDifficulte : public BaseScreen {
public:
    ScreenChoixDifficulte() { expose(ContratChoixDifficulte::onDifficulteChoisie, onDifficulteChoisie); }
    engine::Signal<const std::string&> onDifficulteChoisie;

protected:
    void doInitialize() override;
};
