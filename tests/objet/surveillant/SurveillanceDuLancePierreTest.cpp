/*
 * Checks what a watcher's sight of the slingshot leads to under real game rules. The slingshot's
 * change of state reaches the watcher, whose report is counted here in vu and is also taken by the
 * current mode, as a lost life or a cut score. Each test sets the rules first, then the slingshot,
 * then the watcher, because a watch that begins with the slingshot out reports at once.
 */
#include <gtest/gtest.h>

#include "jeu/ConfigurationDuJeu.hpp"
#include "niveau/DescriptionSurveillant.hpp"
#include "objet/AvecLancePierre.hpp"
#include "objet/surveillant/Surveillant.hpp"
#include "reglesDuJeu/ApplicateurDesReglesDuJeu.hpp"
#include "reglesDuJeu/Progression.hpp"
#include "reglesDuJeu/modeDeJeu/Mode.hpp"

namespace {

// The watcher watching the shared slingshot, under the rules of a level in either mode.
class SurveillanceDuLancePierre : public AvecLancePierre, public EcouteurDEvenement {
protected:
    void SetUp() override {
        AvecLancePierre::SetUp();
        // The rules' sounds (lost life, cut score) play in silence here.
        struct Silence : FabriqueDeSon {
            std::shared_ptr<Son> creeSonPour(std::string_view) override { return aucunSon(); }
        };
        FabriqueDeSon::definisInstance(std::make_unique<Silence>());
        Configuration::instance().fusionneAvec(Configuration::normal());
        BusDEvenement::instance()->ajouteEcouteur(*this, Evenement::SURVEILLANT_VOIT_LE_LANCE_PIERRE);
    }
    // What this fixture started is taken down before the base's TearDown, the reverse of SetUp,
    // where the base comes first.
    void TearDown() override {
        ApplicateurDesReglesDuJeu::stoppe();
        surveillant_.reset();
        Progression::stoppe();
        ConfigurationDuJeu::stoppe();
        AvecLancePierre::TearDown();
    }
    void evenementSurvenu(const Evenement&, const Charge&) override { ++vu; }

    // The mode and difficulty are set before initialise, which receives the configuration. The
    // reference returned is for use before stoppe in TearDown.
    Mode& regles(const char* mode) {
        ConfigurationDuJeu::instance().mode = mode;
        ConfigurationDuJeu::instance().difficulte = "normal";
        DescriptionNiveau niveau;
        niveau.id = "bus";
        niveau.reglesDuJeu.emplace();
        niveau.reglesDuJeu->type = "standard";
        niveau.reglesDuJeu->nombreDeVies = 3;
        niveau.reglesDuJeu->temps = 60;
        ApplicateurDesReglesDuJeu::initialise(niveau, ConfigurationDuJeu::instance());
        return ApplicateurDesReglesDuJeu::instance()->mode();
    }
    // Puts the watcher straight into its watch, without the ready and turning phases, so the time
    // of the watch counts from this call.
    Surveillant& surveille() {
        DescriptionSurveillant d;
        static_cast<DescriptionObjet&>(d) = description("surveillant", 250, 120, 220, 240);
        surveillant_ = std::make_unique<Surveillant>(d);
        surveillant_->definisEtat(Etats::surveillant.enTrainDeSurveiller());
        return *surveillant_;
    }

    std::unique_ptr<Surveillant> surveillant_;
    int vu = 0;
};

TEST_F(SurveillanceDuLancePierre, EachArrivalOutDuringAWatchIsOneReportAndCostsALife) {
    Mode& mode = regles("survie");
    LancePierre& l = lancePierre(true);
    surveille();
    EXPECT_EQ(vu, 1) << "out when the watch begins";
    avance(0.5, 30);
    EXPECT_EQ(vu, 1) << "staying out is seen once";
    l.sorsOuCacheToi();
    avance(0.6, 30);
    EXPECT_TRUE(l.etat().egalA(*Etats::lancePierre.cache()));
    EXPECT_EQ(vu, 1) << "arriving hidden is not seen";
    l.sorsOuCacheToi();
    avance(0.6, 30);
    EXPECT_EQ(vu, 2) << "out again within the watch";
    // Three lives less two reports leaves one.
    EXPECT_EQ(mode.pointsDeVie(), 1);
    // This brings the time since the watch began to 0.5 + 0.6 + 0.6 + 0.4 = 2.1 s, past its end.
    avance(0.4, 30);
    EXPECT_EQ(surveillant_->etat().nom(), "transition pour surveillant defaut");
    // Hides the slingshot and brings it out again, the same moves that gave the second report
    // during the watch.
    l.sorsOuCacheToi();
    avance(0.6, 30);
    l.sorsOuCacheToi();
    avance(0.6, 30);
    EXPECT_EQ(vu, 2) << "no longer watching";
}

TEST_F(SurveillanceDuLancePierre, InTimeAttackEachReportHalvesTheScore) {
    Mode& mode = regles("timeAttack");
    mode.ajouteAuScore(300);
    lancePierre(false);
    surveille();
    EXPECT_EQ(vu, 0) << "a hidden slingshot is not seen";
    // Arriving out posts its change of state.
    Monde::courant()->lancePierre()->definisEtat(Etats::lancePierre.sorti());
    EXPECT_EQ(vu, 1);
    EXPECT_EQ(mode.score().valeur(), 150);
}

}  // namespace
