/*
 * Builds a target and a projectile from hit-box descriptions and asks SpecificationTouche whether
 * they meet. A hit needs two things at once: a target whose state accepts hits, and hit boxes
 * whose intersection has a positive area. The table pairs rectangles with the expected answer and
 * covers the limits where a shared edge or corner counts for nothing.
 */
#include "objet/SpecificationTouche.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "objet/AvecObjets.hpp"
#include "objet/CibleDeTest.hpp"

namespace {
using SpecificationToucheTest = AvecObjets;

// The hit box is given relative to the object's corner. An empty one covers the object whole,
// which is how the targets below are built.
DescriptionObjet avecHitBox(double x, double y, double largeur, double hauteur, DescriptionObjet hitBox) {
    DescriptionObjet d;
    d.nom = "o";
    d.x = x, d.y = y, d.largeur = largeur, d.hauteur = hauteur;
    d.hitBox = std::make_unique<DescriptionObjet>(std::move(hitBox));
    return d;
}

DescriptionObjet boite(double x, double y, double largeur, double hauteur) {
    DescriptionObjet d;
    d.x = x, d.y = y, d.largeur = largeur, d.hauteur = hauteur;
    return d;
}
}  // namespace

TEST_F(SpecificationToucheTest, HitsOnlyAHittableStateWithAnOverlapOfPositiveArea) {
    struct Cas {
        const char* nom;
        bool propice;
        engine::Rect cible;                 // its hit box covers it whole
        DescriptionObjet hitBoxProjectile;  // from the projectile's corner; empty: all of it
        bool touche;
        engine::Rect projectile = {100, 100, 100, 100};
    };
    std::vector<Cas> cas;
    cas.push_back({"overlapping", true, {150, 150, 100, 100}, {}, true});
    cas.push_back({"overlapping, state not hittable", false, {150, 150, 100, 100}, {}, false});
    cas.push_back({"touching along the right edge", true, {200, 100, 50, 50}, {}, false});
    cas.push_back({"touching at a corner", true, {200, 200, 50, 50}, {}, false});
    // The projectile is a line at x = 150, well within 100 to 200, so comparing edges alone would
    // take it for a hit; its area is 0.
    cas.push_back(
        {"zero-width projectile inside the target", true, {100, 100, 100, 100}, {}, false, {150, 100, 0, 100}});
    // The hit box runs from x = 150 to 150.5 over the full height: an area of 0.5 × 100 = 50,
    // small but positive.
    cas.push_back({"a sliver inside", true, {100, 100, 100, 100}, boite(50, 0, 0.5, 100), true});
    // The hit box starts at 100 + 25 = 125 while the target ends at 120. The plain boxes would
    // overlap by 20 × 20.
    cas.push_back(
        {"the projectile's hit box, not its box, counts", true, {100, 100, 20, 20}, boite(25, 25, 50, 50), false});
    for (Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        CibleDeTest cible(avecHitBox(c.cible.x, c.cible.y, c.cible.width, c.cible.height, {}), c.propice);
        const engine::Rect& p = c.projectile;
        Objet projectile(avecHitBox(p.x, p.y, p.width, p.height, c.hitBoxProjectile));
        EXPECT_EQ(SpecificationTouche::estSatisfaitePar(cible, projectile), c.touche);
    }
}
