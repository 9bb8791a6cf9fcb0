/*
 * Describes the difficulty screen and relays the choice made there to the view's signal for as
 * long as the view lives.
 */
#include "presentation/gpu/VueChoixDifficulteGpu.hpp"

#include "presentation/gpu/screen/ContratChoixDifficulte.hpp"
#include "presentation/gpu/screen/ScreenChoixDifficulte.hpp"

engine::ui::ScreenItem VueChoixDifficulteGpu::creeElementDeNavigateur() {
    engine::ui::ScreenItem element;
    element.make = [] { return std::make_unique<ScreenChoixDifficulte>(); };
    relaie(element, ContratChoixDifficulte::onDifficulteChoisie, _onDifficulteChoisie);
    return element;
}
