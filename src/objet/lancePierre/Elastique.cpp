/*
 * Stretches a strip by giving a rectangle the anchor-to-point distance as its height, then turning
 * it towards the point. Both the pull and the release go through etireToiVers, which starts again
 * from an upright strip, so nothing builds up from one drag to the next.
 */
#include "objet/lancePierre/Elastique.hpp"

#include <cmath>

#include "affichage/FabriqueDApparence.hpp"
#include "outils/Exceptions.hpp"
#include "outils/Vecteur.hpp"

namespace {
std::unique_ptr<Apparence> rectangle(const DescriptionObjet& description) {
    const FabriqueDApparence* fabrique = FabriqueDApparence::instance();
    if (!fabrique) throw Exceptions::aImplementer();
    // The cast holds because this function is passed only by the Elastique constructor, with a
    // DescriptionElastique.
    return fabrique->nouveauRectangle(static_cast<const DescriptionElastique&>(description).couleur);
}
}  // namespace

Elastique::Elastique(const DescriptionElastique& description, engine::Point reference)
    : Objet(description, &rectangle),
      decalage_(description.decalageCentreProjectile),
      detendu_{reference.x + description.positionDetendu.x, reference.y + description.positionDetendu.y} {
    definisX(x() + reference.x);
    definisY(y() + reference.y);
}

void Elastique::etireToi(engine::Point centre) { etireToiVers({centre.x + decalage_.x, centre.y + decalage_.y}); }

void Elastique::detendsToi() { etireToiVers(detendu_); }

void Elastique::etireToiVers(engine::Point point) {
    const engine::Point ancre = position();
    // The length is set while the strip is upright.
    definisRotation({0, 0, 0});
    // Anchor (100, 50) and point (130, 90) give a length of 50.
    definisHauteur(std::hypot(point.x - ancre.x, point.y - ancre.y));
    const double angle = Vecteur::ordonnees().angle(Vecteur::origine(ancre, point));
    // Turns about the middle of the top edge, which keeps that point on the anchor.
    definisRotation({angle, largeur() / 2, 0});
}
