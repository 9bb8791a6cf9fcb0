/*
 * Takes a projectile from the slingshot through its flight to its landing, each step being a
 * change of state. lanceToiVers() starts the flight, whose end calls jeSuisLance(); the landed
 * state then takes over the fade and the exit.
 */
#include "objet/projectile/Projectile.hpp"

#include "configuration/Configuration.hpp"
#include "deplacement/FabriqueDeDeplacement.hpp"
#include "objet/etat/Etats.hpp"
#include "outils/BoiteEnglobante.hpp"
#include "outils/Exceptions.hpp"

Projectile::Projectile(const DescriptionObjet& modele) : Objet(modele) { apparence().definisTouchable(true); }

Projectile::~Projectile() = default;

void Projectile::soisPretAEtreLance() { definisEtat(Etats::projectile.pretAEtreLance()); }

void Projectile::remetsAZero() {
    // Drops the old move along with its callback into this object before the states start over.
    vol_.reset();
    definisEtat(Etats::defaut());
    apparence().remiseAZero();
}

void Projectile::lanceToiVers(const Vecteur& force) {
    definisEtat(Etats::projectile.lance());
    const engine::Point arrivee = force.appliqueTranslation(position());
    const Configuration& configuration = Configuration::instance();
    const double vitesse = configuration.hauteurDuJeu * configuration.ratioVitesseProjectileHauteurEcran;
    const FabriqueDeDeplacement* fabrique = FabriqueDeDeplacement::instance();
    if (!fabrique) throw Exceptions::aImplementer();
    vol_ = fabrique->creeDeplacement(*this, [this] { jeSuisLance(); });
    vol_->positionAAtteindre(arrivee);
    // The time follows from the distance: at 1600 units a second, a force of (300, 400) has length
    // 500 and takes 0.3125 s. A speed of 0 gives a duration of 0 instead of a division by zero.
    vol_->duree(vitesse > 0 ? force.norme() / vitesse : 0);
    vol_->deplace();
}

void Projectile::jeSuisLance() { definisEtat(Etats::projectile.lanceTermine()); }

bool Projectile::estToucheSur(engine::Point point) const { return BoiteEnglobante::nouvelle(*this).contains(point); }

void Projectile::activeToi() {
    actif_ = true;
    Objet::activeToi();
}

void Projectile::desactiveToi() {
    // Cleared before the base call, so code reached from there can already hand the projectile to
    // SacDeMunitions::reprends(), which keeps only inactive ones.
    actif_ = false;
    Objet::desactiveToi();
}
