/*
 * Plays levels on a game without a screen, from gesture to picture, to check the launcher that
 * draws with the GPU. A test starts the game, launches a level, then feeds it commands such as
 * down, move, up, wait and key; waits are what make the flights and fades advance. Most tests use
 * a level reduced to the slingshot, so the children of the root can be counted exactly. They look
 * at the world, the event bus and the root together, since a launch fills all three and quitte has
 * to clear them.
 */
#include "lancement/gpu/LanceurDeNiveauGpu.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Jeu.hpp"
#include "affichage/gpu/apparence/ApparenceGpu.hpp"
#include "affichage/gpu/assets/Images.hpp"
#include "commandeUtilisateur/EcouteurDeCommandeUtilisateur.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/StatsDisplay.hpp"
#include "evenement/BusDEvenement.hpp"
#include "harness/JeuSansEcran.hpp"
#include "horloge/Jongleur.hpp"
#include "jeu/ConfigurationDuJeu.hpp"
#include "monde/Monde.hpp"
#include "niveau/ChargeurDeNiveau.hpp"
#include "objet/etat/Etats.hpp"
#include "objet/lancePierre/LancePierre.hpp"
#include "ressource/RessourceAbsente.hpp"

namespace {

// The shared file's slingshot with a marble: a level of the slingshot alone.
DescriptionNiveau niveauDuLancePierreSeul() {
    // Starts from the common description and lays a small level over it. The hit box is centred in
    // the projectile: 37 + 74 + 37 = 148.
    DescriptionNiveau d = ChargeurDeNiveau::instance().charge(ChargeurDeNiveau::COMMUN);
    d.avec(
        R"({"id": "essai", "reglesDuJeu": {"type": "standard"}, "projectile": {"nom": "projectileBille", "groupe": "commun", "largeur": 148,
               "hauteur": 148, "hitBox": {"x": 37, "y": 37, "largeur": 74, "hauteur": 74}}})");
    return d;
}

struct Atterrissages : EcouteurDEvenement {
    int fois = 0;
    // Registers on the bus as soon as it is built, so the tests create it once the game is
    // running.
    Atterrissages() { BusDEvenement::instance()->ajouteEcouteur(*this, Evenement::PROJECTILE_LANCE_TERMINE); }
    void evenementSurvenu(const Evenement&, const Charge&) override { ++fois; }
};

// The cast is unchecked: it holds for objects whose appearance was made for the GPU, as in the
// levels launched here.
engine::DisplayObject& affiche(Objet& objet) { return static_cast<ApparenceGpu&>(objet.apparence()).displayObject(); }

}  // namespace

