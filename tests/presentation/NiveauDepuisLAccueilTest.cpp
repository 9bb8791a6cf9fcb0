// A player from the home screen: taps through the menus into the bus level, a drag for each
// shot, the pause and the quit confirmation, the end of the level, the replay and the next
// level; and the bot playing a level chosen in the menus.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "HeadlessRuntime.hpp"
#include "internationalisation/Messages.hpp"
#include "jeu/sauvegarde/GestionnaireDeSauvegarde.hpp"
#include "presentation/Menus.hpp"
#include "presentation/gpu/screen/BaseScreen.hpp"
#include "presentation/gpu/screen/ScreenChoixNiveau.hpp"
#include "presentation/gpu/screen/ScreenNiveau.hpp"
#include "presentation/presentateur/PresentateurNiveau.hpp"
#include "reglesDuJeu/ApplicateurDesReglesDuJeu.hpp"
#include "reglesDuJeu/Progression.hpp"

namespace {

using namespace menus;
using nlohmann::json;

// The column's controls of the screen on display.
const std::vector<engine::DisplayObject*>& colonneAffichee() { return ecranAffiche<BaseScreen>().controles(); }

// The i-th button of the screen on display.
const BoutonTextureGpu& bouton(std::size_t i) {
    std::vector<const BoutonTextureGpu*> b;
    for (engine::DisplayObject* c : colonneAffichee())
        if (auto* bouton = dynamic_cast<BoutonTextureGpu*>(c)) b.push_back(bouton);
    return *b.at(i);
}

std::vector<std::string> textesAffiches() {
    std::vector<std::string> t;
    for (engine::DisplayObject* c : colonneAffichee()) {
        if (auto* b = dynamic_cast<BoutonTextureGpu*>(c)) {
            t.push_back("[" + (b->libelle() ? b->libelle()->text() : std::string()) + "]");
        } else if (auto* l = dynamic_cast<engine::ui::Label*>(c)) {
            t.push_back(l->text());
        }
    }
    return t;
}

const PresentateurNiveau& presentateur() {
    auto* p = dynamic_cast<PresentateurNiveau*>(FabriquePresentation::instance()->presentateurAffiche());
    if (!p) throw std::runtime_error("no level presenter on display");
    return *p;
}

// Frames until the screen is on display, seeing every screen on the way.
std::vector<std::string> jusquA(JeuSansEcran& jeu, const std::string& identifiant) {
    std::vector<std::string> vus;
    for (int i = 0; i < 600 && ecran() != identifiant; ++i) {
        if (vus.empty() || vus.back() != ecran()) vus.push_back(ecran());
        jeu.fais("wait 0.016");
    }
    vus.push_back(ecran());
    return vus;
}

json progres(const std::filesystem::path& dossier) {
    if (GestionnaireDeSauvegarde* magasin = GestionnaireDeSauvegarde::siPresente()) magasin->attendsLesEcritures();
    std::ifstream entree(dossier / "JeuVidéo.json");
    return json::parse(entree).at("Niveaux débloqués");
}

class NiveauDepuisLAccueil : public testing::Test {
protected:
    ~NiveauDepuisLAccueil() override { std::filesystem::remove_all(sauvegarde_); }
    std::filesystem::path sauvegarde_ = enginetest::scratchFolder("moonpebble-accueil-bus", "");
};

TEST_F(NiveauDepuisLAccueil, TapsAndDragsPlayTheBusToItsEndAndEveryWayOnHandsOver) {
    JeuSansEcran jeu({"--seed", "3", "--lang", "fr", "--save-dir", sauvegarde_.string()});
    jeu.demarre().fais("wait 0.3");
    versLePremierNiveau(jeu);
    // The first play in the difficulty shows the objective.
    const auto chargement = jusquA(jeu, "Objectif");
    ASSERT_EQ(ecran(), "Objectif");
    EXPECT_EQ(chargement.front(), "Chargement");
    jeu.fais("wait 0.3");
    EXPECT_EQ(textesAffiches(), (std::vector<std::string>{Messages::pour("libelleObjectif.texte"),
                                                          "[" + Messages::pour("boutonCommencer.texte") + "]"}));
    jeu.fais(tapSur(bouton(0))).fais("wait 0.5");
    ASSERT_EQ(ecran(), "NiveauEnCours");

    // Pause, quit?, no, resume.
    jeu.fais(tapSur(*ecranAffiche<ScreenNiveau>().boutonPause())).fais("wait 0.3");
    ASSERT_EQ(ecran(), "Pause");
    jeu.fais(tapSur(bouton(1))).fais("wait 0.3");
    ASSERT_EQ(ecran(), "ConfirmationQuitter");
    EXPECT_EQ(textesAffiches(),
              (std::vector<std::string>{Messages::pour("libelleConfirmationQuitterLeNiveau.texte"),
                                        "[" + Messages::pour("oui") + "]", "[" + Messages::pour("non") + "]"}));
    jeu.fais(tapSur(bouton(1))).fais("wait 0.3");
    ASSERT_EQ(ecran(), "Pause");
    jeu.fais(tapSur(bouton(0))).fais("wait 0.3");
    ASSERT_EQ(ecran(), "NiveauEnCours");

    // A drag for each shot, the slingshot never put away: hits change the score, the driver
    // takes lives, and the level ends with no lives left.
    const std::string zero = Messages::pour("libelleScore.texte", 0);
    const char* tirs[] = {"drag 405 1035 335 1115 0.2", "drag 405 1035 475 1115 0.2", "drag 405 1035 265 1115 0.2",
                          "drag 405 1035 545 1115 0.2", "drag 405 1035 405 1115 0.2"};
    bool scoreChange = false, vieOtee = false;
    for (int i = 0; i < 120 && ecran() == "NiveauEnCours"; ++i) {
        jeu.fais(tirs[i % 5]).fais("wait 0.45");
        if (ecran() != "NiveauEnCours") break;
        const ScreenNiveau& affichage = ecranAffiche<ScreenNiveau>();
        scoreChange |= affichage.libelleScore()->text() != zero;
        vieOtee |= affichage.lignePointsDeVie()->numChildren() == 3 &&
                   ApplicateurDesReglesDuJeu::instance()->pointsDeVie() < 3;
        jeu.fais("wait 0.45");
    }
    EXPECT_TRUE(scoreChange);
    EXPECT_TRUE(vieOtee);
    ASSERT_EQ(ecran(), "FinDeNiveau");
    jeu.fais("wait 0.3");
    EXPECT_EQ(textesAffiches(), (std::vector<std::string>{Messages::pour("finDeNiveau.plusDeVie"),
                                                          "[" + Messages::pour("boutonRejouer.texte") + "]",
                                                          "[" + Messages::pour("boutonChoixDuNiveau.texte") + "]"}));

    // Replay: a new presenter loads the level again, straight to play on this second play.
    const PresentateurNiveau* premier = &presentateur();
    jeu.fais(tapSur(bouton(0)));
    const auto rejoue = jusquA(jeu, "NiveauEnCours");
    ASSERT_EQ(ecran(), "NiveauEnCours");
    EXPECT_EQ(std::count(rejoue.begin(), rejoue.end(), "Objectif"), 0);
    EXPECT_NE(&presentateur(), premier);
    EXPECT_EQ(presentateur().idNiveau(), "bus");

    // The bot takes it to the survival target; the next level is offered and hands over.
    jeu.fais("bot 180").fais("wait 0.3");
    ASSERT_EQ(ecran(), "FinDeNiveau");
    const auto fin = textesAffiches();
    ASSERT_EQ(fin.size(), 5u);
    EXPECT_EQ(fin[0], Messages::pour("finDeNiveau.objectifAtteint"));
    EXPECT_EQ(fin[2], "[" + Messages::pour("boutonNiveauSuivant.texte") + "]");
    EXPECT_EQ(fin[3], "[" + Messages::pour("boutonRejouer.texte") + "]");
    jeu.fais(tapSur(bouton(0)));
    jusquA(jeu, "Objectif");
    EXPECT_EQ(ecran(), "Objectif");
    EXPECT_EQ(presentateur().idNiveau(), "salleDeClasse");

    const json normal = progres(sauvegarde_).at("normal");
    EXPECT_EQ(normal.at("compteursJoue").at("bus"), 2);
    // Counted at its launch; stored when it is quit.
    EXPECT_EQ(Progression::instance().normal.compteursJoue.at("salleDeClasse"), 1);
}

// The first play of a level with announcements: its first rule is announced as the start button
// of the objective starts it, and stays readable while it fades.
TEST_F(NiveauDepuisLAccueil, TheFirstRuleIsAnnouncedWhenTheObjectiveStartsTheLevel) {
    std::filesystem::create_directories(sauvegarde_);
    std::ofstream(sauvegarde_ / "JeuVidéo.json")
        << json{{"Niveaux débloqués", {{"normal", {{"niveauxDebloques", {"ballons"}}}}}}}.dump();
    JeuSansEcran jeu({"--seed", "3", "--lang", "en", "--save-dir", sauvegarde_.string()});
    jeu.demarre().fais("wait 0.3");
    versLePremierNiveau(jeu);
    jusquA(jeu, "Objectif");
    ASSERT_EQ(ecran(), "Objectif");
    EXPECT_EQ(presentateur().idNiveau(), "ballons");
    jeu.fais("wait 0.3").fais(tapSur(bouton(0))).fais("wait 0.1");
    ASSERT_EQ(ecran(), "NiveauEnCours");
    const ScreenNiveau& affichage = ecranAffiche<ScreenNiveau>();
    const engine::ui::Label* annonce = affichage.annonce();
    ASSERT_NE(annonce, nullptr);
    EXPECT_TRUE(annonce->text() == Messages::pour("regle.rouge.texte") ||
                annonce->text() == Messages::pour("regle.vert.texte"))
        << annonce->text();
    // What fades is the label with what lies under it.
    const engine::DisplayObject* affiche = annonce->parent() != &affichage ? annonce->parent() : annonce;
    EXPECT_GT(affiche->alpha(), 0.5);
    const engine::Rect boite = affiche->boundsIn(&affichage);
    EXPECT_GE(boite.x, 0);
    EXPECT_LE(boite.x + boite.width, affichage.actualWidth());
}

// Chosen in the menus, the bus is played by the bot: it presses the objective's start button,
// plays to the survival target and leaves the end-of-level screen alone.
TEST_F(NiveauDepuisLAccueil, TheBotPlaysALevelChosenInTheMenus) {
    {
        JeuSansEcran jeu({"--seed", "11", "--save-dir", sauvegarde_.string()});
        jeu.demarre().fais("wait 0.3");
        versLePremierNiveau(jeu);
        jeu.fais("bot 180").fais("wait 1");
        EXPECT_EQ(ecran(), "FinDeNiveau");
        EXPECT_EQ(presentateur().idNiveau(), "bus");
        EXPECT_TRUE(presentateur().niveauTermine());
    }
    const json normal = progres(sauvegarde_).at("normal");
    EXPECT_EQ(normal.at("niveauxDebloques"), json({"bus", "salleDeClasse"}));
    EXPECT_EQ(normal.at("compteursJoue").at("bus"), 1);
}

}  // namespace
