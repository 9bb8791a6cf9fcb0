// The level list: which levels it shows, their record lines, and tap against drag.
#include <gtest/gtest.h>

#include "HeadlessRuntime.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ScrollContainer.hpp"
#include "execution/scenario/PartiesDuBot.hpp"
#include "jeu/ConfigurationDuJeu.hpp"
#include "niveau/Niveaux.hpp"
#include "presentation/Menus.hpp"
#include "presentation/gpu/screen/ScreenChoixNiveau.hpp"
#include "presentation/presentateur/PresentateurChoixNiveau.hpp"
#include "presentation/presentateur/PresentateurNiveau.hpp"
#include "reglesDuJeu/ApplicateurDesReglesDuJeu.hpp"
#include "reglesDuJeu/Progression.hpp"
#include "reglesDuJeu/modeDeJeu/Mode.hpp"

namespace {

using namespace menus;

struct Liste {
    std::size_t chapitres = 0;
    std::vector<engine::ui::Button*> panneaux;
};

Liste listeAffichee() {
    Liste l;
    for (engine::DisplayObject* c : ecranAffiche<ScreenChoixNiveau>().controles()) {
        if (typeid(*c) == typeid(engine::ui::Label)) ++l.chapitres;
        if (typeid(*c) == typeid(engine::ui::Button)) l.panneaux.push_back(static_cast<engine::ui::Button*>(c));
    }
    return l;
}

void versLaListe(JeuSansEcran& jeu, int difficulte = 1, int mode = 0) {
    jeu.fais(kJouer).fais("wait 0.05").fais(colonne(difficulte)).fais("wait 0.05").fais(colonne(mode)).fais("wait 0.1");
    ASSERT_EQ(ecran(), "ChoixNiveau");
}

void versLAccueil(JeuSansEcran& jeu) {
    while (ecran() != "Accueil") jeu.fais("key back").fais("wait 0.05");
}

// The debug screen unlocks every level of every chapter, in every difficulty, or erases the
// progress down to the first level; the list shows it the next time it is built.
TEST(ChoixNiveau, TheDebugScreenUnlocksEverythingOrErasesTheProgress) {
    JeuSansEcran jeu({"--debug"});
    jeu.demarre().fais("wait 0.05");
    versLaListe(jeu);
    EXPECT_EQ(listeAffichee().chapitres, 1u);
    EXPECT_EQ(listeAffichee().panneaux.size(), 1u);
    versLAccueil(jeu);

    Progression::instance().facile.scoresMaxEnTimeAttack["bus"] = 900;
    jeu.fais(kDebug).fais("wait 0.05").fais(colonne(0)).fais("wait 0.05");
    EXPECT_EQ(ecran(), "Debug");  // the screen stays
    versLAccueil(jeu);
    for (int difficulte : {0, 1, 2}) {
        versLaListe(jeu, difficulte);
        EXPECT_EQ(listeAffichee().chapitres, 7u) << difficulte;
        EXPECT_EQ(listeAffichee().panneaux.size(), 19u) << difficulte;
        versLAccueil(jeu);
    }
    EXPECT_EQ(Progression::instance().facile.scoresMaxEnTimeAttack["bus"], 900);  // records untouched

    jeu.fais(kDebug).fais("wait 0.05").fais(colonne(1)).fais("wait 0.05");
    versLAccueil(jeu);
    versLaListe(jeu, 2, 1);
    EXPECT_EQ(listeAffichee().panneaux.size(), 1u);
    EXPECT_EQ(Progression::instance().facile.scoresMaxEnTimeAttack["bus"], 0);
}

// A drag beyond 5 % of the list's height scrolls it and chooses nothing, even when it ends on a
// panel; a tap, or a small jitter, chooses the panel; afterwards every panel takes touches again.
TEST(ChoixNiveau, ADragScrollsAndATapChooses) {
    JeuSansEcran jeu({"--debug"});
    jeu.demarre().fais("wait 0.05").fais(kDebug).fais("wait 0.05").fais(colonne(0)).fais("key back").fais("wait 0.05");
    versLaListe(jeu);
    auto& conteneur = static_cast<engine::ui::ScrollContainer&>(ecranAffiche<ScreenChoixNiveau>().conteneur());
    Journal choix("PresentateurChoixNiveau");
    const Liste liste = listeAffichee();
    ASSERT_EQ(liste.panneaux.size(), 19u);

    const engine::Rect deuxieme = liste.panneaux[1]->boundsIn(nullptr);
    const int x = static_cast<int>(deuxieme.x + 200);
    const int y = static_cast<int>(deuxieme.y + 50);
    jeu.fais("drag " + std::to_string(x) + " " + std::to_string(y + 300) + " " + std::to_string(x) + " " +
             std::to_string(y) + " 0.3");
    EXPECT_GT(conteneur.verticalScrollPosition(), 250);
    // Out and back again: still a drag.
    jeu.fais("down 300 800").fais("move 300 600").fais("move 300 800").fais("up 300 800");
    EXPECT_TRUE(choix.lignes.empty());
    for (auto* p : liste.panneaux) EXPECT_TRUE(p->touchable());

    // A small jitter is a tap: the level presenter takes the chosen level.
    const engine::Rect vise = liste.panneaux[5]->boundsIn(nullptr);
    jeu.fais("drag 300 " + std::to_string(static_cast<int>(vise.y + 50)) + " 300 " +
             std::to_string(static_cast<int>(vise.y + 70)) + " 0.1");
    ASSERT_EQ(choix.lignes.size(), 1u);
    const std::string id = Niveaux::instance().niveauxAPlat()[5]->id;
    EXPECT_EQ(choix.lignes[0], "level chosen: " + id);
    auto* niveau = dynamic_cast<PresentateurNiveau*>(FabriquePresentation::instance()->presentateurAffiche());
    ASSERT_NE(niveau, nullptr);
    EXPECT_EQ(niveau->idNiveau(), id);
    EXPECT_NE(ecran(), "ChoixNiveau");
}

// What each entry's record line holds, by mode and by the level's time-attack objective.
TEST(ChoixNiveau, RecordLinesFollowTheModeAndTheObjective) {
    JeuSansEcran jeu;
    jeu.demarre();
    ProgressionDifficulte& normal = Progression::instance().normal;
    // Out of catalogue order, and one the package does not hold.
    normal.niveauxDebloques = {"memory", "bus", "niveauAbsent", "salleDeClasse", "perroquetsMusicaux"};
    normal.tempsMinEnTimeAttack["memory"] = 23.2;
    normal.scoresAAtteindreEnSurvie["salleDeClasse"] = 1500;
    normal.scoresAAtteindreEnSurvie["bus"] = 0;
    ConfigurationDuJeu::instance().difficulte = "normal";

    PresentateurChoixNiveau presentateur;
    struct Cas {
        const char* mode;
        const char* id;
        nlohmann::json informations;
        bool partage;
        std::string ligne;
    };
    const Cas cas[] = {
        {"timeAttack", "bus", {{"scoreMax", 0}}, false, "Best score: 0"},
        {"timeAttack", "perroquetsMusicaux", nlohmann::json::object(), false, ""},
        {"timeAttack", "memory", {{"tempsMin", 23.2}}, true, "Best time: 24s"},
        {"survie", "bus", {{"scoreAAtteindre", 1200}}, false, "Target: 1200 points"},
        {"survie", "salleDeClasse", {{"scoreAAtteindre", 1500}}, false, "Target: 1500 points"},
    };
    for (const Cas& c : cas) {
        ConfigurationDuJeu::instance().mode = c.mode;
        const nlohmann::json chapitres = presentateur.listeDesChapitres();
        std::vector<std::string> ordre;
        const nlohmann::json* entree = nullptr;
        for (const auto& chapitre : chapitres)
            for (const auto& e : chapitre["niveaux"]) {
                ordre.push_back(e["id"]);
                if (e["id"] == c.id) entree = &e;
            }
        EXPECT_EQ(ordre, (std::vector<std::string>{"bus", "salleDeClasse", "perroquetsMusicaux", "memory"}));
        ASSERT_NE(entree, nullptr) << c.id;
        EXPECT_EQ((*entree)["informations"], c.informations) << c.mode << " " << c.id;
        EXPECT_EQ(entree->contains("progression"), c.partage) << c.mode << " " << c.id;
        EXPECT_EQ(ScreenChoixNiveau::ligneDeRecord((*entree)["informations"]), c.ligne) << c.mode << " " << c.id;
    }
}

// The musical level has no score target: the bot plays its whole song in survival, and that
// end unlocks the next level of the catalogue, stored at once. The game opened again on that
// save lists it, and its panel starts it.
TEST(ChoixNiveau, ALevelEndedByItsOwnRuleUnlocksTheNextOneInTheList) {
    const std::filesystem::path dossier = enginetest::scratchFolder("moonpebble-perroquets", "");
    std::filesystem::remove_all(dossier);
    {
        JeuSansEcran jeu({"--seed", "3", "--save-dir", dossier.string()});
        jeu.demarre().fais("level perroquetsMusicaux survie normal").fais("bot 120");
        const Mode& mode = ApplicateurDesReglesDuJeu::instance()->mode();
        ASSERT_TRUE(mode.termine());
        ASSERT_GT(mode.pointsDeVie(), 0) << "the whole song was played";
        // On the device before the level is left: a game closed now keeps it.
        EXPECT_EQ(progres(dossier).at("normal").at("niveauxDebloques"), nlohmann::json({"bus", "pingouins"}));
    }
    JeuSansEcran jeu({"--save-dir", dossier.string()});
    jeu.demarre().fais("wait 0.05");
    versLaListe(jeu);
    const Liste liste = listeAffichee();
    ASSERT_EQ(liste.panneaux.size(), 2u) << "bus, then pingouins";
    Journal choix("PresentateurChoixNiveau");
    jeu.fais(tapSur(*liste.panneaux[1]));
    EXPECT_EQ(choix.lignes, std::vector<std::string>{"level chosen: pingouins"});
    auto* niveau = dynamic_cast<PresentateurNiveau*>(FabriquePresentation::instance()->presentateurAffiche());
    ASSERT_NE(niveau, nullptr);
    EXPECT_EQ(niveau->idNiveau(), "pingouins");
    std::filesystem::remove_all(dossier);
}

}  // namespace