TEST(LanceurDeNiveauGpu, ADragFromTheProjectileAimsFliesLandsOnceAndANewOneIsReady) {
    JeuSansEcran jeu({"--screen", "720x1280"});
    jeu.demarre();
    jeu.lanceNiveau(niveauDuLancePierreSeul());
    Jeu& racine = *jeu.jeu();
    // Slingshot, four elastics, sight, and the projectile: the level's start brought the slingshot out.
    EXPECT_EQ(racine.numChildren(), 7u);
    LancePierre& lancePierre = *Monde::courant()->lancePierre();
    // Puts the slingshot in its final state at once instead of waiting for it to come out.
    lancePierre.definisEtat(Etats::lancePierre.sorti());
    // Kept for the whole flight, because the slingshot gives up its own pointer at the release.
    Projectile* projectile = lancePierre.projectile();
    ASSERT_NE(projectile, nullptr);
    EXPECT_EQ(&racine.childAt(racine.numChildren() - 1), &affiche(*projectile)) << "over everything";
    EXPECT_EQ(projectile->centre(), (engine::Point{405, 1038}));

    Atterrissages atterrissages;
    // Pulls the marble down by 100 units in steps, from 1038 to 1138.
    jeu.fais("down 405 1038").fais("move 405 1070").fais("move 405 1110").fais("move 405 1138");
    EXPECT_TRUE(lancePierre.viseur().visible());
    // The sight stands 528.93 above the pulled marble: 1138 - 528.93 = 609.07, the height at which
    // it must land further down.
    EXPECT_NEAR(lancePierre.viseur().centre().y, 1138 - 528.93, 0.01);
    EXPECT_EQ(lancePierre.viseur().centre().x, 405);
    EXPECT_EQ(projectile->centre(), (engine::Point{405, 1138}));
    jeu.fais("shot tir-1-bandage.png");
    jeu.fais("up 405 1138");
    EXPECT_FALSE(lancePierre.viseur().visible());
    // Released and not yet replaced: the slingshot is empty for a while.
    EXPECT_EQ(lancePierre.projectile(), nullptr);
    jeu.fais("wait 0.25").fais("shot tir-2-vol.png");
    // About halfway through the flight: 0.25 s of 0.55 s at a steady pace would put it near 898,
    // between the two bounds.
    EXPECT_LT(projectile->centre().y, 1038);
    EXPECT_GT(projectile->centre().y, 700);
    EXPECT_EQ(atterrissages.fois, 0);
    // A new one 0.5 s after the release, while the first is still flying (0.55 s for 528.9 units).
    jeu.fais("wait 0.25");
    ASSERT_NE(lancePierre.projectile(), nullptr);
    EXPECT_EQ(lancePierre.projectile()->centre(), (engine::Point{405, 1038}));
    // Brings the time since the release to 0.6 s, just past the 0.55 s of flight.
    jeu.fais("wait 0.1").fais("shot tir-3-atterrissage.png");
    EXPECT_EQ(atterrissages.fois, 1);
    EXPECT_NEAR(projectile->centre().x, 405, 1e-9);
    EXPECT_NEAR(projectile->centre().y, 609.07, 0.01);
    EXPECT_TRUE(racine.contains(affiche(*projectile))) << "still there, fading";
    // Just the address is kept, to look for it among the children; the object may be gone after
    // the wait and is not used again.
    const engine::DisplayObject* enVol = &affiche(*projectile);
    jeu.fais("wait 0.5");
    // Still one: the end of the fade does not announce a second landing.
    EXPECT_EQ(atterrissages.fois, 1);
    bool encoreLa = false;
    for (std::size_t i = 0; i < racine.numChildren(); ++i) encoreLa |= &racine.childAt(i) == enVol;
    EXPECT_FALSE(encoreLa) << "faded and gone";
    EXPECT_EQ(lancePierre.nombreDeProjectilesEnJeu(), 0u);
    jeu.garde({"tir-1-bandage.png", "tir-2-vol.png", "tir-3-atterrissage.png"});
}

TEST(LanceurDeNiveauGpu, HiddenDuringADragTheRestOfTheGestureDoesNothing) {
    JeuSansEcran jeu({"--screen", "720x1280"});
    jeu.demarre();
    jeu.lanceNiveau(niveauDuLancePierreSeul());
    LancePierre& lancePierre = *Monde::courant()->lancePierre();
    lancePierre.definisEtat(Etats::lancePierre.sorti());
    Atterrissages atterrissages;
    jeu.fais("down 405 1038").fais("move 405 1100");
    // Asks for the slingshot to be hidden through the bus, while the finger is still down.
    BusDEvenement::instance()->evenementSurvenu(Evenement::SORTIR_OU_CACHER_LANCE_PIERRE_DEMANDE);
    // The finger goes on and lifts as if nothing had happened; one second would be enough for a
    // marble to fly and land.
    jeu.fais("move 405 1200").fais("move 300 1250").fais("up 300 1250").fais("wait 1");
    EXPECT_EQ(lancePierre.projectile(), nullptr);
    EXPECT_EQ(lancePierre.nombreDeProjectilesEnJeu(), 0u);
    EXPECT_EQ(atterrissages.fois, 0);
    EXPECT_TRUE(lancePierre.etat().egalA(*Etats::lancePierre.cache()));
}

