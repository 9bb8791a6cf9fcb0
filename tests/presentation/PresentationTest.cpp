// The wiring of presenters, views and screens: hand-over, the back request, lifetimes.
#include <gtest/gtest.h>

#include "engine/platform/Runtime.hpp"
#include "evenement/BusDEvenement.hpp"
#include "internationalisation/Messages.hpp"
#include "lancement/gpu/LanceurDeNiveauGpu.hpp"
#include "presentation/AfficheurDeContenuWeb.hpp"
#include "presentation/Menus.hpp"
#include "presentation/gpu/VueAccueilGpu.hpp"
#include "presentation/gpu/VueChargementGpu.hpp"
#include "presentation/gpu/screen/ScreenAccueil.hpp"
#include "presentation/gpu/screen/ScreenChargement.hpp"

namespace {

using namespace menus;

// After each hand-over exactly one presenter listens for the back request: the one on display.
TEST(Presentation, OnlyThePresenterOnDisplayHearsTheBackRequest) {
    JeuSansEcran jeu;
    jeu.demarre();
    FabriquePresentation& fabrique = *FabriquePresentation::instance();
    auto compte = [] { return BusDEvenement::instance()->nombreDEcouteurs(Evenement::RETOUR_DEMANDE); };
    EXPECT_EQ(compte(), 1u);
    Presentateur* accueil = fabrique.presentateurAffiche();
    jeu.fais(kOptions);
    EXPECT_EQ(compte(), 1u);
    EXPECT_NE(fabrique.presentateurAffiche(), accueil);
    jeu.fais("key back");
    EXPECT_EQ(compte(), 1u);
    EXPECT_EQ(ecran(), "Accueil");
    EXPECT_TRUE(jeu.runtime().running());
}

// A presenter that hands over from its own handler, and the screen whose button was pressed,
// live until the next frame: hidden at once, freed after the dispatch has returned.
TEST(Presentation, WhatHandsOverFromItsOwnHandlerIsFreedAtTheNextFrame) {
    JeuSansEcran jeu;
    jeu.demarre().fais("wait 0.05");
    FabriquePresentation& fabrique = *FabriquePresentation::instance();
    std::weak_ptr<Presentateur> accueil = fabrique.presentateurAffiche()->shared_from_this();
    engine::WeakRef<engine::DisplayObject> ecranAccueil = navigateur().activeScreen()->weak();
    // Seen from the end of the play button's own dispatch, after the hand-over ran.
    bool vivants = false, cache = false;
    (void)ecranAffiche<ScreenAccueil>().onJeu.connect([&] {
        vivants = !accueil.expired() && ecranAccueil;
        cache = ecranAccueil && ecranAccueil->parent() == nullptr;
    });
    jeu.fais(kJouer);
    EXPECT_EQ(ecran(), "ChoixDifficulte");
    EXPECT_TRUE(vivants);
    EXPECT_TRUE(cache);
    EXPECT_TRUE(accueil.expired());
    EXPECT_FALSE(ecranAccueil);
    EXPECT_EQ(fabrique.nombreDePresentateursRetires(), 0u);
}

// Values set on a view reach only its screen on display; affichee compares identifiers only.
TEST(Presentation, AViewSpeaksOnlyToItsScreenOnDisplay) {
    JeuSansEcran jeu;
    jeu.demarre().fais("wait 0.05");
    FabriquePresentation& fabrique = *FabriquePresentation::instance();
    auto premiere = std::make_shared<VueAccueilGpu>();
    premiere->_screenNavigator = &navigateur();
    premiere->initialise();
    auto seconde = std::make_shared<VueAccueilGpu>();
    seconde->_screenNavigator = &navigateur();
    seconde->initialise();
    EXPECT_TRUE(premiere->affichee());  // "Accueil" is on display, whichever view showed it

    jeu.fais(kOptions).fais("wait 0.05");
    seconde->boutonQuitterAffiche(false);  // no home screen on display: nobody sees it
    seconde->affiche();
    auto& accueil = ecranAffiche<ScreenAccueil>();
    EXPECT_TRUE(accueil.boutonQuitter()->visible());
    seconde->boutonQuitterAffiche(false);
    EXPECT_FALSE(accueil.boutonQuitter()->visible());
    // The older view's item was replaced: its signals reach nothing any more.
    int jeux = 0;
    (void)premiere->onJeu().connect([&] { ++jeux; });
    accueil.onJeu.emit();
    EXPECT_EQ(jeux, 0);
    (void)fabrique;
}

// In every language, and with the "Lite" label of a lite edition under the title.
TEST(Presentation, TheLoadingScreenNeedsNoDataAndCentresItsLabel) {
    for (const char* langue : {"en", "fr", "es"}) {
        JeuSansEcran jeu({"--app-id", "com.korvu.moonpebbleandroidlite", "--lang", langue},
                         std::string(MOONPEBBLE_PACKAGE_DIR) + "/lite");
        jeu.demarre();
        auto vue = FabriquePresentation::instance()->vueChargement();
        vue->affiche();
        vue->libelleLiteAffiche(true);
        jeu.fais("wait 0.05").fais(std::string("shot chargement-") + langue + ".png");
        auto& chargement = ecranAffiche<ScreenChargement>();
        EXPECT_FALSE(chargement.retour()->visible());
        EXPECT_NE(chargement.libelleLite(), nullptr);
        const engine::ui::Label* libelle = nullptr;
        for (std::size_t i = 0; i < chargement.numChildren(); ++i)
            if (auto* l = dynamic_cast<engine::ui::Label*>(&chargement.childAt(i)); l && l != chargement.libelleLite())
                libelle = l;
        ASSERT_NE(libelle, nullptr);
        EXPECT_EQ(libelle->text(), Messages::pour("libelleChargement.texte"));
        EXPECT_DOUBLE_EQ(libelle->x(), (720 - libelle->actualWidth()) / 2);
        EXPECT_DOUBLE_EQ(libelle->y(), (1280 - libelle->actualHeight()) / 2);
    }
}

// Each request gives a new launcher, on the game root.
TEST(Presentation, TheWiringServesANewLauncherAtEachRequest) {
    JeuSansEcran jeu;
    jeu.demarre();
    auto premier = FabriquePresentation::instance()->lanceurDeNiveau();
    auto second = FabriquePresentation::instance()->lanceurDeNiveau();
    EXPECT_NE(dynamic_cast<LanceurDeNiveauGpu*>(premier.get()), nullptr);
    EXPECT_NE(premier.get(), second.get());
    EXPECT_THROW(FabriquePresentation(nullptr).lanceurDeNiveau(), std::logic_error);
}

TEST(Presentation, AbstractMembersSayWhatIsMissing) {
    struct SansNom : VueAvecScreen {};
    SansNom vue;
    try {
        (void)vue.nom();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "À implémenter");
    }
    Presentateur presentateur;
    try {
        (void)presentateur.vue();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "A implémenter");
    }
}

// Only secure web links and the store schemes of the game's own links are opened.
TEST(AfficheurDeContenuWeb, OpensHttpsAndTheConfiguredStoreSchemesOnly) {
    JeuSansEcran jeu;
    jeu.demarre();
    struct Cas {
        const char* adresse;
        bool ouverte;
    };
    const Cas cas[] = {{"https://example.org/page", true}, {"market://details?id=x", true},
                       {"http://example.org", false},      {"javascript:alert(1)", false},
                       {"file:///etc/passwd", false},      {"itms-apps://x", false}};
    AfficheurDeContenuWeb afficheur;
    for (const Cas& c : cas) {
        const std::string avant = jeu.runtime().lastOpenedUrl();
        afficheur.affiche(c.adresse);
        EXPECT_EQ(jeu.runtime().lastOpenedUrl() == c.adresse, c.ouverte) << c.adresse;
        if (!c.ouverte) {
            EXPECT_EQ(jeu.runtime().lastOpenedUrl(), avant);
        }
    }
}

}  // namespace
