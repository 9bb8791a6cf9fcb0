// The bot plays the moving, memory and musical levels through the scenario's "bot" line, in the
// real game: each ends as its rules say, and the progress reaches the store. A frame of each
// level at its start and one in play are kept in MOONPEBBLE_CAPTURES when it names a folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "HeadlessRuntime.hpp"
#include "execution/scenario/PartiesDuBot.hpp"
#include "monde/Monde.hpp"
#include "objet/Touchable.hpp"
#include "objet/etat/EtatDObjet.hpp"
#include "reglesDuJeu/ApplicateurDesReglesDuJeu.hpp"
#include "reglesDuJeu/modeDeJeu/Mode.hpp"
#include "reglesDuJeu/typeDeNiveau/NiveauMusical.hpp"

namespace {

using nlohmann::json;

int combienEn(const std::string& etat) {
    int n = 0;
    for (const Touchable* cible : Monde::courant()->touchables()) n += cible->etat().nom() == etat;
    return n;
}

struct Partie {
    const char* niveau;
    const char* mode;
    // The level that its survival run unlocks, by its target or by its own rule; none after the
    // last level of the catalogue.
    const char* suivant;
    // A moment of play worth a frame.
    std::function<bool()> enJeu;
};

void PrintTo(const Partie& partie, std::ostream* sortie) { *sortie << partie.niveau << " " << partie.mode; }

class NiveauxSpeciauxJouesParLeBot : public testing::TestWithParam<Partie> {
protected:
    std::filesystem::path sauvegarde_ = enginetest::scratchFolder("moonpebble-speciaux", "");
    ~NiveauxSpeciauxJouesParLeBot() override { std::filesystem::remove_all(sauvegarde_); }
};

TEST_P(NiveauxSpeciauxJouesParLeBot, EndsByItsOwnRuleWithoutAMistake) {
    const Partie& partie = GetParam();
    const std::string niveau = partie.niveau;
    const std::string prefixe = niveau + "-" + partie.mode;
    JeuSansEcran jeu({"--screen", "720x1280", "--seed", "3", "--save-dir", sauvegarde_.string()});
    jeu.demarre().fais("level " + niveau + " " + partie.mode + " normal").fais("wait 1");
    jeu.fais("shot " + prefixe + "-debut.png");
    jeu.garde({prefixe + "-debut.png"});
    const Mode& mode = ApplicateurDesReglesDuJeu::instance()->mode();
    bool vu = false;
    // Lines of a quarter of a second: what the bot saw lasts from one to the next.
    for (int i = 0; i < 240 * 4 && !mode.termine(); ++i) {
        jeu.fais("bot 0.25");
        if (!vu && partie.enJeu()) {
            vu = true;
            jeu.fais("shot " + prefixe + "-en-jeu.png");
            jeu.garde({prefixe + "-en-jeu.png"});
        }
    }
    ASSERT_TRUE(mode.termine()) << "within 240 s";
    EXPECT_TRUE(vu) << "the moment of play showed";
    if (mode.pointsDeVieLimite()) {
        EXPECT_EQ(mode.pointsDeVie(), 3) << "no malus, no mismatch, no wrong note";
        // Stored at once, the level still on its end screen.
        const json attendus = partie.suivant ? json({"bus", partie.suivant}) : json({"bus"});
        EXPECT_EQ(progres(sauvegarde_).at("normal").at("niveauxDebloques"), attendus);
    } else {
        EXPECT_GT(mode.tempsRestant(), 0) << "completed before the time ran out";
        EXPECT_NEAR(progres(sauvegarde_).at("normal").at("tempsMinEnTimeAttack").at(niveau).get<double>(),
                    mode.tempsEcoule(), 1e-6);
    }
}

const auto unCanardTouche = [] { return combienEn("cible mouvante bonus touche") > 0; };
const auto desPairesEtDesCartesCachees = [] {
    return combienEn("dévoilée") >= 4 && combienEn("defaut pour cible memory") >= 4;
};
const auto troisNotesJouees = [] {
    const auto* musical = dynamic_cast<const NiveauMusical*>(&ApplicateurDesReglesDuJeu::instance()->typeDeNiveau());
    return musical && musical->notesJoueesALaSuite() >= 3 && combienEn("touchee") > 0;
};

INSTANTIATE_TEST_SUITE_P(Niveaux, NiveauxSpeciauxJouesParLeBot,
                         testing::Values(Partie{"pecheAuxCanards", "survie", "couveuse", unCanardTouche},
                                         Partie{"pingouins", "survie", "montagne", unCanardTouche},
                                         Partie{"memory", "survie", nullptr, desPairesEtDesCartesCachees},
                                         Partie{"memory", "timeAttack", nullptr, desPairesEtDesCartesCachees},
                                         Partie{"perroquetsMusicaux", "survie", "pingouins", troisNotesJouees},
                                         Partie{"perroquetsMusicaux", "timeAttack", nullptr, troisNotesJouees}),
                         [](const testing::TestParamInfo<Partie>& cas) {
                             return std::string(cas.param.niveau) + "_" + cas.param.mode;
                         });

}  // namespace
