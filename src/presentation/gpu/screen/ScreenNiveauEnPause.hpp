#pragma once

#include "presentation/gpu/screen/BaseScreenParDessusNiveau.hpp"

// Resume or quit the paused level; the objective is recalled below the buttons.
class ScreenNiveauEnPause : public BaseScreenParDessusNiveau {
public:
    ScreenNiveauEnPause() {
        exposeEvent("onBoutonReprendreAppuye", onBoutonReprendreAppuye);
        exposeEvent("onBoutonQuitterAppuye", onBoutonQuitterAppuye);
    }
    engine::Signal<> onBoutonReprendreAppuye;
    engine::Signal<> onBoutonQuitterAppuye;

protected:
    void doInitialize() override;
    void donneesDefinies(const nlohmann::json& donnees) override;
};
