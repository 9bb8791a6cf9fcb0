#include "presentation/gpu/VueConfirmationQuitterGpu.hpp"

#include "presentation/gpu/screen/ScreenConfirmationQuitter.hpp"

engine::ui::ScreenItem VueConfirmationQuitterGpu::creeElementDeNavigateur() {
    engine::ui::ScreenItem element;
    element.make = [] { return std::make_unique<ScreenConfirmationQuitter>(); };
    element.event<>("onBoutonQuitterAppuye", relais(_onBoutonQuitterAppuye));
    element.event<>("onBoutonNePasQuitterAppuye", relais(_onBoutonNePasQuitterAppuye));
    return element;
}
