#include "presentation/gpu/VueNiveauEnPauseGpu.hpp"

#include "presentation/gpu/screen/ScreenNiveauEnPause.hpp"

engine::ui::ScreenItem VueNiveauEnPauseGpu::creeElementDeNavigateur() {
    engine::ui::ScreenItem element;
    element.make = [] { return std::make_unique<ScreenNiveauEnPause>(); };
    element.event<>("onBoutonReprendreAppuye", relais(_onBoutonReprendreAppuye));
    element.event<>("onBoutonQuitterAppuye", relais(_onBoutonQuitterAppuye));
    return element;
}
