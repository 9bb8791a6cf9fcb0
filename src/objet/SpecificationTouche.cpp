/*
 * Decides whether a projectile hits a target: the target's state must allow it, then the two hit
 * boxes, not the whole objects, must overlap.
 */
#include "objet/SpecificationTouche.hpp"

#include "objet/HitBox.hpp"
#include "objet/Objet.hpp"
#include "objet/Touchable.hpp"
#include "objet/etat/EtatDObjet.hpp"
#include "outils/BoiteEnglobante.hpp"

bool SpecificationTouche::estSatisfaitePar(const Touchable& touchable, const Objet& projectile) {
    if (!touchable.etat().propiceAuTouche()) return false;
    return BoiteEnglobante::seChevauchent(BoiteEnglobante::nouvelle(projectile.hitBox()),
                                          BoiteEnglobante::nouvelle(touchable.hitBox()));
}
