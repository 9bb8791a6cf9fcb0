/*
 * Builds the level's background from a picture name, sized to the configured game area and placed
 * at 0, 0, then announces its activation and deactivation on the event bus.
 */
#include "monde/Decor.hpp"

#include "affichage/FabriqueDApparence.hpp"
#include "configuration/Configuration.hpp"
#include "evenement/BusDEvenement.hpp"
#include "outils/Exceptions.hpp"

Decor::Decor(std::string_view nom) {
    const FabriqueDApparence* fabrique = FabriqueDApparence::instance();
    // Without a factory the constructor throws, so no Decor comes to exist without its appearance.
    if (!fabrique) throw Exceptions::aImplementer();
    apparence_ = fabrique->decor(nom);
    const Configuration& configuration = Configuration::instance();
    apparence_->definisLargeur(configuration.largeurDuJeu);
    apparence_->definisHauteur(configuration.hauteurDuJeu);
    apparence_->definisX(0);
    apparence_->definisY(0);
}

void Decor::activeToi() {
    // With no bus the call does nothing.
    if (BusDEvenement* bus = BusDEvenement::instance())
        bus->evenementSurvenu(Evenement::ELEMENT_ACTIVE, Charge::objet<AvecApparence>(*this));
}

void Decor::desactiveToi() {
    if (BusDEvenement* bus = BusDEvenement::instance())
        bus->evenementSurvenu(Evenement::ELEMENT_DESACTIVE, Charge::objet<AvecApparence>(*this));
}
