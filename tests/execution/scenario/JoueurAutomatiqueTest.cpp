/*
 * Runs the bot over shipped levels against the real rules with nothing drawn, then checks what was
 * stored. A test goes through the fixture in one order: the level is read, launched and started,
 * the bot and the clock advance in turn until the mode ends or the time limit passes, the launcher
 * quits, and the progress is read back. The rules, the progress, the configuration and the random
 * generator are shared singletons or statics, so the fixture sets them before each test. Survival
 * runs check the journal of events and the unlocked level, timed runs the stored best score.
 */
#include "execution/scenario/JoueurAutomatique.hpp"

#include <gtest/gtest.h>

#include "configuration/VerificateurDeResourcesSupportees.hpp"
#include "deplacement/FabriqueDeDeplacement.hpp"
#include "deplacement/gpu/FabriqueDeDeplacementGpu.hpp"
#include "engine/platform/FrameQueue.hpp"
#include "harness/DoigtSurLeNiveau.hpp"
#include "lancement/LanceurDeNiveauBase.hpp"
#include "monde/Monde.hpp"
#include "niveau/ChargeurDeNiveau.hpp"
#include "objet/surveillant/Surveillant.hpp"
#include "outils/GestionnaireDAleas.hpp"
#include "reglesDuJeu/AvecRegles.hpp"
#include "ressource/ChargementDeRessource.hpp"

namespace {

// A shipped level, read through the real loader.
DescriptionNiveau livre(const std::string& id) {
    // The package folder is static state shared by the whole process, so the previous one is kept
    // here and put back once the files are in. Other tests then still find their own package.
    const auto paquetPrecedent = VerificateurDeResourcesSupportees::dossierDuPaquet();
    VerificateurDeResourcesSupportees::definisDossierDuPaquet(MOONPEBBLE_PACKAGE_DIR);
    ChargeurDeNiveau chargeur{"assetsLocaux/multiratio/niveau1_77"};
    // The queue lives on this stack frame, which is why the loader is pointed back at null before
    // returning: a later load would otherwise use a destroyed queue.
    engine::FrameQueue file;
    ChargementDeRessource::definisFileDAttente(&file);
    bool termine = false;
    chargeur.assureNiveauxEnCache([&] { termine = true; });
    // Nothing else drains this queue, so the loading only progresses here. The bound of ten drains
    // keeps a load that never completes from hanging the test.
    for (int image = 0; image < 10 && !termine; ++image) file.drain();
    ChargementDeRessource::definisFileDAttente(nullptr);
    VerificateurDeResourcesSupportees::definisDossierDuPaquet(paquetPrecedent);
    return chargeur.charge(id);
}

// The two display hooks are empty, so objects can become active or inactive without any picture
// behind them.
class LanceurSansAffichage : public LanceurDeNiveauBase {
protected:
    void elementActive(AvecApparence&) override {}
    void elementDesactive(AvecApparence&) override {}
};

// A level and a difficulty, for the bot to play.
struct Partie {
    const char* niveau;
    const char* difficulte;
};

// GoogleTest finds this operator by argument lookup and prints the level and difficulty of a
// failing case, instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Partie& p) { return os << p.niveau << " " << p.difficulte; }

class JoueurAutomatiqueTest : public AvecRegles, public testing::WithParamInterface<Partie> {
protected:
    void SetUp() override {
        AvecRegles::SetUp();
        // The whole catalogue is available, so that every level has its next one to unlock.
        for (const FicheChapitre& chapitre : Niveaux::instance().tousLesNiveaux())
            for (const auto& fiche : chapitre.niveaux) paquet_->ecrisJouable(fiche->id);
        // A fatal failure inside SetUp makes GoogleTest skip the test body, so no level is played
        // on a catalogue that did not load.
        ASSERT_TRUE(paquet_->charge());
        Configuration::instance().largeurDuJeu = 720;
        Configuration::instance().hauteurDuJeu = 1280;
        FabriqueDeDeplacement::definisInstance(std::make_unique<FabriqueDeDeplacementGpu>());
        // A fixed seed before each test gives the same draws whatever ran earlier, so a failing
        // case can be replayed alone.
        GestionnaireDAleas::definisGraine(20261231);
    }
    // Plays the level as the scenario does, frame by frame, until it ends or the time is up.
    double joue(const char* mode, double secondes) {
        ConfigurationDuJeu& configuration = ConfigurationDuJeu::instance();
        configuration.mode = mode;
        configuration.difficulte = GetParam().difficulte;
        const DescriptionNiveau niveau = livre(GetParam().niveau);
        lanceur_.prepareLancement(niveau, {});
        // EXPECT rather than ASSERT: the fatal form returns without a value and does not compile
        // in a function returning double.
        EXPECT_TRUE(lanceur_.lance(niveau, configuration));
        lanceur_.demarre();
        poste(Evenement::NIVEAU_PRET);
        DoigtSurLeNiveau doigt;
        JoueurAutomatique joueur(doigt);
        double maintenant = 0;
        // Time is simulated, not measured: 180 seconds is about 10800 turns of 1/60 s, run as fast
        // as the machine allows. The bot acts first on each turn, then the rules see the time
        // pass, so its clock agrees with the time already played.
        while (maintenant < secondes && !mode_termine()) {
            joueur.agis(maintenant);
            leTempsPasse(1.0 / 60);
            maintenant += 1.0 / 60;
        }
        tirs_ = joueur.tirs();
        return maintenant;
    }
    bool mode_termine() { return ApplicateurDesReglesDuJeu::instance()->mode().termine(); }
    // The record of the test's difficulty, as the next run reads it back from the store.
    ProgressionDifficulte& relue() {
        // The order matters: the progress in memory is stopped first, then the store begins a new
        // run, and only then does instance() give progress to read. The reference returned belongs
        // to that new progress.
        Progression::stoppe();
        sauvegarde_.nouvelleExecution();
        return *Progression::instance().pour(GetParam().difficulte);
    }

