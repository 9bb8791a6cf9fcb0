/*
 * Builds the navigator entry for the objective screen and relays its start-button event into the
 * signal that the view's own listeners connect to.
 */
#include "presentation/gpu/VueObjectifDuNiveauGpu.hpp"

#include "presentation/gpu/screen/ContratObjectifDeNiveau.hpp"
#include "presentation/gpu/screen/ScreenObjectifDeNiveau.hpp"

engine::ui::ScreenItem VueObjectifDuNiveauGpu::creeElementDeNavigateur() {
    engine::ui::ScreenItem element;
    element.make = [] { return std::make_unique<ScreenObjectifDeNiveau>(); };
    relaie(element, ContratObjectifDeNiveau::onBoutonCommenceAppuye, _onBoutonCommenceAppuye);
    return element;
}
