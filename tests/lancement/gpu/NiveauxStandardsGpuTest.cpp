// Each standard level on screen, played by the bot: it shows every picture its objects need and
// plays every sound it names without a word in the log, its targets turn bonus and malus, its
// watcher (where it has one) turns to watch while the bot keeps the slingshot hidden.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "harness/JeuSansEcran.hpp"
#include "harness/JournalSurveille.hpp"
#include "monde/Monde.hpp"
#include "objet/Touchable.hpp"
#include "objet/etat/EtatDObjet.hpp"
#include "objet/etat/Etats.hpp"
#include "objet/lancePierre/LancePierre.hpp"
#include "objet/surveillant/Surveillant.hpp"
#include "reglesDuJeu/ApplicateurDesReglesDuJeu.hpp"
#include "reglesDuJeu/modeDeJeu/Mode.hpp"

namespace {

class NiveauStandardGpu : public testing::TestWithParam<const char*> {
protected:
    void shot(const std::string& nom) {
        jeu_.fais("shot " + nom);
        jeu_.garde({nom});
    }

    JournalSurveille journal_;
    JeuSansEcran jeu_{{"--screen", "720x1280", "--seed", "4"}};
};

TEST_P(NiveauStandardGpu, ShowsItsTargetsInBonusAndMalusAndItsWatcherWatchingWithNothingLogged) {
    const std::string id = GetParam();
    jeu_.demarre().fais("level " + id + " survie normal").fais("wait 0.5");
    shot(id + "-debut.png");
    const Surveillant* surveillant = Monde::courant()->surveillant();
    bool bonusEtMalus = false;
    bool surveille = surveillant == nullptr;
    // Up to a minute of play, a tenth of a second at a time, until every picture wanted is taken.
    for (int i = 0; i < 600 && !(bonusEtMalus && surveille); ++i) {
        jeu_.fais("bot 0.1");
        ASSERT_FALSE(ApplicateurDesReglesDuJeu::instance()->mode().termine() &&
                     ApplicateurDesReglesDuJeu::instance()->pointsDeVie() <= 0)
            << "the bot lost the level";
        bool bonus = false, malus = false;
        for (const Touchable* cible : Monde::courant()->touchables()) {
            bonus |= cible->etat().nom() == "bonus";
            malus |= cible->etat().nom() == "malus";
        }
        const bool regarde = surveillant && surveillant->etat().nom() == "en train de surveiller";
        if (regarde) {
            EXPECT_FALSE(Monde::courant()->lancePierre()->etat().egalA(*Etats::lancePierre.sorti()))
                << "the bot hides the slingshot while the watcher watches";
        }
        // One frame with both, and the watcher watching where there is one; else each on its own.
        if (!bonusEtMalus && bonus && malus && (!surveillant || regarde)) {
            bonusEtMalus = surveille = true;
            shot(id + "-en-jeu.png");
        } else if (!bonusEtMalus && bonus && malus && i >= 300) {
            bonusEtMalus = true;
            shot(id + "-bonus-et-malus.png");
        } else if (!surveille && regarde && i >= 300) {
            surveille = true;
            shot(id + "-surveillant.png");
        }
    }
    EXPECT_TRUE(bonusEtMalus) << "a target in bonus and one in malus at once";
    EXPECT_TRUE(surveille) << "the watcher watching";
    EXPECT_EQ(ApplicateurDesReglesDuJeu::instance()->pointsDeVie(), 3) << "never seen, never a malus";
}

INSTANTIATE_TEST_SUITE_P(Niveaux, NiveauStandardGpu,
                         testing::Values("bus", "salleDeClasse", "courDeRecreation", "cantine", "ballons",
                                         "pistoletDOr", "couveuse", "montagne", "plage", "mare", "oies", "cochons",
                                         "supermarche", "cinema", "piscine"),
                         [](const testing::TestParamInfo<const char*>& cas) { return std::string(cas.param); });

}  // namespace
