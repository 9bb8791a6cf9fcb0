/*
 * Builds the navigator entry for the options screen: three signals carry the player's changes to
 * the view, and one carries the configuration to the screen.
 */
#include "presentation/gpu/VueOptionsGpu.hpp"

#include "presentation/gpu/screen/ContratOptions.hpp"
#include "presentation/gpu/screen/ScreenOptions.hpp"

engine::ui::ScreenItem VueOptionsGpu::creeElementDeNavigateur() {
    engine::ui::ScreenItem element;
    element.make = [] { return std::make_unique<ScreenOptions>(); };
    relaie(element, ContratOptions::onInterrupteurBruitagesChange, _onInterrupteurBruitagesChange);
    relaie(element, ContratOptions::onInterrupteurMusiqueChange, _onInterrupteurMusiqueChange);
    relaie(element, ContratOptions::onComboLanguesChangee, _onComboLanguesChangee);
    // Opposite direction to the relays above: what configuration() emits on the view goes out
    // through this signal.
    notificateur(element, ContratOptions::notificateurConfigurationDefinie, _configurationDefinie);
    return element;
}
