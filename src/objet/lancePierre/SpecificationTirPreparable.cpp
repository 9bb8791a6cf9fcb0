/*
 * Checks for null first, so the state and the box are read only when a projectile is held.
 */
#include "objet/lancePierre/SpecificationTirPreparable.hpp"

#include "objet/etat/Etats.hpp"
#include "objet/projectile/Projectile.hpp"

bool SpecificationTirPreparable::estSatisfaitePar(const Projectile* projectile, engine::Point point) {
    return projectile && projectile->etat().egalA(*Etats::projectile.pretAEtreLance()) &&
           projectile->estToucheSur(point);
}
