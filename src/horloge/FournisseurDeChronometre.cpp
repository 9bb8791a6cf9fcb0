/*
 * Turns each named timer of the game into a request to the installed factory. The public methods
 * choose a duration and whether the timer repeats, then hand the expiry function on to cree, the
 * one place here that talks to FabriqueDeChronometre. Durations come either from the caller or
 * from Configuration. Nothing is kept between calls, and the caller owns the timer it gets and has
 * to start it.
 */
#include "horloge/FournisseurDeChronometre.hpp"

#include "configuration/Configuration.hpp"
#include "horloge/FabriqueDeChronometre.hpp"
#include "outils/Exceptions.hpp"

// The factory is looked up at each call, so one installed later serves the next timer. A missing
// one raises an exception rather than giving a null timer.
std::unique_ptr<Chronometre> FournisseurDeChronometre::cree(double duree, Fonction tempsEcoule, bool repetable) {
    const FabriqueDeChronometre* fabrique = FabriqueDeChronometre::instance();
    // No back-end installed: the same answer as the base factory's.
    if (!fabrique) throw Exceptions::aImplementer();
    return fabrique->creeChronometre(duree, std::move(tempsEcoule), repetable);
}

// The configured value is passed as a duration, despite its name: a larger one spaces the jumps
// further apart. This is the one timer here that asks to repeat; the others leave repetable at
// false and expire once per start.
std::unique_ptr<Chronometre> FournisseurDeChronometre::deplacementDeSurveillant(Fonction tempsEcoule) const {
    return cree(Configuration::instance().frequenceDeplacementSurveillant, std::move(tempsEcoule), true);
}

std::unique_ptr<Chronometre> FournisseurDeChronometre::surveillance(double duree, Fonction tempsEcoule) const {
    return cree(duree, std::move(tempsEcoule));
}

std::unique_ptr<Chronometre> FournisseurDeChronometre::dureeNiveau(double duree, Fonction tempsEcoule) const {
    return cree(duree, std::move(tempsEcoule));
}

std::unique_ptr<Chronometre> FournisseurDeChronometre::dureeCibleMemoryDevoilee(Fonction tempsEcoule) const {
    return cree(Configuration::instance().dureeCibleMemoryDevoilee, std::move(tempsEcoule));
}

std::unique_ptr<Chronometre> FournisseurDeChronometre::renouvellementDeProjectile(Fonction tempsEcoule) const {
    return cree(Configuration::instance().delaiRenouvellementProjectile, std::move(tempsEcoule));
}

std::unique_ptr<Chronometre> FournisseurDeChronometre::deplacementDeCibleMouvante(double duree,
                                                                                  Fonction tempsEcoule) const {
    return cree(duree, std::move(tempsEcoule));
}

std::unique_ptr<Chronometre> FournisseurDeChronometre::dureeAvantChangementDeDirectionPourCibleMouvante(
    Fonction tempsEcoule) const {
    return cree(Configuration::instance().dureeAvantChangementDeDirectionPourCibleMouvante, std::move(tempsEcoule));
}

std::unique_ptr<Chronometre> FournisseurDeChronometre::changementDeRegle(double duree, Fonction tempsEcoule) const {
    return cree(duree, std::move(tempsEcoule));
}

std::unique_ptr<Chronometre> FournisseurDeChronometre::delaisSonEchec(Fonction tempsEcoule) const {
    return cree(Configuration::instance().delaisSonEchec, std::move(tempsEcoule));
}
