/*
 * Sets the slingshot's state directly on the current world, and does nothing when there is no
 * world or no slingshot.
 */
#include "reglesDuJeu/typeDeNiveau/SortieDuLancePierre.hpp"

#include "monde/Monde.hpp"
#include "objet/etat/Etats.hpp"
#include "objet/lancePierre/LancePierre.hpp"

void sorsLeLancePierreDuMonde() {
    Monde* monde = Monde::courant();
    if (LancePierre* lancePierre = monde ? monde->lancePierre() : nullptr)
        lancePierre->definisEtat(Etats::lancePierre.sorti());
}
