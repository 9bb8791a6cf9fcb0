/*
 * Starts a timer of duree seconds at entry, after the base has recorded the object, without which
 * activeEtatSuivant would do nothing.
 */
#include "objet/etat/EtatDObjetTemporaire.hpp"

#include "horloge/Chronometre.hpp"
#include "horloge/FabriqueDeChronometre.hpp"
#include "outils/Exceptions.hpp"

void EtatDObjetTemporaire::activeToi(Objet& objet) {
    EtatDObjet::activeToi(objet);
    const FabriqueDeChronometre* fabrique = FabriqueDeChronometre::instance();
    if (!fabrique) throw Exceptions::aImplementer();
    demarre(fabrique->creeChronometre(duree(), [this] { activeEtatSuivant(); }));
}
