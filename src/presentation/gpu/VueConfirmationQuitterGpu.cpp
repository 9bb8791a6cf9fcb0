/*
 * Describes the quit confirmation screen and relays its two answers to separate signals, so the
 * presenter learns which button was pressed from the signal that fires.
 */
#include "presentation/gpu/VueConfirmationQuitterGpu.hpp"

#include "presentation/gpu/screen/ContratConfirmationQuitter.hpp"
#include "presentation/gpu/screen/ScreenConfirmationQuitter.hpp"

engine::ui::ScreenItem VueConfirmationQuitterGpu::creeElementDeNavigateur() {
    engine::ui::ScreenItem element;
    element.make = [] { return std::make_unique<ScreenConfirmationQuitter>(); };
    relaie(element, ContratConfirmationQuitter::onBoutonQuitterAppuye, _onBoutonQuitterAppuye);
    relaie(element, ContratConfirmationQuitter::onBoutonNePasQuitterAppuye, _onBoutonNePasQuitterAppuye);
    return element;
}
