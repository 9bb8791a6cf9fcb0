/*
 * Plays the "bus" level from launch to its end with the automatic player and no display, in both
 * modes and at three difficulties, then checks the posted events and the saved progress. Control
 * goes round once per simulated frame: the player acts through the finger, the finger posts
 * touches on the event bus, then time advances. The mode and difficulty travel through the shared
 * configuration, and the rules singleton tells when the game is over.
 */
#include "application/scenario/JoueurAutomatique.hpp"

#include <gtest/gtest.h>

#include "configuration/VerificateurDeResourcesSupportees.hpp"
#include "deplacement/FabriqueDeDeplacement.hpp"
#include "deplacement/gpu/FabriqueDeDeplacementGpu.hpp"
#include "engine/FrameQueue.hpp"
#include "monde/Monde.hpp"
#include "niveau/ChargeurDeNiveau.hpp"
#include "niveau/LanceurDeNiveauBase.hpp"
#include "objet/surveillant/Surveillant.hpp"
#include "outils/GestionnaireDAleas.hpp"
#include "reglesDuJeu/AvecRegles.hpp"
#include "ressource/ChargementDeRessource.hpp"

namespace {

// The shipped "bus", read through the real loader.
DescriptionNiveau bus() {
    // The package folder is global state, so the earlier value is kept here and put back before
    // returning.
    const auto paquetPrecedent = VerificateurDeResourcesSupportees::dossierDuPaquet();
    VerificateurDeResourcesSupportees::definisDossierDuPaquet(MOONPEBBLE_PACKAGE_DIR);
    ChargeurDeNiveau chargeur{"assetsLocaux/multiratio/niveau1_77"};
    engine::FrameQueue file;
    ChargementDeRessource::definisFileDAttente(&file);
    bool termine = false;
    chargeur.assureNiveauxEnCache([&] { termine = true; });
    // At most ten drains: a load that never calls back ends the loop instead of hanging the test.
    for (int image = 0; image < 10 && !termine; ++image) file.drain();
    // The queue is a local variable, so the global pointer to it must be cleared before this
    // function returns.
    ChargementDeRessource::definisFileDAttente(nullptr);
    VerificateurDeResourcesSupportees::definisDossierDuPaquet(paquetPrecedent);
    return chargeur.charge("bus");
}

// The finger on the bus, where the game root puts a touch that began on the projectile.
class DoigtSurLeBus : public JoueurAutomatique::Doigt {
public:
    void pose(engine::Point p) override { poste(Evenement::TOUCHE_COMMENCE, p); }
    void deplace(engine::Point p) override { poste(Evenement::TOUCHE_DEPLACE, p); }
    void leve(engine::Point p) override { poste(Evenement::TOUCHE_TERMINE, p); }
    void sortOuCacheLeLancePierre() override {
        BusDEvenement::instance()->evenementSurvenu(Evenement::SORTIR_OU_CACHER_LANCE_PIERRE_DEMANDE);
    }

private:
    static void poste(const Evenement& e, engine::Point p) { BusDEvenement::instance()->evenementSurvenu(e, p); }
};

// Runs the base launcher with empty display hooks, so a level can be played with nothing to draw.
class LanceurSansAffichage : public LanceurDeNiveauBase {
protected:
    void elementActive(AvecApparence&) override {}
    void elementDesactive(AvecApparence&) override {}
};

class JoueurAutomatiqueTest : public AvecRegles, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        AvecRegles::SetUp();
        Configuration::instance().largeurDuJeu = 720;
        Configuration::instance().hauteurDuJeu = 1280;
        FabriqueDeDeplacement::definisInstance(std::make_unique<FabriqueDeDeplacementGpu>());
        // A fixed seed repeats the same random draws from run to run, so a failure can be
        // reproduced.
        GestionnaireDAleas::definisGraine(20261231);
    }
    void TearDown() override {
        // The world stops while the movement factory is still installed; the base class, set up
        // first, is torn down last.
        Monde::stoppe();
        FabriqueDeDeplacement::definisInstance(nullptr);
        AvecRegles::TearDown();
    }
    // Plays the level as the scenario does, frame by frame, until it ends or the time is up.
    double joue(const char* mode, const char* difficulte, double secondes) {
        ConfigurationDuJeu& configuration = ConfigurationDuJeu::instance();
        configuration.mode = mode;
        configuration.difficulte = difficulte;
        const DescriptionNiveau niveau = bus();
        lanceur_.prepareLancement(niveau, {});
        EXPECT_TRUE(lanceur_.lance(niveau, configuration));
        lanceur_.demarre();
        // No presenter runs here to announce the level, so the test posts this itself, after the
        // start and before the first step.
        poste(Evenement::NIVEAU_PRET);
        DoigtSurLeBus doigt;
        JoueurAutomatique joueur(doigt);
        double maintenant = 0;
        // The clock is simulated: 180 seconds are at most about 10,800 steps of 1/60, however long
        // they really take.
        while (maintenant < secondes && !mode_termine()) {
            joueur.agis(maintenant);
            leTempsPasse(1.0 / 60);
            maintenant += 1.0 / 60;
        }
        // The player is local to this method, so its shot count is copied out for the failure
        // message.
        tirs_ = joueur.tirs();
        return maintenant;
    }
    bool mode_termine() { return ApplicateurDesReglesDuJeu::instance()->mode().termine(); }

    LanceurSansAffichage lanceur_;
    int tirs_ = 0;
};

TEST_P(JoueurAutomatiqueTest, ReachesTheSurvivalTargetOfTheBusWithoutBeingSeen) {
    const double duree = joue("survie", GetParam(), 180);
    // Zero here means that the time ran out before the level ended; two would mean that the end
    // was posted twice.
    EXPECT_EQ(journal_->combien(Evenement::NIVEAU_TERMINE), 1) << "after " << duree << " s and " << tirs_ << " shots";
    EXPECT_EQ(journal_->combien(Evenement::SURVEILLANT_VOIT_LE_LANCE_PIERRE), 0);
    EXPECT_EQ(journal_->combien(Evenement::CIBLE_MALUS_TOUCHE), 0);
    lanceur_.quitte();

    // Dropping the progress singleton before reading it again makes the checks below look at what
    // was saved, not at the object used during play.
    Progression::stoppe();
    sauvegarde_.nouvelleExecution();
    ProgressionDifficulte* progression = Progression::instance().pour(GetParam());
    EXPECT_EQ(progression->niveauxDebloques, (std::vector<std::string>{"bus", "salleDeClasse"}));
    EXPECT_EQ(progression->scoresAAtteindreEnSurvie.at("bus"), 1800);
    EXPECT_EQ(progression->compteursJoue.at("bus"), 1);
}

TEST_P(JoueurAutomatiqueTest, PlaysTimeAttackUntilTheTimeRunsOut) {
    joue("timeAttack", GetParam(), 130);
    EXPECT_EQ(journal_->combien(Evenement::TEMPS_ECOULE), 1);
    // Read before the level is left and the progress dropped, as the reference for the saved best
    // score.
    const int score = ApplicateurDesReglesDuJeu::instance()->score().valeur();
    EXPECT_GT(score, 1000);
    lanceur_.quitte();
    Progression::stoppe();
    sauvegarde_.nouvelleExecution();
    EXPECT_EQ(Progression::instance().pour(GetParam())->scoresMaxEnTimeAttack.at("bus"), score);
}

INSTANTIATE_TEST_SUITE_P(Difficultes, JoueurAutomatiqueTest, testing::Values("facile", "normal", "difficile"));

}  // namespace
