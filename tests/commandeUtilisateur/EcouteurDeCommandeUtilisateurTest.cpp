/*
 * Plays touch gestures through the event bus and checks what the command listener makes of them:
 * aiming, firing, or nothing. The listener is created once the slingshot fixture is ready. Results
 * are read from the slingshot, its projectile and the listener's current state, also across a
 * pause, a hidden slingshot and a stopped listener.
 */
#include "commandeUtilisateur/EcouteurDeCommandeUtilisateur.hpp"

#include <gtest/gtest.h>

#include "objet/AvecLancePierre.hpp"

namespace {

class EcouteurDeCommandeUtilisateurTest : public AvecLancePierre {
protected:
    void SetUp() override {
        AvecLancePierre::SetUp();
        EcouteurDeCommandeUtilisateur::initialise();
    }
    void poste(const Evenement& e, engine::Point p) { BusDEvenement::instance()->evenementSurvenu(e, Charge(p)); }
    void commence(engine::Point p) { poste(Evenement::TOUCHE_COMMENCE, p); }
    void deplace(engine::Point p) { poste(Evenement::TOUCHE_DEPLACE, p); }
    void termine(engine::Point p) { poste(Evenement::TOUCHE_TERMINE, p); }
    void boutonSortirCacher() {
        BusDEvenement::instance()->evenementSurvenu(Evenement::SORTIR_OU_CACHER_LANCE_PIERRE_DEMANDE);
    }
    // Aiming is recognised by the type of the current state. It needs a live listener: instance()
    // is null once stoppe has run.
    bool enVisee() const {
        return dynamic_cast<const EtatCommandeDeTir*>(&EcouteurDeCommandeUtilisateur::instance()->etat()) != nullptr;
    }
};

}  // namespace

TEST_F(EcouteurDeCommandeUtilisateurTest, OnlyATouchThatBeginsOnTheReadyProjectileAimsAndFires) {
    LancePierre& l = lancePierre();
    Projectile* p = l.projectile();
    // The touch begins away from the projectile, so the move and end that follow must leave it on
    // the slingshot at (405, 1038).
    commence({100, 100});
    deplace({405, 1138});
    termine({405, 1138});
    EXPECT_EQ(l.projectile(), p);
    EXPECT_EQ(p->centre(), (engine::Point{405, 1038}));
    commence({405, 1038});
    EXPECT_TRUE(enVisee());
    deplace({405, 1138});
    EXPECT_EQ(p->centre(), (engine::Point{405, 1138}));
    termine({405, 1138});
    EXPECT_FALSE(enVisee());
    EXPECT_EQ(l.projectile(), nullptr);
    EXPECT_TRUE(p->etat().egalA(*Etats::projectile.lance()));
    // On the projectile in flight: nothing.
    commence(p->centre());
    EXPECT_FALSE(enVisee());
}

TEST_F(EcouteurDeCommandeUtilisateurTest, AnEndDuringAPauseKeepsTheGestureOpen) {
    LancePierre& l = lancePierre();
    Projectile* p = l.projectile();
    commence({405, 1038});
    deplace({405, 1100});
    EcouteurDeCommandeUtilisateur::pause();
    // Both this end and the button arrive during the pause and are dropped: the slingshot stays
    // out and the projectile unfired.
    termine({405, 1100});
    boutonSortirCacher();
    EXPECT_TRUE(l.etat().egalA(*Etats::lancePierre.sorti()));
    EXPECT_EQ(l.projectile(), p);
    EcouteurDeCommandeUtilisateur::reprends();
    // No new beginning is posted: this move belongs to the gesture opened before the pause.
    deplace({405, 1138});
    EXPECT_EQ(p->centre(), (engine::Point{405, 1138}));
    termine({405, 1138});
    EXPECT_EQ(l.projectile(), nullptr);
    boutonSortirCacher();
    EXPECT_TRUE(l.etat().egalA(*Etats::lancePierre.enTrainDEtreCache()));
}

TEST_F(EcouteurDeCommandeUtilisateurTest, HiddenMidDragTheGestureEndsNormallyAndShootsNothing) {
    LancePierre& l = lancePierre();
    commence({405, 1038});
    deplace({405, 1100});
    // Hiding comes between two moves; the later end must still leave the aiming state, with no
    // shot sound and no projectile in play.
    boutonSortirCacher();
    deplace({405, 1200});
    termine({405, 1200});
    EXPECT_FALSE(enVisee());
    EXPECT_TRUE(sonTir->lectures.empty());
    EXPECT_EQ(l.nombreDeProjectilesEnJeu(), 0u);
    EXPECT_FALSE(l.viseur().visible());
}

TEST_F(EcouteurDeCommandeUtilisateurTest, AfterItIsStoppedTouchesChangeNothing) {
    LancePierre& l = lancePierre();
    Projectile* p = l.projectile();
    EcouteurDeCommandeUtilisateur::stoppe();
    EXPECT_EQ(EcouteurDeCommandeUtilisateur::instance(), nullptr);
    commence({405, 1038});
    deplace({405, 1100});
    termine({405, 1100});
    EXPECT_EQ(l.projectile(), p);
    EcouteurDeCommandeUtilisateur::pause();  // outside a level: nothing
}
