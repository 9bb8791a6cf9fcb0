/*
 * Exercises the slingshot from its construction to its shots: a drag moves the held projectile,
 * the sight and the elastic strips, and a release fires the opposite way. After a shot a new
 * projectile is placed half a second later, provided the slingshot is out. Hiding it removes the
 * held projectile and makes touches ineffective until it is out again. The tests use the level's
 * shared description, whose numbers give the expected positions, and advance time by hand.
 */
#include "objet/lancePierre/LancePierre.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "objet/AvecLancePierre.hpp"
#include "objet/lancePierre/Touche.hpp"

namespace {

using LancePierreTest = AvecLancePierre;

// A touch that began at `de` and is now at `a`; the shot depends on the difference between the
// two.
Touche glisse(engine::Point de, engine::Point a) {
    Touche t(de);
    t.seDeplace(a);
    return t;
}

// Counts the posts of the slingshot's state event. Some come while the slingshot is being set up,
// so a test resets the count once that is done.
struct EcouteEtatLancePierre : EcouteurDEvenement {
    int fois = 0;
    EcouteEtatLancePierre() { BusDEvenement::instance()->ajouteEcouteur(*this, Evenement::LANCE_PIERRE_ETAT_MODIFIE); }
    void evenementSurvenu(const Evenement&, const Charge&) override { ++fois; }
};

}  // namespace

TEST_F(LancePierreTest, BuiltFromTheSharedFile) {
    LancePierre& l = lancePierre(false);
    EXPECT_EQ(l.positionProjectileParDefaut(), (engine::Point{405, 1038}));
    ASSERT_EQ(l.elastiques().size(), 4u);
    EXPECT_EQ(l.elastiques()[0]->position(), (engine::Point{162, 1046}));
    EXPECT_EQ(l.elastiques()[3]->position(), (engine::Point{564, 958}));
    EXPECT_EQ(l.elastiques()[0]->pointDetendu(), (engine::Point{405, 998}));
    EXPECT_FALSE(l.viseur().visible());
    EXPECT_EQ(l.projectile(), nullptr) << "in défaut, nothing is placed";
    // Relaxed at activation: each strip reaches from its anchor to the relaxed point.
    const Elastique& e = *l.elastiques()[0];
    // The angle is measured from the vertical axis to the vector from anchor to relaxed point,
    // here (243, -48).
    EXPECT_NEAR(e.rotation().angle, Vecteur::ordonnees().angle(Vecteur(405 - 162, 998 - 1046)), 1e-12);
}

TEST_F(LancePierreTest, AHundredPixelDragGivesAShotOf528Point9PixelsAwayFromTheDrag) {
    LancePierre& l = lancePierre();
    struct Cas {
        engine::Point de, a;
        engine::Point force;
    };
    // Pixels of shot for one pixel of drag, about 5.289: a drag of 100 gives 528.93.
    const double echelle = 1280.0 / 242;
    const Cas cas[] = {
        {{405, 1038}, {405, 1138}, {0, -100 * echelle}},
        {{380, 1000}, {380, 1100}, {0, -100 * echelle}},  // where on the projectile does not matter
        {{405, 1038}, {405, 938}, {0, 100 * echelle}},    // drag up, shot down
        {{405, 1038}, {465, 1118}, {-60 * echelle, -80 * echelle}},
        {{405, 1038}, {405, 1038}, {0, 0}},
    };
    for (const Cas& c : cas) {
        // Both components are scaled by the same factor and reversed. The drag (60, 80) is also
        // 100 long and so gives a shot of the same length, and a drag of zero gives a zero force.
        const Vecteur f = l.calculeVecteurForceTir(glisse(c.de, c.a));
        EXPECT_NEAR(f.x(), c.force.x, 1e-9);
        EXPECT_NEAR(f.y(), c.force.y, 1e-9);
    }
    EXPECT_NEAR(l.calculeVecteurForceTir(glisse({405, 1038}, {405, 1138})).norme(), 528.9, 0.05);
}

TEST_F(LancePierreTest, DraggingMovesTheProjectileTheSightAndTheStrips) {
    LancePierre& l = lancePierre();
    Projectile* p = l.projectile();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->centre(), (engine::Point{405, 1038}));
    EXPECT_TRUE(p->etat().egalA(*Etats::projectile.pretAEtreLance()));
    l.ajusteLeProjectile(glisse({405, 1038}, {405, 1138}));
    EXPECT_EQ(p->centre(), (engine::Point{405, 1138}));
    EXPECT_TRUE(l.viseur().visible());
    // The sight stands at the projectile's centre plus the force: 1138 - 528.925 = 609.075.
    EXPECT_NEAR(l.viseur().centre().y, 1138 - 528.925, 0.01);
    EXPECT_EQ(l.viseur().centre().x, 405);
    const Elastique& e = *l.elastiques()[0];
    // When pulled, this strip ends 33 to the left of the projectile's centre, at x = 372. Its
    // length is that of (210, 92), about 229.3.
    EXPECT_NEAR(e.hauteur(), std::hypot(405 - 33 - 162, 1138 - 1046), 1e-9);
}

TEST_F(LancePierreTest, ReleaseFiresWithTheSoundAndANewProjectileHalfASecondLater) {
    LancePierre& l = lancePierre();
    // Kept before the shot: the slingshot lets go of the projectile when it fires, yet the object
    // lives on in flight and its state is read below.
    Projectile* p = l.projectile();
    Touche t = glisse({405, 1038}, {405, 1138});
    l.ajusteLeProjectile(t);
    l.tire(t);
    EXPECT_FALSE(l.viseur().visible());
    EXPECT_EQ(l.projectile(), nullptr);
    EXPECT_TRUE(p->etat().egalA(*Etats::projectile.lance()));
    EXPECT_EQ(sonTir->lectures.size(), 1u);
    EXPECT_EQ(l.elastiques()[0]->hauteur(), std::hypot(405 - 162, 998 - 1046)) << "relaxed";
    // 0.49 s and then 0.51 s bracket the half second before the next projectile.
    avance(0.49, 49);
    EXPECT_EQ(l.projectile(), nullptr);
    avance(0.02, 2);
    ASSERT_NE(l.projectile(), nullptr);
    EXPECT_EQ(l.projectile()->centre(), (engine::Point{405, 1038}));
}

