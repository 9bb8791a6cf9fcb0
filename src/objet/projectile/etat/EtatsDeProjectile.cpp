/*
 * Makes the projectile's states and defines what happens on entering them. Landing posts the event
 * and starts the fade, the end of the fade enters "disparu", and that state deactivates the
 * object. The step from "lancé" to landed comes from the projectile's own flight.
 */
#include "objet/projectile/etat/EtatsDeProjectile.hpp"

#include "configuration/Configuration.hpp"
#include "evenement/BusDEvenement.hpp"
#include "objet/etat/Etats.hpp"
#include "objet/projectile/Projectile.hpp"
#include "objet/projectile/etat/EtatDisparu.hpp"
#include "objet/projectile/etat/EtatLanceTermine.hpp"
#include "objet/projectile/etat/EtatPretAEtreLance.hpp"

std::unique_ptr<EtatDObjet> EtatsDeProjectile::pretAEtreLance() const { return std::make_unique<EtatPretAEtreLance>(); }

// A plain state with only a name, since Projectile::lanceToiVers() runs the flight.
std::unique_ptr<EtatDObjet> EtatsDeProjectile::lance() const { return std::make_unique<EtatDObjet>("lancé"); }

std::unique_ptr<EtatDObjet> EtatsDeProjectile::lanceTermine() const { return std::make_unique<EtatLanceTermine>(); }

std::unique_ptr<EtatDObjet> EtatsDeProjectile::disparu() const { return std::make_unique<EtatDisparu>(); }

void EtatPretAEtreLance::activeToi(Objet& objet) {
    EtatDObjet::activeToi(objet);
    // Undoes what an earlier fade or drag left on the appearance, whatever state came before.
    objet.apparence().remiseAZero();
}

void EtatLanceTermine::activeToi(Objet& objet) {
    EtatDObjet::activeToi(objet);
    if (BusDEvenement* bus = BusDEvenement::instance()) {
        // The event's charge needs a Projectile; another kind of object posts nothing but still
        // fades.
        if (auto* projectile = dynamic_cast<Projectile*>(&objet))
            bus->evenementSurvenu(Evenement::PROJECTILE_LANCE_TERMINE, Charge::objet<Projectile>(*projectile));
    }
    // Owned by no state: the fade always runs to its end. The object, not this state, is called
    // back, since the appearance dies with the object.
    Objet* lui = &objet;
    objet.apparence().faisEffetDisparition(Configuration::instance().dureeDisparitionProjectile,
                                           [lui] { lui->definisEtat(Etats::projectile.disparu()); });
}

void EtatDisparu::activeToi(Objet& objet) {
    EtatDObjet::activeToi(objet);
    // Comes after the base activation, so the state is fully entered before the object leaves.
    objet.desactiveToi();
}
