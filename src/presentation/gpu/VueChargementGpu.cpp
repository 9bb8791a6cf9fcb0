/*
 * Describes the loading screen with a factory alone; initialise adds the common links.
 */
#include "presentation/gpu/VueChargementGpu.hpp"

#include "presentation/gpu/screen/ScreenChargement.hpp"

engine::ui::ScreenItem VueChargementGpu::creeElementDeNavigateur() {
    engine::ui::ScreenItem element;
    element.make = [] { return std::make_unique<ScreenChargement>(); };
    return element;
}
