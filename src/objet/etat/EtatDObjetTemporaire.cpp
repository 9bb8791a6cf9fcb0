#include "objet/etat/EtatDObjetTemporaire.hpp"

#include "outils/Chronometre.hpp"
#include "outils/Exceptions.hpp"
#include "outils/FabriqueDeChronometre.hpp"

void EtatDObjetTemporaire::activeToi(Objet& objet) {
    EtatDObjet::activeToi(objet);
    const FabriqueDeChronometre* fabrique = FabriqueDeChronometre::instance();
    if (!fabrique) throw Exceptions::aImplementer();
    demarre(fabrique->creeChronometre(duree(), [this] { activeEtatSuivant(); }));
}
