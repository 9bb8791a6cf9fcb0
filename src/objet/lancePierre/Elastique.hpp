#pragma once

#include "engine/display/Geometry.hpp"
#include "niveau/DescriptionElastique.hpp"
#include "objet/Objet.hpp"

// One strip of the slingshot's elastic: a rectangle of its width and colour whose top edge's
// middle lies on its anchor (its position) and whose far end is on the point it is drawn to.
class Elastique : public Objet {
public:
    // The anchor, the relaxed point are the description's, from the reference position (the
    // slingshot's top-left corner).
    Elastique(const DescriptionElastique& description, engine::Point reference);

    // Drawn to the projectile's centre plus its offset.
    void etireToi(engine::Point centre);
    // Drawn to its relaxed point.
    void detendsToi();
    engine::Point pointDetendu() const { return detendu_; }

private:
    void etireToiVers(engine::Point point);

    engine::Point decalage_;
    engine::Point detendu_;
};
