#pragma once

#include "presentation/gpu/screen/BaseScreenParDessusNiveau.hpp"

// The result of the level and the ways on. Empty until its data arrive; always over the veil,
// even in a level whose pause hides the level.
class ScreenFinDeNiveau : public BaseScreenParDessusNiveau {
public:
    ScreenFinDeNiveau() {
        exposeEvent("onBoutonNiveauSuivantAppuye", onBoutonNiveauSuivantAppuye);
        exposeEvent("onBoutonRejouerAppuye", onBoutonRejouerAppuye);
        exposeEvent("onBoutonChoixDuNiveauAppuye", onBoutonChoixDuNiveauAppuye);
    }
    engine::Signal<> onBoutonNiveauSuivantAppuye;
    engine::Signal<> onBoutonRejouerAppuye;
    engine::Signal<> onBoutonChoixDuNiveauAppuye;

protected:
    void donneesDefinies(const nlohmann::json& donnees) override;
};
