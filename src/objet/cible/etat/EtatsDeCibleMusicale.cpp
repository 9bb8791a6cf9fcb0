/*
 * Reports a hit on a musical target as its rest begins, and returns it to the waiting state when
 * the rest ends. Because the report leaves from here and not from the target's own hit method,
 * listeners find the target already in its resting state.
 */
#include "objet/cible/etat/EtatsDeCibleMusicale.hpp"

#include "configuration/Configuration.hpp"
#include "evenement/BusDEvenement.hpp"
#include "objet/cible/Cible.hpp"

double EtatCibleMusicaleTouchee::duree() const { return Configuration::instance().dureeCibleMusicaleTouchee; }

void EtatCibleMusicaleTouchee::activeToi(Objet& objet) {
    EtatDObjetTemporaire::activeToi(objet);
    if (auto* cible = dynamic_cast<Cible*>(&objet))
        if (BusDEvenement* bus = BusDEvenement::instance())
            bus->evenementSurvenu(Evenement::CIBLE_TOUCHEE, Charge::objet<Cible>(*cible));
}

std::unique_ptr<EtatDObjet> EtatCibleMusicaleTouchee::etatSuivant() const {
    return std::make_unique<EtatCibleMusicaleDefaut>();
}