TEST(LanceurDeNiveauGpu, QuitMidFlightLeavesTheRootEmptyAndNothingRunning) {
    JeuSansEcran jeu({"--screen", "720x1280"});
    jeu.demarre();
    LanceurDeNiveauGpu& lanceur = jeu.lanceNiveau(niveauDuLancePierreSeul());
    LancePierre& lancePierre = *Monde::courant()->lancePierre();
    lancePierre.definisEtat(Etats::lancePierre.sorti());
    Atterrissages atterrissages;
    // Stops 0.1 s into a flight of 0.55 s, so the quit finds a movement in progress.
    jeu.fais("down 405 1038").fais("move 405 1138").fais("up 405 1138").fais("wait 0.1");
    lanceur.quitte();
    EXPECT_EQ(jeu.jeu()->numChildren(), 0u);
    // No animation may be left, or it would go on moving objects of a world that is gone.
    EXPECT_EQ(Jongleur::instance()->size(), 0u);
    EXPECT_EQ(EcouteurDeCommandeUtilisateur::instance(), nullptr);
    EXPECT_THROW(Images::instance()->atlasDeNom("commun"), RessourceAbsente) << "its pictures are released";
    // Time enough for the interrupted flight to have ended, then a touch where the marble used to
    // be.
    jeu.fais("wait 1").fais("tap 405 1038");
    EXPECT_EQ(atterrissages.fois, 0);
    EXPECT_EQ(jeu.jeu()->numChildren(), 0u);
    // The next level loads its pictures again.
    jeu.lanceNiveau(niveauDuLancePierreSeul());
    EXPECT_EQ(jeu.jeu()->numChildren(), 7u);
}

TEST(LanceurDeNiveauGpu, BeforeItStartsNothingOfTheLevelAdvances) {
    JeuSansEcran jeu({"--screen", "720x1280"});
    jeu.demarre();
    // The launcher is driven step by step here, to leave a gap between lance and demarre.
    LanceurDeNiveauGpu lanceur(*jeu.jeu());
    const DescriptionNiveau niveau = niveauDuLancePierreSeul();
    bool pret = false;
    lanceur.prepareLancement(niveau, [&] { pret = true; });
    // Up to ten frames, 0.16 s in all, for the pictures to arrive.
    for (int i = 0; i < 10 && !pret; ++i) jeu.fais("wait 0.016");
    ASSERT_TRUE(pret);
    ConfigurationDuJeu::instance().mode = "survie";
    ConfigurationDuJeu::instance().difficulte = "normal";
    ASSERT_TRUE(lanceur.lance(niveau, ConfigurationDuJeu::instance()));
    LancePierre& lancePierre = *Monde::courant()->lancePierre();
    lancePierre.definisEtat(Etats::lancePierre.sorti());
    // Asks for a movement before the level has started; it must be held back, not lost.
    lancePierre.sorsOuCacheToi();
    jeu.fais("wait 1");
    // A full second has changed nothing: the slingshot is where it was placed.
    EXPECT_EQ(lancePierre.y(), 880);
    lanceur.demarre();
    lanceur.reprends();
    // Once the level runs, the request made earlier is carried out within 0.6 s.
    jeu.fais("wait 0.6");
    EXPECT_TRUE(lancePierre.etat().egalA(*Etats::lancePierre.cache()));
    lanceur.quitte();
}

