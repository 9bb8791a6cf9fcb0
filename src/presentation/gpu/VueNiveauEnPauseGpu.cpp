/*
 * Describes the pause screen and relays its resume and quit buttons to the view's signals; a press
 * after the view is gone does nothing.
 */
#include "presentation/gpu/VueNiveauEnPauseGpu.hpp"

#include "presentation/gpu/screen/ContratNiveauEnPause.hpp"
#include "presentation/gpu/screen/ScreenNiveauEnPause.hpp"

engine::ui::ScreenItem VueNiveauEnPauseGpu::creeElementDeNavigateur() {
    engine::ui::ScreenItem element;
    element.make = [] { return std::make_unique<ScreenNiveauEnPause>(); };
    relaie(element, ContratNiveauEnPause::onBoutonReprendreAppuye, _onBoutonReprendreAppuye);
    relaie(element, ContratNiveauEnPause::onBoutonQuitterAppuye, _onBoutonQuitterAppuye);
    return element;
}
