// The real game started headless, from the runtime's first frame to the root's set-up.
#include <gtest/gtest.h>

#include <vector>

#include "HeadlessRuntime.hpp"
#include "ImageFiles.hpp"
#include "Jeu.hpp"
#include "MoonPebble.hpp"
#include "affichage/gpu/assets/Images.hpp"
#include "affichage/gpu/assets/Polices.hpp"
#include "application/Application.hpp"
#include "configuration/Configuration.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TextField.hpp"
#include "engine/platform/Runtime.hpp"
#include "evenement/BusDEvenement.hpp"
#include "harness/JeuSansEcran.hpp"
#include "horloge/Chronometre.hpp"
#include "horloge/FabriqueDeChronometre.hpp"
#include "horloge/Jongleur.hpp"
#include "niveau/Niveaux.hpp"
#include "presentation/FabriquePresentation.hpp"
#include "presentation/gpu/screen/ScreenAccueil.hpp"

namespace {

class Journal : public EcouteurDEvenement {
public:
    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override {
        evenements.push_back(&evenement);
        points.push_back(charge.point() ? *charge.point() : engine::Point{-1, -1});
    }
    std::size_t combien(const Evenement& e) const {
        std::size_t n = 0;
        for (auto* x : evenements) n += x == &e;
        return n;
    }
    std::vector<const Evenement*> evenements;
    std::vector<engine::Point> points;
};

TEST(Demarrage, EveryScreenSizeLandsOnTheShippedRatio) {
    for (const char* ecran : {"768x1024", "480x800", "1080x1920", "720x1280"}) {
        JeuSansEcran jeu({"--screen", ecran});
        jeu.demarre();
        const Configuration& configuration = Configuration::instance();
        EXPECT_EQ(configuration.largeurDuJeu, 720) << ecran;
        EXPECT_EQ(configuration.hauteurDuJeu, 1280) << ecran;
        EXPECT_EQ(configuration.echelle, 1) << ecran;
        EXPECT_EQ(jeu.affichage()->stage().stageWidth(), 720) << ecran;
        EXPECT_EQ(jeu.affichage()->stage().stageHeight(), 1280) << ecran;
    }
}

// The variant comes after the levels, so the edition follows the package it runs from.
TEST(Demarrage, TheEditionFollowsThePackagesLevels) {
    {
        JeuSansEcran jeu;
        jeu.demarre();
        EXPECT_EQ(Niveaux::instance().niveauxAPlat().size(), 19u);
        EXPECT_FALSE(Application::instance()->lite());
    }
    JeuSansEcran jeu({"--app-id", "com.korvu.moonpebbleipad"}, std::string(MOONPEBBLE_PACKAGE_DIR) + "/lite");
    jeu.demarre();
    EXPECT_EQ(Niveaux::instance().niveauxAPlat().size(), 2u);
    EXPECT_TRUE(Application::instance()->lite());
    EXPECT_FALSE(Application::instance()->fermable());
}

// The start image lies over the viewport until the display runs; by then the fonts are cached
// at the ratio's three sizes and the menu pictures are in.
TEST(Demarrage, TheStartImageGivesWayToTheGame) {
    JeuSansEcran jeu({"--screen", "640x960"});
    jeu.fais("wait 0.016");
    ASSERT_EQ(jeu.moonPebble().numChildren(), 1u);
    const engine::Rect image = jeu.moonPebble().childAt(0).boundsIn(nullptr);
    EXPECT_EQ(image, (engine::Rect{50, 0, 540, 960}));

    jeu.demarre();
    EXPECT_EQ(jeu.moonPebble().numChildren(), 0u);
    for (int taille : {40, 30, 80}) EXPECT_TRUE(Polices::estEnCache(taille)) << taille;
    EXPECT_NE(Images::instance()->atlasDeNom("menu"), nullptr);
    EXPECT_NO_THROW(Images::instance()->creeImage("fondChoixNiveau"));
}

TEST(Demarrage, DisplayFillsTheLetterboxedViewport) {
    struct Cas {
        const char* ecran;
        engine::Rect viewport;
    };
    const Cas cas[] = {
        {"768x1024", {96, 0, 576, 1024}}, {"450x999", {0, 99, 450, 800}}, {"720x1280", {0, 0, 720, 1280}}};
    for (const Cas& c : cas) {
        JeuSansEcran jeu({"--screen", c.ecran});
        jeu.demarre();
        EXPECT_EQ(jeu.affichage()->viewport(), c.viewport) << c.ecran;
    }
}

TEST(Demarrage, TheRootIsSetUpOnceTheContextExistsAndThenFeedsTheClock) {
    JeuSansEcran jeu;
    // Nothing exists before the first frames: the context comes asynchronously.
    EXPECT_EQ(BusDEvenement::instance(), nullptr);
    jeu.demarre();
    ASSERT_NE(BusDEvenement::instance(), nullptr);
    ASSERT_NE(jeu.jeu(), nullptr);

    Journal journal;
    BusDEvenement::instance()->ajouteEcouteur(journal, Evenement::LE_TEMPS_PASSE);
    jeu.fais("wait 0.5");
    EXPECT_EQ(journal.combien(Evenement::LE_TEMPS_PASSE), 30u);
}

// Only a touch that begins on something under the root reaches the bus; it then follows the
// finger wherever it goes, in game units.
TEST(Demarrage, TouchesThatBeginUnderTheRootBecomeGameTouches) {
    JeuSansEcran jeu({"--screen", "360x640"});  // half the game size: one pixel is two units
    jeu.demarre();
    engine::Quad& cible = jeu.jeu()->emplaceChild<engine::Quad>(100, 100, 0xFF0000u);
    cible.setPosition(300, 600);
    engine::Quad& ecran = jeu.affichage()->stage().emplaceChild<engine::Quad>(720, 200, 0x00FF00u);

    Journal journal;
    for (const Evenement* e : {&Evenement::TOUCHE_COMMENCE, &Evenement::TOUCHE_DEPLACE, &Evenement::TOUCHE_TERMINE})
        BusDEvenement::instance()->ajouteEcouteur(journal, *e);

    jeu.fais("tap 10 400");  // on the decor: nothing
    jeu.fais("tap 100 50");  // on a screen above the root: nothing
    EXPECT_TRUE(journal.evenements.empty());

    jeu.fais("drag 175 325 20 620 0.1");  // from the target, ending far off it
    ASSERT_GE(journal.evenements.size(), 3u);
    EXPECT_EQ(journal.evenements.front(), &Evenement::TOUCHE_COMMENCE);
    EXPECT_EQ(journal.points.front(), (engine::Point{350, 650}));
    EXPECT_EQ(journal.evenements.back(), &Evenement::TOUCHE_TERMINE);
    EXPECT_EQ(journal.points.back(), (engine::Point{40, 1240}));
    EXPECT_EQ(journal.combien(Evenement::TOUCHE_DEPLACE), journal.evenements.size() - 2);
    (void)ecran;
}

// The timers the root installs run on the level clock, which the frames advance through the bus.
TEST(Demarrage, TimersOfTheInstalledFactoryRunOnTheLevelClock) {
    JeuSansEcran jeu;
    jeu.demarre();
    ASSERT_NE(FabriqueDeChronometre::instance(), nullptr);
    Jongleur::initialise();
    int appels = 0;
    auto chrono = FabriqueDeChronometre::instance()->creeChronometre(0.5, [&] { ++appels; });
    chrono->demarre();
    jeu.fais("wait 1");
    EXPECT_EQ(appels, 0);  // the clock has not started

    Jongleur::instance()->demarre();
    jeu.fais("wait 0.3");
    Jongleur::instance()->pause();
    jeu.fais("wait 1");
    EXPECT_EQ(appels, 0);
    Jongleur::instance()->reprends();
    jeu.fais("wait 0.15");
    EXPECT_EQ(appels, 0);
    jeu.fais("wait 0.1");
    EXPECT_EQ(appels, 1);
    Jongleur::stoppe();
}

// The Android editions may lose the display context: a second creation changes nothing of start-up.
TEST(Demarrage, ALostContextComesBackWithoutRedoingStartUp) {
    JeuSansEcran jeu;
    jeu.demarre();
    ASSERT_TRUE(jeu.affichage()->handleLostContext());
    Jeu* racine = jeu.jeu();
    BusDEvenement* bus = BusDEvenement::instance();

    enginetest::pushDeviceReset();
    jeu.fais("wait 0.1");

    EXPECT_TRUE(jeu.affichage()->isStarted());
    EXPECT_EQ(jeu.jeu(), racine);
    EXPECT_EQ(BusDEvenement::instance(), bus);
    EXPECT_EQ(jeu.moonPebble().numChildren(), 0u);
    jeu.fais("shot apres-perte.png");
}

// On a screen larger than the game, the home screen's pictures are made once at the size drawn;
// the other menus' backgrounds wait undecoded until a screen shows them; a lost device brings the
// textures back at that size, read again from their files.
TEST(Demarrage, OnALargerScreenPicturesAreMadeAtTheSizeDrawnAndComeBackAtItAfterALoss) {
    JeuSansEcran jeu({"--screen", "1080x1920"});
    jeu.demarre();
    Images& images = *Images::instance();
    const engine::Texture fond = images.creeImage("fondAccueil")->texture();
    EXPECT_EQ(fond.source()->pixelWidth(), 1080);
    EXPECT_EQ(fond.width(), 720) << "measured in game units as on any screen";
    EXPECT_FALSE(images.creeBitmap("fondAccueil")->hasPixels()) << "its pixels went to the texture";
    EXPECT_FALSE(images.creeBitmap("fondMenu")->hasPixels()) << "not decoded before a screen shows it";
    EXPECT_EQ(images.atlasDeNom("menu")->baseTexture().source()->pixelWidth(), 3072);

    enginetest::pushDeviceReset();
    jeu.fais("wait 0.1");
    EXPECT_TRUE(fond.isLive());
    EXPECT_EQ(fond.source()->pixelWidth(), 1080);
    jeu.fais("tap 660 578").fais("wait 0.1");  // play, at 1.5 times the home screen's place
    EXPECT_EQ(FabriquePresentation::instance()->navigateur().activeScreenId(), "ChoixDifficulte");
    EXPECT_EQ(images.creeImage("fondMenu")->texture().source()->pixelWidth(), 1080);
}

// Keys reach the bus through the variant; the back key becomes "retour demandé": away from home
// it steps back one screen and the game stays open, since the input bridge prevents the
// platform's own handling; on the home screen it quits.
TEST(Demarrage, TheBackKeyStepsBackAndQuitsFromHome) {
    JeuSansEcran jeu;
    jeu.demarre();
    Journal journal;
    BusDEvenement::instance()->ajouteEcouteur(journal, Evenement::SAISIE_CLAVIER);
    BusDEvenement::instance()->ajouteEcouteur(journal, Evenement::RETOUR_DEMANDE);
    BusDEvenement::instance()->ajouteEcouteur(journal, Evenement::JEU_QUITTE);
    engine::ui::ScreenNavigator& navigateur = FabriquePresentation::instance()->navigateur();
    jeu.fais("tap 440 385").fais("wait 0.1");  // play
    ASSERT_EQ(navigateur.activeScreenId(), "ChoixDifficulte");
    jeu.fais("key F").fais("key Backspace");
    EXPECT_EQ(navigateur.activeScreenId(), "Accueil");
    EXPECT_EQ(journal.combien(Evenement::RETOUR_DEMANDE), 1u);
    EXPECT_EQ(journal.combien(Evenement::JEU_QUITTE), 0u);
    EXPECT_TRUE(jeu.runtime().running());
    jeu.fais("key back");
    EXPECT_EQ(journal.combien(Evenement::JEU_QUITTE), 1u);
    EXPECT_EQ(journal.combien(Evenement::SAISIE_CLAVIER), 3u);
    EXPECT_FALSE(jeu.runtime().running());
}

// Going to the background pauses the game and stops the display; coming back restarts it.
TEST(Demarrage, TheDisplayStopsInTheBackgroundAndRestartsInFront) {
    JeuSansEcran jeu;
    jeu.demarre();
    Journal journal;
    BusDEvenement::instance()->ajouteEcouteur(journal, Evenement::JEU_DESACTIVE);
    BusDEvenement::instance()->ajouteEcouteur(journal, Evenement::JEU_REPRIS);
    BusDEvenement::instance()->ajouteEcouteur(journal, Evenement::LE_TEMPS_PASSE);

    enginetest::pushBackground();
    jeu.fais("wait 0.1");
    EXPECT_FALSE(jeu.affichage()->isStarted());
    EXPECT_EQ(journal.combien(Evenement::JEU_DESACTIVE), 1u);
    const std::size_t imagesEnArrierePlan = journal.combien(Evenement::LE_TEMPS_PASSE);

    enginetest::pushForeground();
    jeu.fais("wait 0.1");
    EXPECT_TRUE(jeu.affichage()->isStarted());
    EXPECT_EQ(journal.combien(Evenement::JEU_REPRIS), 1u);
    EXPECT_LE(imagesEnArrierePlan, 1u);
    EXPECT_GT(journal.combien(Evenement::LE_TEMPS_PASSE), imagesEnArrierePlan);
}

// The home screen's first frame shows its play button's text in the game's bitmap font.
TEST(Demarrage, TheFirstFrameShowsTextInTheBitmapFont) {
    JeuSansEcran jeu({"--lang", "es-ES"});
    jeu.demarre().fais("wait 0.05");
    auto* accueil = dynamic_cast<ScreenAccueil*>(FabriquePresentation::instance()->navigateur().activeScreen());
    ASSERT_NE(accueil, nullptr);
    const engine::ui::Label* texte = nullptr;
    for (std::size_t i = 0; i < accueil->numChildren() && !texte; ++i)
        if (auto* bouton = dynamic_cast<BoutonTextureGpu*>(&accueil->childAt(i))) texte = bouton->libelle();
    ASSERT_NE(texte, nullptr);
    EXPECT_EQ(texte->text(), "Jugar");
    EXPECT_GT(texte->field().textBounds().width, 0);
    EXPECT_EQ(texte->field().font(), Polices::pourTaille(80).get());
}

// The bands around the viewport take the theme's stage colour, on the left and right of a
// wide screen as above and below a tall one.
TEST(Demarrage, AShotHoldsTheWholeWindowWithItsBands) {
    struct Cas {
        const char* ecran;
        int largeur, hauteur;
        engine::Point bande, jeu;
    };
    const Cas cas[] = {{"768x1024", 768, 1024, {10, 500}, {384, 500}},
                       {"640x960", 640, 960, {630, 480}, {320, 480}},
                       {"900x1280", 900, 1280, {5, 1275}, {450, 640}},
                       {"720x1600", 720, 1600, {360, 1590}, {360, 800}}};
    for (const Cas& c : cas) {
        JeuSansEcran jeu({"--screen", c.ecran});
        jeu.demarre().fais("wait 0.1").fais("shot demarrage.png");
        const auto image = enginetest::readImage(jeu.dossierDeSortie() / "demarrage.png");
        ASSERT_TRUE(image) << c.ecran;
        EXPECT_EQ(image->width, c.largeur);
        EXPECT_EQ(image->height, c.hauteur);
        EXPECT_EQ(image->rgb(static_cast<int>(c.bande.x), static_cast<int>(c.bande.y)), 0x13171Au) << c.ecran;
        EXPECT_NE(image->rgb(static_cast<int>(c.jeu.x), static_cast<int>(c.jeu.y)), 0x13171Au) << c.ecran;
    }
}

}  // namespace
