/*
 * Gives the base class an identifier and a screen item, and declares no signals of its own.
 */
#pragma once

#include "presentation/gpu/VueAvecScreen.hpp"
#include "presentation/vue/VueChargement.hpp"

class VueChargementGpu : public VueAvecScreen, public VueChargement {
public:
    static constexpr const char* NOM = "Chargement";
    std::string nom() const override { return NOM; }
    engine::ui::ScreenItem creeElementDeNavigateur() override;
};
