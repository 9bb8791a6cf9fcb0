/*
 * Ties the objective view's interface to its GPU screen: the signal belongs to the view, so
 * listeners can connect before the navigator makes a screen.
 */
#pragma once

#include "presentation/gpu/VueAvecScreen.hpp"
#include "presentation/vue/VueObjectifDuNiveau.hpp"

class VueObjectifDuNiveauGpu : public VueAvecScreen, public VueObjectifDuNiveau {
public:
    static constexpr const char* NOM = "Objectif";
    std::string nom() const override { return NOM; }
    engine::ui::ScreenItem creeElementDeNavigateur() override;
    engine::Signal<>& onBoutonCommencerAppuye() override { return _onBoutonCommenceAppuye; }

private:
    engine::Signal<> _onBoutonCommenceAppuye;
};
