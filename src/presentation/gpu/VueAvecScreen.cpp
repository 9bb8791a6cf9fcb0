/*
 * Carries a view through the navigator: initialise completes the subclass's item with the links
 * common to these views and registers it under nom, then affiche shows it. The view must be owned
 * by a shared_ptr before initialise, or the relays' weak references are empty and they send
 * nothing.
 */
#include "presentation/gpu/VueAvecScreen.hpp"

#include <stdexcept>

VueAvecScreen::~VueAvecScreen() = default;

engine::ui::ScreenItem VueAvecScreen::creeElementDeNavigateur() { throw std::logic_error("À implémenter"); }

std::string VueAvecScreen::nom() const { throw std::logic_error("À implémenter"); }

void VueAvecScreen::initialise() {
    engine::ui::ScreenItem element = creeElementDeNavigateur();
    relaie(element, ContratDEcran::onPret, _onPret);
    relaie(element, ContratDEcran::onRetour, _onRetour);
    notificateur(element, ContratDEcran::notificateurDonneesDefinies, _onDonneesDefinies);
    notificateur(element, ContratDEcran::notificateurLibelleLiteAfficheDefini, _onLibelleLiteAfficheDefini);
    supprimeEcran(nom());
    _screenNavigator->addScreen(nom(), std::move(element));
}

void VueAvecScreen::supprimeEcran(const std::string& identifiant) {
    try {
        _screenNavigator->removeScreen(identifiant);
    } catch (const std::invalid_argument&) {
        // The first view of its kind: nothing to replace.
    }
}

void VueAvecScreen::affiche() {
    // Old listeners go before showScreen; in the other order, a screen connecting while it is
    // shown would be cut off.
    for (auto& vide : _signaux) vide();
    _screenNavigator->showScreen(nom());
}

bool VueAvecScreen::affichee() const { return _screenNavigator->activeScreenId() == nom(); }
