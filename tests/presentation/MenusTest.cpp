// The menus walked in the real game, by taps at the screens' places and by the back key.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "application/Application.hpp"
#include "engine/platform/Runtime.hpp"
#include "evenement/BusDEvenement.hpp"
#include "jeu/ConfigurationDuJeu.hpp"
#include "jeu/sauvegarde/GestionnaireDeSauvegarde.hpp"
#include "presentation/Menus.hpp"
#include "presentation/gpu/controle/Ligne.hpp"
#include "presentation/gpu/screen/ScreenAccueil.hpp"
#include "presentation/gpu/screen/ScreenChoixNiveau.hpp"
#include "presentation/gpu/screen/ScreenOptions.hpp"

namespace {

using namespace menus;

// The save file once the store's writes are over.
std::string contenu(const std::filesystem::path& fichier) {
    if (GestionnaireDeSauvegarde* magasin = GestionnaireDeSauvegarde::siPresente()) magasin->attendsLesEcritures();
    std::ifstream flux(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(flux), {}};
}

class Quitter : public EcouteurDEvenement {
public:
    void evenementSurvenu(const Evenement&, const Charge&) override { ++fois; }
    int fois = 0;
};

// Play leads through difficulty and mode to the level list, and the back key steps back one
// screen at a time, each screen drawn as it was on the way in.
TEST(Menus, TheRoadToTheLevelListAndBackOneStepAtATime) {
    JeuSansEcran jeu;
    jeu.demarre().fais("wait 0.1");
    const std::vector<std::string> aller{"Accueil", "ChoixDifficulte", "ChoixModeDeJeu", "ChoixNiveau"};
    EXPECT_EQ(ecran(), aller[0]);
    jeu.fais("shot aller0.png").fais(kJouer).fais("wait 0.1");
    EXPECT_EQ(ecran(), aller[1]);
    jeu.fais("shot aller1.png").fais(colonne(1)).fais("wait 0.1");
    EXPECT_EQ(ecran(), aller[2]);
    EXPECT_EQ(ConfigurationDuJeu::instance().difficulte, "normal");
    jeu.fais("shot aller2.png").fais(colonne(0)).fais("wait 0.1");
    EXPECT_EQ(ecran(), aller[3]);
    EXPECT_EQ(ConfigurationDuJeu::instance().mode, "survie");
    for (int i = 2; i >= 0; --i) {
        jeu.fais("key back").fais("wait 0.1");
        ASSERT_EQ(ecran(), aller[static_cast<std::size_t>(i)]);
        jeu.fais("shot retour" + std::to_string(i) + ".png");
        EXPECT_EQ(contenu(jeu.dossierDeSortie() / ("retour" + std::to_string(i) + ".png")),
                  contenu(jeu.dossierDeSortie() / ("aller" + std::to_string(i) + ".png")))
            << aller[static_cast<std::size_t>(i)];
    }
    // One press, one step: the home presenter that came with this press did not quit.
    EXPECT_TRUE(jeu.runtime().running());
    // The stored settings never hold the run's choices.
    EXPECT_FALSE(
        GestionnaireDeSauvegarde::instance().charge(GestionnaireDeSauvegarde::CONFIGURATION_DU_JEU).contains("mode"));
}

// Back leaves the choices as they were; a new choice replaces them.
TEST(Menus, ChoicesLastUntilTheNextChoice) {
    JeuSansEcran jeu;
    jeu.demarre().fais("wait 0.05");
    EXPECT_FALSE(ConfigurationDuJeu::instance().difficulte.has_value());
    EXPECT_FALSE(ConfigurationDuJeu::instance().mode.has_value());
    jeu.fais(kJouer).fais("wait 0.05").fais(colonne(1)).fais("wait 0.05");
    jeu.fais("key back").fais("wait 0.05");
    EXPECT_EQ(ecran(), "ChoixDifficulte");
    EXPECT_EQ(ConfigurationDuJeu::instance().difficulte, "normal");
    jeu.fais(colonne(0)).fais("wait 0.05").fais(colonne(1)).fais("wait 0.05");
    EXPECT_EQ(ecran(), "ChoixNiveau");
    EXPECT_EQ(ConfigurationDuJeu::instance().difficulte, "facile");
    EXPECT_EQ(ConfigurationDuJeu::instance().mode, "timeAttack");
}

TEST(Menus, TheBackButtonAndTheBackKeyTakeTheSameStep) {
    struct Cas {
        const char* aller;
        const char* ecran;
    };
    const Cas cas[] = {{kOptions, "Options"}, {kCredits, "Info"}, {kDebug, "Debug"}, {kJouer, "ChoixDifficulte"}};
    JeuSansEcran jeu({"--debug"});
    jeu.demarre();
    for (const Cas& c : cas)
        for (const char* retour : {"key back", kRetour}) {
            jeu.fais(c.aller).fais("wait 0.1");
            ASSERT_EQ(ecran(), c.ecran) << retour;
            jeu.fais(retour).fais("wait 0.1");
            EXPECT_EQ(ecran(), "Accueil") << c.ecran << " " << retour;
        }
    EXPECT_TRUE(jeu.runtime().running());
}

// The home screen's buttons by edition: quit visible where the game may close itself, the buy
// link and the "Lite" label in a lite edition, the debug entry on a debugging runtime only.
TEST(Menus, TheHomeScreenShowsWhatItsEditionAllows) {
    struct Cas {
        std::vector<std::string> options;
        bool lite, quitter, debug;
    };
    const std::string lite = std::string(MOONPEBBLE_PACKAGE_DIR) + "/lite";
    const Cas cas[] = {
        {{}, false, true, false},
        {{"--app-id", "com.korvu.moonpebbleiphone"}, false, false, false},
        {{"--app-id", "com.korvu.moonpebbleandroidlite", "--debug"}, true, true, true},
    };
    for (const Cas& c : cas) {
        JeuSansEcran jeu(c.options, c.lite ? lite : std::string(MOONPEBBLE_PACKAGE_DIR));
        jeu.demarre().fais("wait 0.05");
        auto& accueil = ecranAffiche<ScreenAccueil>();
        EXPECT_EQ(accueil.boutonQuitter()->visible(), c.quitter);
        EXPECT_EQ(accueil.boutonAcheter() != nullptr, c.lite);
        EXPECT_EQ(accueil.libelleLite() != nullptr, c.lite);
        EXPECT_EQ(accueil.boutonDebug() != nullptr, c.debug);
        if (c.debug) {
            // Three of its own heights above the bottom margin.
            const auto& d = *accueil.boutonDebug();
            EXPECT_DOUBLE_EQ(d.y(), 1280 - 3 * d.actualHeight() - 0.03 * 720);
        }
        // The back key quits from home in every edition, quit button or not.
        Quitter quitter;
        BusDEvenement::instance()->ajouteEcouteur(quitter, Evenement::JEU_QUITTE);
        jeu.fais("key back");
        EXPECT_EQ(quitter.fois, 1);
    }
}

// The buy link is an invisible button: its whole surface, underline included, takes the press,
// opens the edition's store page and leaves home on display, still listening for back.
TEST(Menus, TheBuyLinkOpensTheStorePageAndHomeStays) {
    JeuSansEcran jeu({"--app-id", "com.korvu.moonpebbleandroidlite"}, std::string(MOONPEBBLE_PACKAGE_DIR) + "/lite");
    jeu.demarre().fais("wait 0.05");
    auto& accueil = ecranAffiche<ScreenAccueil>();
    const engine::Rect lien = accueil.boutonAcheter()->boundsIn(nullptr);
    jeu.fais("tap " + std::to_string(static_cast<int>(lien.x + 5)) + " " +
             std::to_string(static_cast<int>(lien.bottom() - 2)));  // on the underline
    EXPECT_EQ(jeu.runtime().lastOpenedUrl(), Application::instance()->url());
    EXPECT_EQ(jeu.runtime().lastOpenedUrl().rfind("market://", 0), 0u);
    EXPECT_EQ(ecran(), "Accueil");
    Quitter quitter;
    BusDEvenement::instance()->ajouteEcouteur(quitter, Evenement::JEU_QUITTE);
    jeu.fais("key back");
    EXPECT_EQ(quitter.fois, 1);
}

// However long its text in a language, the buy link stands between the quit and credits buttons.
TEST(Menus, TheBuyLinkKeepsClearOfTheCornerButtons) {
    for (const char* langue : {"fr", "en", "es"}) {
        JeuSansEcran jeu({"--app-id", "com.korvu.moonpebbleandroidlite", "--lang", langue},
                         std::string(MOONPEBBLE_PACKAGE_DIR) + "/lite");
        jeu.demarre().fais("wait 0.05");
        auto& accueil = ecranAffiche<ScreenAccueil>();
        const engine::Rect lien = accueil.boutonAcheter()->boundsIn(nullptr);
        const engine::Rect quitter = accueil.boutonQuitter()->boundsIn(nullptr);
        EXPECT_GT(lien.x, quitter.right()) << langue;
        EXPECT_LT(lien.right(), 720 - quitter.right()) << langue;
        EXPECT_NEAR(lien.x + lien.width / 2, 360, 1) << langue;
        EXPECT_NEAR(lien.bottom(), 1280 - 0.03 * 720, 1) << langue;
    }
}

// In every language the options read as a form on the screen: the three controls begin on one
// line, right of every label.
TEST(Menus, TheOptionsLineUpInEveryLanguage) {
    for (const char* langue : {"fr", "en", "es"}) {
        JeuSansEcran jeu({"--lang", langue});
        jeu.demarre().fais("wait 0.05").fais(kOptions).fais("wait 0.1");
        auto& options = ecranAffiche<ScreenOptions>();
        const engine::ui::Control* controles[] = {options.interrupteurBruitages(), options.interrupteurMusique(),
                                                  options.comboLangues()};
        const double x = controles[0]->boundsIn(nullptr).x;
        for (const auto* c : controles) {
            const engine::Rect r = c->boundsIn(nullptr);
            EXPECT_DOUBLE_EQ(r.x, x) << langue;
            EXPECT_LE(r.right(), 720) << langue;
            const auto& rang = static_cast<const Ligne&>(*c->parent()->parent());
            const engine::Rect libelle = rang.controles().front()->boundsIn(nullptr);
            EXPECT_GE(libelle.x, 0) << langue;
            EXPECT_LE(libelle.right(), x) << langue;
        }
    }
}

// Opening and closing options leaves the settings file as it was, to the byte; a switch changed
// by the player is stored at once; the new language shows on the next screen.
TEST(Menus, OptionsStoreOnlyWhatThePlayerChanges) {
    JeuSansEcran jeu({"--lang", "fr-FR"});
    jeu.demarre().fais("wait 0.05");
    // A file written by an earlier run, in its own layout.
    ConfigurationDuJeu::instance().bruitagesActives = false;
    EXPECT_TRUE(ConfigurationDuJeu::instance().sauvegardeToi());
    const auto fichier = GestionnaireDeSauvegarde::instance().fichier();
    const std::string avant = contenu(fichier);
    const auto date = std::filesystem::last_write_time(fichier);

    jeu.fais(kOptions).fais("wait 0.1");
    auto& options = ecranAffiche<ScreenOptions>();
    EXPECT_FALSE(options.interrupteurBruitages()->isSelected());
    EXPECT_TRUE(options.interrupteurMusique()->isSelected());
    EXPECT_EQ(options.comboLangues()->selectedItem()->label, "Français");
    jeu.fais("key back").fais("wait 0.1");
    EXPECT_EQ(contenu(fichier), avant);
    EXPECT_EQ(std::filesystem::last_write_time(fichier), date);

    jeu.fais(kOptions).fais("wait 0.1");
    auto& encore = ecranAffiche<ScreenOptions>();
    jeu.fais(tapSur(*encore.interrupteurBruitages()));
    EXPECT_TRUE(ConfigurationDuJeu::instance().bruitagesActives);
    EXPECT_NE(contenu(fichier), avant);  // asked for at once
    jeu.fais(tapSur(*encore.interrupteurMusique()));
    EXPECT_FALSE(ConfigurationDuJeu::instance().musiqueActivee);
    jeu.fais(tapSur(*encore.comboLangues())).fais("wait 0.05");
    ASSERT_TRUE(encore.comboLangues()->isOpen());
    jeu.fais(tapSur(*encore.comboLangues()->popUpItem(2))).fais("wait 0.05");
    jeu.fais("key back").fais("wait 0.1");
    const nlohmann::json stocke =
        GestionnaireDeSauvegarde::instance().charge(GestionnaireDeSauvegarde::CONFIGURATION_DU_JEU);
    EXPECT_EQ(stocke.value("langue", ""), "es_ES");
    EXPECT_FALSE(stocke.value("musiqueActivee", true));
    EXPECT_TRUE(stocke.value("bruitagesActives", false));
    // The next screens show what was chosen, in the new language.
    jeu.fais(kOptions).fais("wait 0.1");
    auto& suivant = ecranAffiche<ScreenOptions>();
    EXPECT_TRUE(suivant.interrupteurBruitages()->isSelected());
    EXPECT_FALSE(suivant.interrupteurMusique()->isSelected());
    EXPECT_EQ(suivant.comboLangues()->selectedItem()->label, "Español");
    EXPECT_EQ(suivant.interrupteurMusique()->offText(), "no");
    const std::string apres = contenu(fichier);
    jeu.fais("key back").fais("wait 0.1");
    EXPECT_EQ(contenu(fichier), apres);
    jeu.fais(kJouer).fais("wait 0.1");
    const auto& colonne = ecranAffiche<BaseScreen>().controles();
    ASSERT_EQ(colonne.size(), 3u);
    EXPECT_EQ(static_cast<BoutonTextureGpu*>(colonne[0])->libelle()->text(), "Fácil");
}

}  // namespace

