// A level played from the menus: the level presenter's screens, its back chain, deactivation,
// its end of level and the hand-over to the next presenter.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "evenement/BusDEvenement.hpp"
#include "horloge/Jongleur.hpp"
#include "internationalisation/Messages.hpp"
#include "jeu/ConfigurationDuJeu.hpp"
#include "niveau/ChargeurDeNiveau.hpp"
#include "presentation/Menus.hpp"
#include "presentation/gpu/screen/ScreenChoixNiveau.hpp"
#include "presentation/gpu/screen/ScreenFinDeNiveau.hpp"
#include "presentation/gpu/screen/ScreenNiveau.hpp"
#include "presentation/gpu/screen/ScreenNiveauEnPause.hpp"
#include "presentation/presentateur/PresentateurNiveau.hpp"
#include "reglesDuJeu/ApplicateurDesReglesDuJeu.hpp"
#include "reglesDuJeu/Progression.hpp"

namespace {

using namespace menus;

std::string contenu(const std::filesystem::path& fichier) {
    std::ifstream flux(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(flux), {}};
}

// The texture buttons of the screen on display, in column order.
std::vector<BoutonTextureGpu*> boutons() {
    std::vector<BoutonTextureGpu*> b;
    auto* ecranDeBase = dynamic_cast<BaseScreen*>(navigateur().activeScreen());
    if (!ecranDeBase) return b;
    for (engine::DisplayObject* c : ecranDeBase->controles())
        if (auto* bouton = dynamic_cast<BoutonTextureGpu*>(c)) b.push_back(bouton);
    return b;
}

// The texts of the labels of the screen on display, in column order.
std::vector<std::string> libelles() {
    std::vector<std::string> t;
    auto* ecranDeBase = dynamic_cast<BaseScreen*>(navigateur().activeScreen());
    if (!ecranDeBase) return t;
    for (engine::DisplayObject* c : ecranDeBase->controles())
        if (auto* l = dynamic_cast<engine::ui::Label*>(c)) t.push_back(l->text());
    return t;
}

void attends(JeuSansEcran& jeu, const std::string& identifiant) {
    for (int i = 0; i < 240 && ecran() != identifiant; ++i) jeu.fais("wait 0.016");
    ASSERT_EQ(ecran(), identifiant);
}

// Waits for the level to run, past its objective on a first play.
void attendsLeNiveau(JeuSansEcran& jeu) {
    for (int i = 0; i < 240 && ecran() != "NiveauEnCours" && ecran() != "Objectif"; ++i) jeu.fais("wait 0.016");
    if (ecran() == "Objectif") jeu.fais("wait 0.05").fais(tapSur(*boutons().at(0)));
    attends(jeu, "NiveauEnCours");
}

// Home, play, normal, survival, and the first panel of the list; past the objective on a first
// play. The level runs on the in-level display.
void versLePremierNiveau(JeuSansEcran& jeu) {
    jeu.fais(kJouer).fais("wait 0.05").fais(colonne(1)).fais("wait 0.05").fais(colonne(0)).fais("wait 0.1");
    ASSERT_EQ(ecran(), "ChoixNiveau");
    engine::ui::Button* panneau = nullptr;
    for (engine::DisplayObject* c : ecranAffiche<ScreenChoixNiveau>().controles())
        if (typeid(*c) == typeid(engine::ui::Button)) {
            panneau = static_cast<engine::ui::Button*>(c);
            break;
        }
    ASSERT_NE(panneau, nullptr);
    jeu.fais(tapSur(*panneau));
    attendsLeNiveau(jeu);
    jeu.fais("wait 0.05");
}

PresentateurNiveau& presentateur() {
    auto* p = dynamic_cast<PresentateurNiveau*>(FabriquePresentation::instance()->presentateurAffiche());
    if (!p) throw std::runtime_error("no level presenter on display");
    return *p;
}

// The back key pauses, asks, then quits to a home screen drawn as it was at the start.
TEST(PresentateurNiveau, TheBackKeyPausesAsksThenQuitsHome) {
    JeuSansEcran jeu;
    jeu.demarre().fais("wait 0.1").fais("shot accueil0.png");
    versLePremierNiveau(jeu);
    EXPECT_EQ(presentateur().idNiveau(), "bus");

    jeu.fais("key back").fais("wait 0.05");
    EXPECT_EQ(ecran(), "Pause");
    ASSERT_TRUE(Jongleur::instance());
    EXPECT_TRUE(Jongleur::instance()->enPause());
    jeu.fais("key back").fais("wait 0.05");
    EXPECT_EQ(ecran(), "ConfirmationQuitter");
    jeu.fais("key back").fais("wait 0.1");
    EXPECT_EQ(ecran(), "Accueil");
    EXPECT_TRUE(Jongleur::instance()->arrete());
    jeu.fais("wait 0.1").fais("shot accueil1.png");
    EXPECT_EQ(contenu(jeu.dossierDeSortie() / "accueil1.png"), contenu(jeu.dossierDeSortie() / "accueil0.png"));
}

// The buttons take the same road: pause, quit, "no" back to the pause, resume to a new display.
TEST(PresentateurNiveau, PauseQuitNoResume) {
    JeuSansEcran jeu;
    jeu.demarre().fais("wait 0.1");
    versLePremierNiveau(jeu);
    jeu.fais(tapSur(*ecranAffiche<ScreenNiveau>().boutonPause())).fais("wait 0.05");
    ASSERT_EQ(ecran(), "Pause");
    const double temps = Jongleur::instance()->elapsedTime();
    jeu.fais("wait 0.5");
    EXPECT_EQ(Jongleur::instance()->elapsedTime(), temps);
    ASSERT_EQ(boutons().size(), 2u);
    jeu.fais(tapSur(*boutons()[1])).fais("wait 0.05");
    ASSERT_EQ(ecran(), "ConfirmationQuitter");
    ASSERT_EQ(boutons().size(), 2u);
    jeu.fais(tapSur(*boutons()[1])).fais("wait 0.05");
    ASSERT_EQ(ecran(), "Pause");
    jeu.fais(tapSur(*boutons()[0])).fais("wait 0.05");
    ASSERT_EQ(ecran(), "NiveauEnCours");
    EXPECT_FALSE(Jongleur::instance()->enPause());
    const ScreenNiveau& affichage = ecranAffiche<ScreenNiveau>();
    ASSERT_NE(affichage.libelleScore(), nullptr);
    EXPECT_TRUE(affichage.boutonSortirCacherLancePierre()->visible());
    ASSERT_NE(affichage.boutonPause(), nullptr);
    jeu.fais("wait 0.2");
    EXPECT_GT(Jongleur::instance()->elapsedTime(), temps);
}

// Deactivated during play: the pause screen and a stopped clock; activated: still paused;
// resumed: the clock goes on from where it stopped.
TEST(PresentateurNiveau, DeactivationPausesAndActivationLeavesItPaused) {
    JeuSansEcran jeu;
    jeu.demarre().fais("wait 0.1");
    versLePremierNiveau(jeu);
    BusDEvenement::instance()->evenementSurvenu(Evenement::JEU_DESACTIVE);
    jeu.fais("wait 0.05");
    EXPECT_EQ(ecran(), "Pause");
    const double temps = Jongleur::instance()->elapsedTime();
    BusDEvenement::instance()->evenementSurvenu(Evenement::JEU_REPRIS);
    jeu.fais("wait 0.3");
    EXPECT_EQ(ecran(), "Pause");
    EXPECT_EQ(Jongleur::instance()->elapsedTime(), temps);
    jeu.fais(tapSur(*boutons()[0])).fais("wait 0.1");
    EXPECT_EQ(ecran(), "NiveauEnCours");
    EXPECT_NEAR(Jongleur::instance()->elapsedTime(), temps + 0.1, 0.05);
}

// One end of level per play; replay hands over to a new presenter of the same level, ten times,
// and only the one on display listens to the bus.
TEST(PresentateurNiveau, TenReplaysLeaveOneListeningPresenter) {
    JeuSansEcran jeu;
    jeu.demarre().fais("wait 0.1");
    versLePremierNiveau(jeu);
    BusDEvenement& bus = *BusDEvenement::instance();
    const std::size_t ecouteursNiveauTermine = bus.nombreDEcouteurs(Evenement::NIVEAU_TERMINE);
    const std::size_t ecouteursRetour = bus.nombreDEcouteurs(Evenement::RETOUR_DEMANDE);
    for (int i = 0; i < 10; ++i) {
        bus.evenementSurvenu(Evenement::JOUEUR_MORT);
        bus.evenementSurvenu(Evenement::NIVEAU_TERMINE);  // a second end is ignored
        jeu.fais("wait 0.05");
        ASSERT_EQ(ecran(), "FinDeNiveau") << i;
        EXPECT_EQ(libelles().at(0), Messages::pour("finDeNiveau.plusDeVie"));
        const auto b = boutons();
        ASSERT_EQ(b.size(), 2u);  // replay, list: a failure offers no next level
        jeu.fais(tapSur(*b[0]));
        attends(jeu, "NiveauEnCours");
        jeu.fais("wait 0.05");
        EXPECT_EQ(presentateur().idNiveau(), "bus");
    }
    FabriquePresentation::instance()->liberePresentateursRetires();
    EXPECT_EQ(bus.nombreDEcouteurs(Evenement::NIVEAU_TERMINE), ecouteursNiveauTermine);
    EXPECT_EQ(bus.nombreDEcouteurs(Evenement::RETOUR_DEMANDE), ecouteursRetour);
}

// A success offers the next level, which hands over to that level; the list button to the list.
TEST(PresentateurNiveau, NextLevelAndListHandOver) {
    JeuSansEcran jeu;
    jeu.demarre().fais("wait 0.1");
    versLePremierNiveau(jeu);
    BusDEvenement::instance()->evenementSurvenu(Evenement::NIVEAU_TERMINE);
    jeu.fais("wait 0.05");
    ASSERT_EQ(ecran(), "FinDeNiveau");
    auto b = boutons();
    ASSERT_EQ(b.size(), 3u);
    jeu.fais(tapSur(*b[0]));
    attendsLeNiveau(jeu);
    EXPECT_EQ(presentateur().idNiveau(), "salleDeClasse");
    jeu.fais("wait 0.05");
    BusDEvenement::instance()->evenementSurvenu(Evenement::TEMPS_ECOULE);
    jeu.fais("wait 0.05");
    b = boutons();
    ASSERT_EQ(b.size(), 2u);
    jeu.fais(tapSur(*b[1])).fais("wait 0.1");
    EXPECT_EQ(ecran(), "ChoixNiveau");
}

// A level the launcher cannot play is reported and the player is back on the list.
TEST(PresentateurNiveau, AnUnplayableLevelGoesBackToTheList) {
    JeuSansEcran jeu;
    jeu.demarre().fais("wait 0.1");
    jeu.fais(kJouer).fais("wait 0.05").fais(colonne(1)).fais("wait 0.05").fais(colonne(0)).fais("wait 0.1");
    Journal journal("PresentateurNiveau");
    auto niveau = FabriquePresentation::instance()->niveau();
    niveau->affiche({{"id", "niveauAbsent"}});
    jeu.fais("wait 0.1");
    EXPECT_EQ(ecran(), "ChoixNiveau");
    ASSERT_EQ(journal.lignes.size(), 1u);
    EXPECT_NE(journal.lignes[0].find("niveauAbsent"), std::string::npos);
}

// Whether the overlay on display hides the level: the menu background and no veil.
bool opaque() {
    auto& ecranAffiche = *navigateur().activeScreen();
    bool voile = false, fond = false;
    for (std::size_t i = 0; i < ecranAffiche.numChildren(); ++i) {
        voile |= dynamic_cast<engine::Quad*>(&ecranAffiche.childAt(i)) != nullptr;
        fond |= i == 0 && dynamic_cast<engine::Image*>(&ecranAffiche.childAt(i)) != nullptr;
    }
    EXPECT_NE(voile, fond) << ecran();
    return fond;
}

// The memory level hides its cards under its objective, pause and quit screens (reached by
// button or by the back key); its end-of-level screen shows the level through the veil. The bus
// is seen through all of them.
TEST(PresentateurNiveau, MemoryOverlaysAreOpaqueAndTheEndShowsTheLevel) {
    JeuSansEcran jeu;
    jeu.demarre().fais("wait 0.1");
    jeu.fais(kJouer).fais("wait 0.05").fais(colonne(1)).fais("wait 0.05").fais(colonne(0)).fais("wait 0.1");
    for (const auto& [id, cache] : std::vector<std::pair<std::string, bool>>{{"memory", true}, {"bus", false}}) {
        FabriquePresentation::instance()->niveau()->affiche({{"id", id}});
        attends(jeu, "Objectif");
        EXPECT_EQ(opaque(), cache) << id;
        jeu.fais("wait 0.05").fais(tapSur(*boutons().at(0)));
        attends(jeu, "NiveauEnCours");
        jeu.fais("key back").fais("wait 0.05");
        ASSERT_EQ(ecran(), "Pause");
        EXPECT_EQ(opaque(), cache) << id;
        jeu.fais("key back").fais("wait 0.05");
        ASSERT_EQ(ecran(), "ConfirmationQuitter");
        EXPECT_EQ(opaque(), cache) << id;
        jeu.fais(tapSur(*boutons().at(1))).fais("wait 0.05");
        jeu.fais(tapSur(*boutons().at(1))).fais("wait 0.05");
        ASSERT_EQ(ecran(), "ConfirmationQuitter");
        EXPECT_EQ(opaque(), cache) << id;
        jeu.fais(tapSur(*boutons().at(1))).fais("wait 0.05").fais(tapSur(*boutons().at(0))).fais("wait 0.05");
        ASSERT_EQ(ecran(), "NiveauEnCours");
        BusDEvenement::instance()->evenementSurvenu(Evenement::NIVEAU_TERMINE);
        jeu.fais("wait 0.05");
        ASSERT_EQ(ecran(), "FinDeNiveau");
        EXPECT_FALSE(opaque()) << id;
        // Back to the list, for the next level.
        jeu.fais(tapSur(*boutons().back())).fais("wait 0.1");
        ASSERT_EQ(ecran(), "ChoixNiveau");
    }
}

}  // namespace
