#pragma once

#include "presentation/gpu/screen/BaseScreenParDessusNiveau.hpp"

// "Quit this level?" yes or no.
class ScreenConfirmationQuitter : public BaseScreenParDessusNiveau {
public:
    ScreenConfirmationQuitter() {
        exposeEvent("onBoutonQuitterAppuye", onBoutonQuitterAppuye);
        exposeEvent("onBoutonNePasQuitterAppuye", onBoutonNePasQuitterAppuye);
    }
    engine::Signal<> onBoutonQuitterAppuye;
    engine::Signal<> onBoutonNePasQuitterAppuye;

protected:
    void doInitialize() override;
};