TEST(LanceurDeNiveauGpu, OnADebuggingRuntimeFAndHSwitchTheStatisticsAndTheHitBoxes) {
    // The same keys are pressed on both kinds of runtime; the ordinary one must ignore them.
    for (bool debug : {true, false}) {
        SCOPED_TRACE(debug ? "debugging runtime" : "ordinary runtime");
        std::vector<std::string> arguments{"--screen", "720x1280"};
        if (debug) arguments.push_back("--debug");
        JeuSansEcran jeu(arguments);
        jeu.demarre();
        LanceurDeNiveauGpu& lanceur = jeu.lanceNiveau(niveauDuLancePierreSeul());
        Monde::courant()->lancePierre()->definisEtat(Etats::lancePierre.sorti());
        // Taken before the keys, to measure what they add to the root.
        const std::size_t avant = jeu.jeu()->numChildren();
        jeu.fais("key F").fais("key H");
        EXPECT_EQ(lanceur.statistiquesAffichees(), debug);
        // Stops the test if the number is wrong, since the first box is accessed below.
        ASSERT_EQ(lanceur.hitBoxesAffichees().size(), debug ? 1u : 0u);
        if (!debug) continue;
        const engine::Quad& quad = *lanceur.hitBoxesAffichees()[0];
        // The marble's centre is at 405 and its box is 74 wide, so the left edge is at 405 - 37 =
        // 368.
        EXPECT_EQ(quad.x(), 405 - 37);
        EXPECT_EQ(quad.localWidth(), 74);
        EXPECT_EQ(quad.color(), 0xFF0000u);
        EXPECT_EQ(quad.alpha(), 0.5);
        // One more child for the hit box; the statistics do not add to the root's count.
        EXPECT_EQ(jeu.jeu()->numChildren(), avant + 1);
        // Leaves the statistics some frames to measure before their text and rate are read.
        jeu.fais("wait 0.6").fais("shot debogage.png");
        jeu.garde({"debogage.png"});
        EXPECT_NE(lanceur.statistiques()->text().find("i/s"), std::string::npos);
        EXPECT_GT(lanceur.statistiques()->framesPerSecond(), 0);
        jeu.fais("key H").fais("key F");
        // Pressing the keys again takes away what they added.
        EXPECT_EQ(jeu.jeu()->numChildren(), avant);
        EXPECT_FALSE(lanceur.statistiquesAffichees());
    }
}

// A level's pictures are uploaded as they arrive and leave no decoded copy behind; the menus'
// backgrounds, which a level never draws, are let go of, and the home screen makes its own again
// on the way back.
TEST(LanceurDeNiveauGpu, ALevelKeepsItsPicturesOnlyAsTexturesAndLetsTheMenusBackgroundsGo) {
    JeuSansEcran jeu({"--screen", "720x1280"});
    jeu.demarre();
    Images& images = *Images::instance();
    jeu.fais("tap 440 385").fais("wait 0.1");  // play: the home screen goes
    jeu.lanceNiveau("pecheAuxCanards");
    // The texture is there but the decoded pixels are not, so memory does not hold the picture
    // twice.
    EXPECT_FALSE(images.creeBitmap("pecheAuxCanards")->hasPixels());
    const std::string page = images.fournisseurDUrlDImage().urlBitmapAtlasPour("pecheAuxCanards");
    EXPECT_FALSE(images.chargeur().bitmap(page)->hasPixels());
    for (const char* fond : {"fondAccueil", "fondChoixNiveau"}) {
        // Read again for each background, because making the previous one has raised the count.
        const std::size_t avant = Images::nombreDeTextures();
        EXPECT_EQ(images.creeImage(fond)->width(), 720) << fond << ": made again from its file";
        EXPECT_EQ(Images::nombreDeTextures(), avant + 1) << fond << " was not kept for the level";
    }
}

TEST(LanceurDeNiveauGpu, ALevelLaunchedFromItsIdShowsItsDecorUnderEverything) {
    JeuSansEcran jeu({"--screen", "720x1280"});
    jeu.demarre();
    jeu.lanceNiveau("pecheAuxCanards");
    Jeu& racine = *jeu.jeu();
    // The count is unsigned, so subtracting 7 further down needs at least seven children.
    ASSERT_GT(racine.numChildren(), 6u);
    // Children are drawn in order, so index 0 lies beneath the others.
    const engine::DisplayObject& decor = racine.childAt(0);
    EXPECT_EQ(decor.width(), 720);
    EXPECT_EQ(decor.height(), 1280);
    ASSERT_NE(Monde::courant()->lancePierre(), nullptr);
    // The level's start brought the slingshot out, holding its first projectile over everything.
    EXPECT_EQ(&racine.childAt(racine.numChildren() - 7), &affiche(*Monde::courant()->lancePierre()))
        << "the slingshot and its own on top";
    // The projectile is dereferenced next, so a null one has to stop the test here.
    ASSERT_NE(Monde::courant()->lancePierre()->projectile(), nullptr);
    EXPECT_EQ(&racine.childAt(racine.numChildren() - 1), &affiche(*Monde::courant()->lancePierre()->projectile()));
}
