/*
 * Offers the presenter one signal carrying the chosen difficulty as text. The string travels by
 * reference, so a listener that needs it later must copy it.
 */
#pragma once

#include "presentation/gpu/VueAvecScreen.hpp"
#include "presentation/vue/VueChoixDifficulte.hpp"

class VueChoixDifficulteGpu : public VueAvecScreen, public VueChoixDifficulte {
public:
    static constexpr const char* NOM = "ChoixDifficulte";
    std::string nom() const override { return NOM; }
    engine::ui::ScreenItem creeElementDeNavigateur() override;
    engine::Signal<const std::string&>& onDifficulteChoisie() override { return _onDifficulteChoisie; }

private:
    engine::Signal<const std::string&> _onDifficulteChoisie;
};
