#pragma once

#include "presentation/gpu/screen/BaseScreenParDessusNiveau.hpp"
#include "presentation/gpu/screen/ContratNiveauEnPause.hpp"

// Resume or quit the paused level; the objective is recalled below the buttons.
class ScreenNiveauEnPause : public BaseScreenParDessusNiveau {
public:
    ScreenNiveauEnPause() {
        expose(ContratNiveauEnPause::onBoutonReprendreAppuye, onBoutonReprendreAppuye);
        expose(ContratNiveauEnPause::onBoutonQuitterAppuye, onBoutonQuitterAppuye);
    }
    engine::Signal<> onBoutonReprendreAppuye;
    engine::Signal<> onBoutonQuitterAppuye;

protected:
    void doInitialize() override;
    void donneesDefinies(const nlohmann::json& donnees) override;
};
