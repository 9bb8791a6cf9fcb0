/*
 * Reports resume and quit presses from the pause screen to the presenter through two signals
 * without arguments.
 */
#pragma once

#include "presentation/gpu/VueAvecScreen.hpp"
#include "presentation/vue/VueNiveauEnPause.hpp"

class VueNiveauEnPauseGpu : public VueAvecScreen, public VueNiveauEnPause {
public:
    // The navigator's key is "Pause", not the class name; lookups must go through NOM or nom().
    static constexpr const char* NOM = "Pause";
    std::string nom() const override { return NOM; }
    engine::ui::ScreenItem creeElementDeNavigateur() override;
    engine::Signal<>& onBoutonReprendreAppuye() override { return _onBoutonReprendreAppuye; }
    engine::Signal<>& onBoutonQuitterAppuye() override { return _onBoutonQuitterAppuye; }

private:
    engine::Signal<> _onBoutonReprendreAppuye;
    engine::Signal<> _onBoutonQuitterAppuye;
};
