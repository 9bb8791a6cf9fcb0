/*
 * Offers the presenter one signal for each way out of a finished level. The signals are members
 * returned by reference, so a listener connects to the view's own signal, and a press carries no
 * data beyond which signal fired.
 */
#pragma once

#include "presentation/gpu/VueAvecScreen.hpp"
#include "presentation/vue/VueFinDeNiveau.hpp"

class VueFinDeNiveauGpu : public VueAvecScreen, public VueFinDeNiveau {
public:
    static constexpr const char* NOM = "FinDeNiveau";
    std::string nom() const override { return NOM; }
    engine::ui::ScreenItem creeElementDeNavigateur() override;
    engine::Signal<>& onBoutonRejouerAppuye() override { return _onBoutonRejouerAppuye; }
    engine::Signal<>& onBoutonChoixDuNiveauAppuye() override { return _onBoutonChoixDuNiveauAppuye; }
    engine::Signal<>& onBoutonNiveauSuivantAppuye() override { return _onBoutonNiveauSuivantAppuye; }

private:
    engine::Signal<> _onBoutonRejouerAppuye;
    engine::Signal<> _onBoutonChoixDuNiveauAppuye;
    engine::Signal<> _onBoutonNiveauSuivantAppuye;
};