    LanceurSansAffichage lanceur_;
    int tirs_ = 0;
};

// Survival: the bot reaches the level's target and unlocks the next level without a single
// malus or report of the watcher (hiding the slingshot in time, reading the announced rule).
class JoueurAutomatiqueEnSurvie : public JoueurAutomatiqueTest {};

TEST_P(JoueurAutomatiqueEnSurvie, ReachesTheTargetWithoutBeingSeenNorHittingAMalus) {
    const std::string id = GetParam().niveau;
    // The target comes from a separate read of the level, so the check does not depend on what the
    // run did to its own copy.
    const int cible = livre(id).reglesDuJeu->scoreAAtteindre;
    const double duree = joue("survie", 180);
    EXPECT_EQ(journal_->combien(Evenement::NIVEAU_TERMINE), 1) << "after " << duree << " s and " << tirs_ << " shots";
    EXPECT_EQ(journal_->combien(Evenement::SURVEILLANT_VOIT_LE_LANCE_PIERRE), 0);
    EXPECT_EQ(journal_->combien(Evenement::CIBLE_MALUS_TOUCHE), 0);
    lanceur_.quitte();

    // The next level is dereferenced unchecked, so a level listed for this suite must have a
    // successor in the catalogue.
    const std::string suivant = Niveaux::instance().niveauSuivant(id)->id;
    ProgressionDifficulte& progression = relue();
    EXPECT_NE(std::find(progression.niveauxDebloques.begin(), progression.niveauxDebloques.end(), suivant),
              progression.niveauxDebloques.end())
        << suivant;
    // Strictly greater: a stored score equal to the target fails. at() throws when the level has
    // no entry, which also fails the test.
    EXPECT_GT(progression.scoresAAtteindreEnSurvie.at(id), cible);
    EXPECT_EQ(progression.compteursJoue.at(id), 1);
}

// Every standard level at normal, every level with a watcher at hard too, and the bus at easy.
INSTANTIATE_TEST_SUITE_P(
    Niveaux, JoueurAutomatiqueEnSurvie,
    testing::Values(Partie{"bus", "facile"}, Partie{"bus", "normal"}, Partie{"bus", "difficile"},
                    Partie{"salleDeClasse", "normal"}, Partie{"salleDeClasse", "difficile"},
                    Partie{"courDeRecreation", "normal"}, Partie{"courDeRecreation", "difficile"},
                    Partie{"cantine", "normal"}, Partie{"cantine", "difficile"}, Partie{"ballons", "normal"},
                    Partie{"ballons", "difficile"}, Partie{"pistoletDOr", "normal"}, Partie{"couveuse", "normal"},
                    Partie{"couveuse", "difficile"}, Partie{"montagne", "normal"}, Partie{"plage", "normal"},
                    Partie{"plage", "difficile"}, Partie{"mare", "normal"}, Partie{"oies", "normal"},
                    Partie{"cochons", "normal"}, Partie{"supermarche", "normal"}, Partie{"cinema", "normal"},
                    Partie{"piscine", "normal"}, Partie{"piscine", "difficile"}),
    [](const testing::TestParamInfo<Partie>& cas) {
        // Gives names such as "bus_facile". GoogleTest accepts only letters, digits and
        // underscores here, and each name must be unique in the suite.
        return std::string(cas.param.niveau) + "_" + cas.param.difficulte;
    });

class JoueurAutomatiqueEnTimeAttack : public JoueurAutomatiqueTest {};

TEST_P(JoueurAutomatiqueEnTimeAttack, PlaysUntilTheTimeRunsOut) {
    joue("timeAttack", 130);
    EXPECT_EQ(journal_->combien(Evenement::TEMPS_ECOULE), 1);
    // Read while the level is still launched, to be compared after the quit with the best score
    // read back from the store.
    const int score = ApplicateurDesReglesDuJeu::instance()->score().valeur();
    EXPECT_GT(score, 1000);
    lanceur_.quitte();
    EXPECT_EQ(relue().scoresMaxEnTimeAttack.at(GetParam().niveau), score);
}

// Cases are named by difficulty alone, which stays unique only while a single level is listed; a
// second level would need its name added.
INSTANTIATE_TEST_SUITE_P(Bus, JoueurAutomatiqueEnTimeAttack,
                         testing::Values(Partie{"bus", "facile"}, Partie{"bus", "normal"}, Partie{"bus", "difficile"}),
                         [](const testing::TestParamInfo<Partie>& cas) { return std::string(cas.param.difficulte); });

}  // namespace
