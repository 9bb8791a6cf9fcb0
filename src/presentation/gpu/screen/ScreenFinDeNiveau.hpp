#pragma once

#include "presentation/gpu/screen/BaseScreenParDessusNiveau.hpp"
#include "presentation/gpu/screen/ContratFinDeNiveau.hpp"

// The result of the level and the ways on. Empty until its data arrive; always over the veil,
// even in a level whose pause hides the level.
class ScreenFinDeNiveau : public BaseScreenParDessusNiveau {
public:
    ScreenFinDeNiveau() {
        expose(ContratFinDeNiveau::onBoutonNiveauSuivantAppuye, onBoutonNiveauSuivantAppuye);
        expose(ContratFinDeNiveau::onBoutonRejouerAppuye, onBoutonRejouerAppuye);
        expose(ContratFinDeNiveau::onBoutonChoixDuNiveauAppuye, onBoutonChoixDuNiveauAppuye);
    }
    engine::Signal<> onBoutonNiveauSuivantAppuye;
    engine::Signal<> onBoutonRejouerAppuye;
    engine::Signal<> onBoutonChoixDuNiveauAppuye;

protected:
    void donneesDefinies(const nlohmann::json& donnees) override;
};
