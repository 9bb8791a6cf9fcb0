/*
 * Declares the question asked over a level, with one signal per answer; the constructor exposes
 * both under the contract's names so that the view can relay them.
 */
#pragma once

#include "presentation/gpu/screen/BaseScreenParDessusNiveau.hpp"
#include "presentation/gpu/screen/ContratConfirmationQuitter.hpp"

// "Quit this level?" yes or no.
class ScreenConfirmationQuitter : public BaseScreenParDessusNiveau {
public:
    ScreenConfirmationQuitter() {
        expose(ContratConfirmationQuitter::onBoutonQuitterAppuye, onBoutonQuitterAppuye);
        expose(ContratConfirmationQuitter::onBoutonNePasQuitterAppuye, onBoutonNePasQuitterAppuye);
    }
    engine::Signal<> onBoutonQuitterAppuye;
    engine::Signal<> onBoutonNePasQuitterAppuye;

protected:
    void doInitialize() override;
};
