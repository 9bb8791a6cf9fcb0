/*
 * Tests the scenario commands "level" and "bot", first as parsed lines, then as whole plays of the
 * bus level by the bot, in survival at three difficulties and in time attack. The plays advance
 * the game with scenario lines, then look at the rules, the world and the progress written to the
 * save folder. Those singletons are read while the JeuSansEcran that runs the level is still in
 * scope.
 */
#include "execution/scenario/CommandesDeScenario.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "HeadlessRuntime.hpp"
#include "engine/scenario/Scenario.hpp"
#include "execution/scenario/PartiesDuBot.hpp"
#include "harness/JeuSansEcran.hpp"
#include "monde/Monde.hpp"
#include "objet/Touchable.hpp"
#include "objet/etat/EtatDObjet.hpp"
#include "objet/etat/Etats.hpp"
#include "objet/lancePierre/LancePierre.hpp"
#include "objet/surveillant/Surveillant.hpp"
#include "reglesDuJeu/ApplicateurDesReglesDuJeu.hpp"
#include "reglesDuJeu/Progression.hpp"
#include "reglesDuJeu/modeDeJeu/Mode.hpp"

namespace {

using nlohmann::json;

TEST(CommandesDeScenario, ABadLevelModeDifficultyOrDurationIsAMalformedLine) {
    // The parser knows these two commands only between enregistre and termine. The supplier may
    // return null because this test parses lines without running them.
    CommandesDeScenario::enregistre([] { return nullptr; });
    const struct {
        const char* ligne;
        const char* dit;
    } cas[] = {
        {"level bus", "level takes 3 arguments"},
        {"level autobus survie normal", "\"autobus\" is not a level"},
        {"level bus survival normal", "\"survival\" is not a mode"},
        {"level bus survie Normal", "\"Normal\" is not a difficulty"},
        {"bot", "bot takes 1 argument"},
        {"bot 0", "is not a number of seconds"},
        {"bot soon", "is not a number of seconds"},
    };
    for (const auto& c : cas) {
        try {
            engine::Scenario::parse(std::string("wait 1\n") + c.ligne);
            ADD_FAILURE() << c.ligne << " was taken";
        } catch (const engine::ScenarioError& e) {
            EXPECT_EQ(e.line(), 2) << c.ligne;
            EXPECT_NE(std::string(e.what()).find(c.dit), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(engine::Scenario::parse("level bus timeAttack difficile\nbot 180").steps().size(), 2u);
    CommandesDeScenario::termine();
    // The same command parsed just above, with 180; once the commands are withdrawn it is refused.
    EXPECT_THROW(engine::Scenario::parse("bot 1"), engine::ScenarioError);
}

class LeBusJoueParLeBot : public testing::TestWithParam<const char*> {
protected:
    // Both runs of a test share this folder. The destructor removes it, so it goes even when a
    // failed ASSERT leaves the body early.
    std::filesystem::path sauvegarde_ = enginetest::scratchFolder("moonpebble-bus", "");
    ~LeBusJoueParLeBot() override { std::filesystem::remove_all(sauvegarde_); }
};

TEST_P(LeBusJoueParLeBot, ReachesTheSurvivalTargetAndTheProgressOutlivesTheRun) {
    const std::string difficulte = GetParam();
    {
        // The enclosing block ends this game before the second one starts, so the two never run
        // side by side on the same folder.
        JeuSansEcran jeu({"--screen", "720x1280", "--seed", "11", "--save-dir", sauvegarde_.string()});
        jeu.demarre().fais("level bus survie " + difficulte).fais("shot bus-debut.png");
        jeu.garde({"bus-debut.png"});
        bool milieu = false;
        bool touche = false;
        bool surveille = false;
        // At most 1800 steps of 0.1 s, so 180 s of play, cut short when the mode ends. Short steps
        // let the test look at the world between them.
        for (int i = 0; i < 180 * 10 && !ApplicateurDesReglesDuJeu::instance()->mode().termine(); ++i) {
            jeu.fais("bot 0.1");
            // Captures and the slingshot check belong to the normal run; the other difficulties
            // just play on.
            if (difficulte != "normal") continue;
            bool bonus = false, malus = false, touchee = false;
            // The flags start afresh at each step, so the capture below needs a bonus and a malus
            // present at the same moment, not merely both seen during the play.
            for (const Touchable* cible : Monde::courant()->touchables()) {
                bonus |= cible->etat().nom() == "bonus";
                malus |= cible->etat().nom() == "malus";
                touchee |= cible->etat().nom() == "cible standard bonus touché";
            }
            if (!milieu && bonus && malus) {
                milieu = true;
                jeu.fais("shot bus-bonus-et-malus.png");
                jeu.garde({"bus-bonus-et-malus.png"});
            }
            if (!surveille && Monde::courant()->surveillant()->etat().nom() == "en train de surveiller") {
                surveille = true;
                // Checked at the first step where the supervisor is found watching; surveille then
                // keeps this block from running again.
                EXPECT_FALSE(Monde::courant()->lancePierre()->etat().egalA(*Etats::lancePierre.sorti()))
                    << "the bot hid the slingshot in time";
                jeu.fais("shot bus-surveillant.png");
                jeu.garde({"bus-surveillant.png"});
            }
            if (!touche && touchee) {
                touche = true;
                jeu.fais("shot bus-touche.png");
                jeu.garde({"bus-touche.png"});
            }
        }
        // The loop also stops when its steps run out, so this tells a finished play from one that
        // took too long.
        ASSERT_TRUE(ApplicateurDesReglesDuJeu::instance()->mode().termine());
        EXPECT_EQ(ApplicateurDesReglesDuJeu::instance()->pointsDeVie(), 3) << "never seen, never a malus";
        // The store holds it before the level is quit: a game closed on the end screen keeps it.
        const json stocke = progres(sauvegarde_).at(difficulte);
        // The survival play adds "salleDeClasse" to the unlocked levels; the time attack test
        // below expects "bus" alone.
        EXPECT_EQ(stocke.at("niveauxDebloques"), json({"bus", "salleDeClasse"}));
        EXPECT_EQ(stocke.at("scoresAAtteindreEnSurvie").at("bus"), 1800);
        EXPECT_EQ(stocke.at("compteursJoue").at("bus"), 1);
    }
    // A second run reads it back.
    JeuSansEcran suivant({"--screen", "720x1280", "--save-dir", sauvegarde_.string()});
    // No level is launched in this run, so the play count must still be 1 when read back.
    suivant.demarre();
    ProgressionDifficulte& relue = *Progression::instance().pour(difficulte);
    EXPECT_EQ(relue.niveauxDebloques, (std::vector<std::string>{"bus", "salleDeClasse"}));
    EXPECT_EQ(relue.scoresAAtteindreEnSurvie.at("bus"), 1800);
    EXPECT_EQ(relue.compteursJoue.at("bus"), 1);
}

// Each value serves both as the last word of the level line and as the key of the saved progress.
INSTANTIATE_TEST_SUITE_P(Difficultes, LeBusJoueParLeBot, testing::Values("facile", "normal", "difficile"));

TEST(LeBusEnTimeAttack, ThePlayGoesOnUntilTheTimeRunsOutAndTheBestScoreIsStored) {
    const std::filesystem::path sauvegarde = enginetest::scratchFolder("moonpebble-bus-ta", "");
    {
        JeuSansEcran jeu({"--screen", "720x1280", "--seed", "5", "--save-dir", sauvegarde.string()});
        jeu.demarre().fais("level bus timeAttack normal").fais("bot 180");
        const Mode& mode = ApplicateurDesReglesDuJeu::instance()->mode();
        EXPECT_TRUE(mode.termine());
        // The time left must stop at exactly 0 and not run below it.
        EXPECT_EQ(mode.tempsRestant(), 0);
        const int score = mode.score().valeur();
        EXPECT_GT(score, 1000);
        // The stored best is compared with the score of the play itself, while the game is still
        // open, so saving must not wait for the level to be quit.
        EXPECT_EQ(progres(sauvegarde).at("normal").at("scoresMaxEnTimeAttack").at("bus"), score);
        EXPECT_EQ(progres(sauvegarde).at("normal").at("niveauxDebloques"), json({"bus"}))
            << "time attack unlocks nothing";
    }
    std::filesystem::remove_all(sauvegarde);
}

}  // namespace
