/*
 * Describes the home screen to the navigator: a factory making a new screen at each call, user
 * events relayed outwards to the view's signals, and button visibility sent inwards.
 */
#include "presentation/gpu/VueAccueilGpu.hpp"

#include "presentation/gpu/screen/ContratAccueil.hpp"
#include "presentation/gpu/screen/ScreenAccueil.hpp"

engine::ui::ScreenItem VueAccueilGpu::creeElementDeNavigateur() {
    engine::ui::ScreenItem element;
    element.make = [] { return std::make_unique<ScreenAccueil>(); };
    relaie(element, ContratAccueil::onJeu, _onJeu);
    relaie(element, ContratAccueil::onOptions, _onOptions);
    relaie(element, ContratAccueil::onDebug, _onDebug);
    relaie(element, ContratAccueil::onQuitter, _onQuitter);
    relaie(element, ContratAccueil::onInfo, _onInfo);
    relaie(element, ContratAccueil::onAcheter, _onAcheter);
    // Presenter to screen: the field holds the signal's address, and affiche clears its listeners
    // before each showing.
    notificateur(element, ContratAccueil::notificateurBoutonQuitterAfficheDefini, _boutonQuitterAfficheDefini);
    notificateur(element, ContratAccueil::notificateurBoutonAcheterAfficheDefini, _boutonAcheterAfficheDefini);
    return element;
}
