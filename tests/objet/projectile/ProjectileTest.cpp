/*
 * Takes projectiles through their whole life: made by the bag, centred, made ready, activated,
 * thrown, landed, faded and deactivated. The fixture's helper does the steps up to activation, so
 * a test starts just before the throw and then moves time with avance. The fade is ended by hand
 * through the in-memory appearance, which also counts the resets and fades asked of it. The last
 * test gives projectiles back to the bag and tells a reused one from a new one.
 */
#include "objet/projectile/Projectile.hpp"

#include <gtest/gtest.h>

#include "objet/AvecLancePierre.hpp"
#include "objet/projectile/SacDeMunitions.hpp"

namespace {

class ProjectileTest : public AvecLancePierre {
protected:
    // Keeps the names of the two events in order of arrival and marks those whose charge carries a
    // Projectile, so one comparison covers the name, the order and the charge.
    struct Ecoute : EcouteurDEvenement {
        std::vector<std::string> recu;
        Ecoute() {
            // The list holds addresses so that the events themselves are not copied into it.
            for (const Evenement* e : {&Evenement::PROJECTILE_LANCE_TERMINE, &Evenement::ELEMENT_DESACTIVE})
                BusDEvenement::instance()->ajouteEcouteur(*this, *e);
        }
        void evenementSurvenu(const Evenement& e, const Charge& c) override {
            recu.push_back(e.nom() + (c.objet<Projectile>() ? " (projectile)" : ""));
        }
    };

    // Both the bag and modele are local to this call, so the projectile returned is used after
    // they are gone.
    std::unique_ptr<Projectile> projectile() {
        DescriptionObjet modele = *DescriptionNiveau(NIVEAU).projectile;
        auto p = SacDeMunitions(modele).creeProjectile();
        p->centreToiSur({405, 1038});
        p->soisPretAEtreLance();
        p->activeToi();
        return p;
    }
    // The cast is unchecked: it holds only as long as the fixture gives projectiles an
    // ApparenceEnMemoire.
    ApparenceEnMemoire& apparence(Projectile& p) { return static_cast<ApparenceEnMemoire&>(p.apparence()); }
};

}  // namespace

TEST_F(ProjectileTest, FliesLandsOncePostsFadesAndGoes) {
    Ecoute ecoute;
    auto p = projectile();
    EXPECT_TRUE(apparence(*p).touchable());
    EXPECT_EQ(apparence(*p).remisesAZero, 1) << "ready means fully opaque";
    // 960 units at 1280 × 0.75 units a second: 1 s.
    p->lanceToiVers(Vecteur(0, -960));
    avance(0.5, 30);
    EXPECT_NEAR(p->centre().y, 1038 - 480, 1e-6);
    EXPECT_TRUE(ecoute.recu.empty());
    avance(0.5, 30);
    EXPECT_NEAR(p->centre().y, 78, 1e-9);
    EXPECT_TRUE(p->etat().egalA(*Etats::projectile.lanceTermine()));
    EXPECT_EQ(ecoute.recu, (std::vector<std::string>{"projectile lancé terminé (projectile)"}));
    EXPECT_EQ(apparence(*p).disparitions, 1);
    EXPECT_EQ(p->largeur(), 148);
    // Landing only starts the fade. Its end moves the state to disparu and posts the deactivation,
    // the second and last event.
    apparence(*p).termineLaDisparition();
    EXPECT_TRUE(p->etat().egalA(*Etats::projectile.disparu()));
    EXPECT_EQ(ecoute.recu.back(), "élément désactivé");
    EXPECT_FALSE(p->actif());
    avance(1, 10);
    EXPECT_EQ(ecoute.recu.size(), 2u);
}

