/*
 * Exposes the two answers to the quit question as signals without arguments. The view decides
 * nothing itself: quitting or staying is left to whoever listens to them.
 */
#pragma once

#include "presentation/gpu/VueAvecScreen.hpp"
#include "presentation/vue/VueConfirmationQuitter.hpp"

class VueConfirmationQuitterGpu : public VueAvecScreen, public VueConfirmationQuitter {
public:
    static constexpr const char* NOM = "ConfirmationQuitter";
    std::string nom() const override { return NOM; }
    engine::ui::ScreenItem creeElementDeNavigateur() override;
    engine::Signal<>& onBoutonQuitterAppuye() override { return _onBoutonQuitterAppuye; }
    engine::Signal<>& onBoutonNePasQuitterAppuye() override { return _onBoutonNePasQuitterAppuye; }

private:
    engine::Signal<> _onBoutonQuitterAppuye;
    engine::Signal<> _onBoutonNePasQuitterAppuye;
};