TEST_F(LancePierreTest, AReleaseWhereItBeganFiresNothing) {
    LancePierre& l = lancePierre();
    Projectile* p = l.projectile();
    l.tire(Touche({405, 1038}));
    EXPECT_EQ(l.projectile(), p);
    EXPECT_TRUE(sonTir->lectures.empty());
    // Waits beyond the half second to show that no replacement was scheduled: the projectile held
    // is still the same one.
    avance(1, 10);
    EXPECT_EQ(l.projectile(), p);
}

TEST_F(LancePierreTest, HiddenDuringADragItsMovesAndReleaseDoNothing) {
    LancePierre& l = lancePierre();
    // The drag starts before the hiding, so the sight is already shown and the release has
    // something to undo.
    l.ajusteLeProjectile(glisse({405, 1038}, {405, 1100}));
    l.sorsOuCacheToi();
    EXPECT_EQ(l.projectile(), nullptr);
    EXPECT_TRUE(l.etat().egalA(*Etats::lancePierre.enTrainDEtreCache()));
    // Hiding has already taken the projectile away. The sight's position is noted to show that a
    // further drag no longer moves it.
    const engine::Point viseur = l.viseur().position();
    l.ajusteLeProjectile(glisse({405, 1038}, {405, 1200}));
    EXPECT_EQ(l.viseur().position(), viseur);
    l.tire(glisse({405, 1038}, {405, 1200}));
    EXPECT_FALSE(l.viseur().visible());
    EXPECT_TRUE(sonTir->lectures.empty());
    avance(1, 10);
    EXPECT_EQ(l.projectile(), nullptr);
}

TEST_F(LancePierreTest, HideAndShowPostTwiceAndHiddenItComesOutBySeven) {
    EcouteEtatLancePierre ecoute;
    LancePierre& l = lancePierre();
    // Coming out during set-up may already have posted, so the count starts here.
    ecoute.fois = 0;
    l.sorsOuCacheToi();
    EXPECT_EQ(ecoute.fois, 0) << "never at the start of a move";
    l.sorsOuCacheToi();  // during the move: ignored
    // Half of the half-second move: the slingshot goes from y = 880 to 1280, so it is 200 of the
    // 400 lower.
    avance(0.25);
    EXPECT_NEAR(l.y(), 880 + 200, 1e-9);
    EXPECT_NEAR(l.elastiques()[0]->y(), 1046 + 200, 1e-9) << "the strips follow";
    avance(0.25);
    EXPECT_TRUE(l.etat().egalA(*Etats::lancePierre.cache()));
    EXPECT_EQ(l.y(), 1280);
    // The second press would have added a post or turned the move round if it had been obeyed; the
    // one post is for the arrival.
    EXPECT_EQ(ecoute.fois, 1);
    // Left alone, it starts to come out by itself within these 7 s, and posts again once it is
    // fully out.
    avance(7, 70);
    EXPECT_TRUE(l.etat().egalA(*Etats::lancePierre.enTrainDEtreSorti()));
    avance(0.5, 5);
    EXPECT_TRUE(l.etat().egalA(*Etats::lancePierre.sorti()));
    EXPECT_EQ(l.y(), 880);
    EXPECT_EQ(ecoute.fois, 2);
    ASSERT_NE(l.projectile(), nullptr);
    // Pressed while hidden, it comes out at once.
    l.sorsOuCacheToi();
    // Lets the move down finish, since a press during a move is ignored.
    avance(0.5, 5);
    l.sorsOuCacheToi();
    EXPECT_TRUE(l.etat().egalA(*Etats::lancePierre.enTrainDEtreSorti()));
}

TEST_F(LancePierreTest, HiddenWithinTheHalfSecondNoProjectileUntilOutAgainAndNeverTwo) {
    LancePierre& l = lancePierre();
    Projectile* enVol = l.projectile();
    Touche t = glisse({405, 1038}, {405, 1050});
    l.ajusteLeProjectile(t);
    l.tire(t);
    // Pressed with the next projectile still due. That placement must not take effect while the
    // slingshot is going down or hidden.
    l.sorsOuCacheToi();
    // One second covers both the half-second move and the half-second delay, so a late placement
    // would show up here.
    avance(1, 10);
    EXPECT_EQ(l.projectile(), nullptr);
    EXPECT_FALSE(enVol->etat().egalA(*Etats::projectile.pretAEtreLance())) << "the one in flight is left alone";
    l.sorsOuCacheToi();
    avance(0.5, 5);
    Projectile* nouveau = l.projectile();
    ASSERT_NE(nouveau, nullptr);
    // Placing again while one is held changes nothing.
    l.placeNouveauProjectile();
    EXPECT_EQ(l.projectile(), nouveau);
}

TEST_F(LancePierreTest, ADefaultProjectilePointOnTheBottomEdgeIsRefused) {
    // A copy is altered, so the shared description stays intact for the other tests.
    DescriptionNiveau d(NIVEAU);
    d.lancePierre->positionProjectile.y = 400;  // 880 + 400 = 1280
    // The limit itself is excluded: a point exactly on y = 1280 is refused as soon as the world is
    // initialised.
    EXPECT_THROW(Monde::initialise(d), std::invalid_argument);
}