TEST_F(ProjectileTest, FlightTimeFollowsTheLengthOnlyAndNothingClampsIt) {
    // The three vectors are all 96 long (57.6² + 76.8² = 96²), hence 0.1 s at 960 units a second:
    // still flying at 0.099 s, landed at 0.101 s.
    for (const Vecteur& force : {Vecteur(0, -96), Vecteur(96, 0), Vecteur(-57.6, 76.8)}) {
        auto p = projectile();
        p->lanceToiVers(force);
        avance(0.099, 3);
        EXPECT_TRUE(p->etat().egalA(*Etats::projectile.lance()));
        avance(0.002);
        EXPECT_TRUE(p->etat().egalA(*Etats::projectile.lanceTermine()));
    }
    auto loin = projectile();
    // 5000 units take about 5.2 s, so 6 s is enough, and the flight ends at y = -3962, far above
    // the scene's origin.
    loin->lanceToiVers(Vecteur(0, -5000));
    avance(6, 60);
    EXPECT_TRUE(loin->etat().egalA(*Etats::projectile.lanceTermine()));
    EXPECT_NEAR(loin->centre().y, 1038 - 5000, 1e-6);
}

TEST_F(ProjectileTest, TouchedOnItsBoxLeftAndTopEdgesIn) {
    auto p = projectile();  // 331..479 across, 964..1112 down
    struct Cas {
        engine::Point point;
        bool dedans;
    };
    // The right and bottom edges are out: 478.9 is touched, 479 is not.
    for (const Cas& c : {Cas{{331, 964}, true}, Cas{{478.9, 1111.9}, true}, Cas{{479, 1000}, false},
                         Cas{{400, 1112}, false}, Cas{{330.9, 1000}, false}})
        EXPECT_EQ(p->estToucheSur(c.point), c.dedans) << c.point.x << ", " << c.point.y;
}

TEST_F(ProjectileTest, TheBagHandsAProjectileThatLeftTheSceneOutAgainAsNewAndNeverOneInPlay) {
    SacDeMunitions sac(*DescriptionNiveau(NIVEAU).projectile);
    auto lance = sac.creeProjectile();
    lance->centreToiSur({405, 1038});
    lance->soisPretAEtreLance();
    lance->activeToi();
    lance->lanceToiVers(Vecteur(0, -96));
    avance(0.2, 6);
    apparence(*lance).termineLaDisparition();
    ASSERT_TRUE(lance->etat().egalA(*Etats::projectile.disparu()));
    // The address and the count are read before the move, which leaves lance null.
    Projectile* const parti = lance.get();
    const int remises = apparence(*lance).remisesAZero;
    sac.reprends(std::move(lance));

    auto suivant = sac.creeProjectile();
    EXPECT_EQ(suivant.get(), parti);
    EXPECT_TRUE(suivant->etat().egalA(*Etats::defaut()));
    EXPECT_FALSE(suivant->actif());
    EXPECT_EQ(apparence(*suivant).remisesAZero, remises + 1) << "fully opaque again";
    // It flies as a new one.
    suivant->centreToiSur({405, 1038});
    suivant->soisPretAEtreLance();
    suivant->activeToi();
    suivant->lanceToiVers(Vecteur(0, -96));
    avance(0.2, 6);
    EXPECT_TRUE(suivant->etat().egalA(*Etats::projectile.lanceTermine()));
    EXPECT_NEAR(suivant->centre().y, 1038 - 96, 1e-6);

    // Withdrawn with the slingshot, never thrown: kept as well.
    auto retire = sac.creeProjectile();
    retire->soisPretAEtreLance();
    retire->activeToi();
    retire->desactiveToi();
    Projectile* const retireAdresse = retire.get();
    sac.reprends(std::move(retire));
    auto reutilise = sac.creeProjectile();
    EXPECT_EQ(reutilise.get(), retireAdresse);
    EXPECT_TRUE(reutilise->etat().egalA(*Etats::defaut()));
    // One still in play is not the bag's.
    reutilise->activeToi();
    sac.reprends(std::move(reutilise));
    auto autre = sac.creeProjectile();
    // The reset count tells a new projectile from a reused one. Comparing addresses would prove
    // little, since freed memory can be handed out again.
    EXPECT_EQ(apparence(*autre).remisesAZero, 0) << "a new one, never shown";
}