namespace {

using namespace menus;

// Every menu, there and back, twenty times over: screens, presenters and views come and go
// without a leak or a dangling listener (run under the sanitizer build too).
TEST(Menus, EveryMenuBackAndForthTwentyTimes) {
    JeuSansEcran jeu({"--debug"});
    jeu.demarre().fais("wait 0.05");
    const std::vector<std::vector<std::string>> tours{
        {kJouer, colonne(0), colonne(0), "key back", "key back", "key back"},
        {kJouer, colonne(2), colonne(1), kRetour, kRetour, kRetour},
        {kOptions, "key back"},
        {kCredits, kRetour},
        {kDebug, colonne(0), "key back"},
    };
    for (int fois = 0; fois < 20; ++fois)
        for (const auto& tour : tours) {
            for (const std::string& ligne : tour) jeu.fais(ligne).fais("wait 0.02");
            ASSERT_EQ(ecran(), "Accueil") << fois << " " << tour.front();
        }
    EXPECT_EQ(FabriquePresentation::instance()->nombreDePresentateursRetires(), 0u);
    EXPECT_EQ(navigateur().retiredScreenCount(), 0u);
    EXPECT_EQ(BusDEvenement::instance()->nombreDEcouteurs(Evenement::RETOUR_DEMANDE), 1u);
    EXPECT_TRUE(jeu.runtime().running());
}

}  // namespace
