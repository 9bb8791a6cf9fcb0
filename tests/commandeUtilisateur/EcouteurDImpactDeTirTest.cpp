/*
 * Fires the slingshot once per case at the same landing point and counts the hits each target
 * received. Targets are registered with the current Monde in file order before the shot, and the
 * list is emptied before the test frees them, since it holds bare pointers.
 */
#include "commandeUtilisateur/EcouteurDImpactDeTir.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "objet/AvecLancePierre.hpp"
#include "objet/CibleDeTest.hpp"
#include "objet/lancePierre/Touche.hpp"

namespace {

class EcouteurDImpactDeTirTest : public AvecLancePierre {
protected:
    void SetUp() override {
        AvecLancePierre::SetUp();
        EcouteurDImpactDeTir::initialise();
    }
};

DescriptionObjet boite(double x, double y, double l, double h) {
    DescriptionObjet d;
    d.nom = "cible";
    d.x = x, d.y = y, d.largeur = l, d.hauteur = h;
    d.hitBox = std::make_unique<DescriptionObjet>();
    return d;
}

}  // namespace

TEST_F(EcouteurDImpactDeTirTest, ALandingHitsTheLastHittableTargetThatOverlaps) {
    // The projectile lands with its hit box on 368..442 across, 235..309 down (a shot of 766
    // straight up from the default point).
    struct Cible {
        engine::Rect boite;
        bool propice;
    };
    struct Cas {
        const char* nom;
        std::vector<Cible> cibles;  // in file order
        int touchee;                // index, -1 for none
    };
    // A target starting at 442 shares only the edge of the 368..442 span, so it must not be hit;
    // one of zero width at 400 lies inside the span and still must not be.
    const std::vector<Cas> cas = {
        {"the last of two overlapping", {{{300, 200, 200, 200}, true}, {{350, 250, 100, 100}, true}}, 1},
        {"a target that cannot be hit does not shield the one under it",
         {{{300, 200, 200, 200}, true}, {{350, 250, 100, 100}, false}},
         0},
        {"edge contact is no hit", {{{442, 272, 100, 100}, true}}, -1},
        {"a target of zero width is no hit", {{{400, 200, 0, 200}, true}}, -1},
        {"nothing under it", {{{0, 0, 50, 50}, true}}, -1},
        {"no target at all", {}, -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        LancePierre& l = lancePierre();
        std::vector<std::unique_ptr<CibleDeTest>> cibles;
        for (const Cible& cible : c.cibles) {
            cibles.push_back(std::make_unique<CibleDeTest>(
                boite(cible.boite.x, cible.boite.y, cible.boite.width, cible.boite.height), cible.propice));
            Monde::courant()->touchables().push_back(cibles.back().get());
        }
        // Kept before the shot, since the slingshot may not hand it out afterwards.
        Projectile* p = l.projectile();
        Touche t({405, 1038});
        // A drag of 766 * 242 / 1280, about 144.8 down, gives a flight of 766 up, which ends at
        // 1038 - 766 = 272.
        t.aTermine({405, 1038 + 766 * 242.0 / 1280});
        l.tire(t);
        avance(2, 20);
        EXPECT_NEAR(p->centre().y, 1038 - 766, 1e-6);
        // With touchee at -1 no index matches, so each count must be 0.
        for (std::size_t i = 0; i < cibles.size(); ++i)
            EXPECT_EQ(cibles[i]->touchee, static_cast<int>(i) == c.touchee ? 1 : 0) << i;
        Monde::courant()->touchables().clear();
    }
}
