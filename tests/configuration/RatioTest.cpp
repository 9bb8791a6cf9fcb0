/*
 * Checks how a screen size leads to a ratio, then to an asset set, then to the values written in
 * the shared Configuration. A test that chooses a ratio needs a package folder installed first,
 * because Ratio::pour picks among the ratios whose level folder is supported. Calling initialise()
 * on the result then picks a definition whose image folder is supported and copies the ratio's
 * constants into Configuration. The package folder and the verifier are static, so tests that
 * replace them reset them before they end.
 */
#include "configuration/Ratio.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "configuration/Configuration.hpp"
#include "configuration/PaquetIncomplet.hpp"
#include "configuration/PaquetTemporaire.hpp"
#include "configuration/Ratio1_33.hpp"
#include "configuration/Ratio1_5.hpp"
#include "configuration/Ratio1_67.hpp"
#include "configuration/Ratio1_77.hpp"
#include "harness/AvecServices.hpp"
#include "outils/Chaine.hpp"
#include "outils/Exceptions.hpp"

namespace {

// Must stay above TOUS_LES_DOSSIERS: objects at namespace scope are built in the order of the
// file, and the list below concatenates this string while it is being built.
const std::string MULTIRATIO = "assetsLocaux/multiratio/";
// The four level folders and the six image folders named by the definitions of the four ratio
// classes. With them all present, the choice depends on the screen size alone.
const std::initializer_list<std::string> TOUS_LES_DOSSIERS = {
    MULTIRATIO + "niveau1_33",     MULTIRATIO + "niveau1_5",      MULTIRATIO + "niveau1_67",
    MULTIRATIO + "niveau1_77",     MULTIRATIO + "taille768x1024", MULTIRATIO + "taille1536x2048",
    MULTIRATIO + "taille320x480",  MULTIRATIO + "taille640x960",  MULTIRATIO + "taille480x800",
    MULTIRATIO + "taille720x1280",
};

class RatioTest : public AvecServices {};

// The ratios are built with a width of 1, which matches no expected value, so a constant that
// depended on the screen width would show up here.
TEST_F(RatioTest, EachClassSuppliesItsConstants) {
    // An aggregate filled by position: the rows below give the key, the game's width and height,
    // the three font sizes, the two character limits, then the definitions.
    struct Ligne {
        std::unique_ptr<Ratio> ratio;
        std::string cle;
        double largeurJeu, hauteurJeu, normale, petite, grande, caracteresMax, nomNiveauMax;
        std::vector<Definition> definitions;
    };
    // Filled with push_back because a row owns its ratio through a unique_ptr and can't be copied
    // out of an initializer list.
    std::vector<Ligne> lignes;
    lignes.push_back(
        {std::make_unique<Ratio1_33>(1), "1.33", 768, 1024, 30, 20, 60, 54, 35, {{768, 1024}, {1536, 2048}}});
    // The order of the definitions matters, smaller first: it decides ties when initialise() picks
    // an asset set.
    lignes.push_back({std::make_unique<Ratio1_5>(1), "1.5", 640, 960, 30, 20, 60, 40, 35, {{320, 480}, {640, 960}}});
    lignes.push_back({std::make_unique<Ratio1_67>(1), "1.67", 480, 800, 30, 20, 60, 30, 25, {{480, 800}}});
    lignes.push_back({std::make_unique<Ratio1_77>(1), "1.77", 720, 1280, 40, 30, 80, 35, 35, {{720, 1280}}});
    for (const auto& l : lignes) {
        SCOPED_TRACE(l.cle);
        EXPECT_EQ(l.ratio->cle(), l.cle);
        EXPECT_DOUBLE_EQ(l.ratio->largeurDuJeu(), l.largeurJeu);
        EXPECT_DOUBLE_EQ(l.ratio->hauteurDuJeu(), l.hauteurJeu);
        EXPECT_DOUBLE_EQ(l.ratio->taillePoliceNormale(), l.normale);
        EXPECT_DOUBLE_EQ(l.ratio->taillePolicePetite(), l.petite);
        EXPECT_DOUBLE_EQ(l.ratio->taillePoliceGrande(), l.grande);
        EXPECT_DOUBLE_EQ(l.ratio->caracteresTailleNormaleMax(), l.caracteresMax);
        EXPECT_DOUBLE_EQ(l.ratio->caracteresNomNiveauMax(), l.nomNiveauMax);
        EXPECT_EQ(l.ratio->correspondancesDefinitions(), l.definitions);
    }
    EXPECT_EQ(Ratio::cles(), (std::vector<std::string>{"1.33", "1.5", "1.67", "1.77"}));
}

// A class that overrides nothing gets ErreurAImplementer from the getters below instead of a
// default value, so a new ratio that forgets one fails loudly. The width given to the constructor
// is the one value the base answers for.
TEST_F(RatioTest, TheBaseLeavesEveryValueToItsClasses) {
    struct RatioNu : Ratio {
        RatioNu() : Ratio(100) {}
    } nu;
    EXPECT_THROW(nu.valeur(), ErreurAImplementer);
    EXPECT_THROW(nu.largeurDuJeu(), ErreurAImplementer);
    EXPECT_THROW(nu.hauteurDuJeu(), ErreurAImplementer);
    EXPECT_THROW(nu.taillePoliceNormale(), ErreurAImplementer);
    EXPECT_THROW(nu.taillePolicePetite(), ErreurAImplementer);
    EXPECT_THROW(nu.taillePoliceGrande(), ErreurAImplementer);
    EXPECT_THROW(nu.caracteresTailleNormaleMax(), ErreurAImplementer);
    EXPECT_THROW(nu.caracteresNomNiveauMax(), ErreurAImplementer);
    EXPECT_THROW(nu.correspondancesDefinitions(), ErreurAImplementer);
    EXPECT_DOUBLE_EQ(nu.largeur(), 100);
}

// The ratio compared is height over width. 600 x 1000 gives 1.667 and goes to 1.67. Values beyond
// the ends of the range take the nearest end: 1280 x 720 gives 0.56 and goes to 1.33, 100 x 1000
// gives 10 and goes to 1.77.
TEST_F(RatioTest, PicksTheNearestSupportedRatio) {
    PaquetTemporaire paquet(TOUS_LES_DOSSIERS);
    struct Cas {
        double largeur, hauteur;
        std::string cle;
    };
    const std::vector<Cas> cas = {
        {640, 960, "1.5"},    {480, 800, "1.67"},   {768, 1024, "1.33"}, {720, 1280, "1.77"}, {600, 1000, "1.67"},
        {1080, 1920, "1.77"}, {1536, 2048, "1.33"}, {320, 480, "1.5"},   {1280, 720, "1.33"}, {100, 1000, "1.77"},
    };
    for (const auto& [largeur, hauteur, cle] : cas) {
        const auto ratio = Ratio::pour(largeur, hauteur);
        EXPECT_EQ(ratio->cle(), cle) << largeur << " x " << hauteur;
        // The ratio keeps the width of the screen asked for, which differs from the game's width:
        // 1080 here against 720 for 1.77.
        EXPECT_DOUBLE_EQ(ratio->largeur(), largeur);
    }
}

// 1.77 is the one level folder present, so even 768 x 1024, an exact 1.33, falls back to it.
TEST_F(RatioTest, ARatioWithoutItsLevelFolderIsNeverChosen) {
    PaquetTemporaire paquet{MULTIRATIO + "niveau1_77", MULTIRATIO + "taille720x1280", MULTIRATIO + "taille768x1024"};
    for (const auto& [largeur, hauteur] : std::vector<std::pair<double, double>>{{768, 1024}, {320, 480}, {480, 800}}) {
        const auto ratio = Ratio::pour(largeur, hauteur);
        EXPECT_EQ(ratio->cle(), "1.77") << largeur << " x " << hauteur;
    }
    // The image folder taille768x1024 exists and fits this screen exactly, but 1.77 doesn't list
    // that definition, so 720 x 1280 is taken. The scale is 720 / 720 = 1.
    const auto tablette = Ratio::pour(768, 1024);
    tablette->initialise();
    const Configuration& configuration = Configuration::instance();
    EXPECT_DOUBLE_EQ(configuration.largeurDuJeu, 720);
    EXPECT_DOUBLE_EQ(configuration.hauteurDuJeu, 1280);
    EXPECT_EQ(tablette->definitionChoisie(), (Definition{720, 1280}));
    EXPECT_DOUBLE_EQ(configuration.echelle, 1);
}

// The scale is the width of the chosen definition over the game's width, not that of the screen:
// 320 / 640 = 0.5 and 1536 / 768 = 2, while 1440 x 2560 stays at 720 / 720 = 1.
TEST_F(RatioTest, InitialiseChoosesTheAssetSetAndWritesTheConfiguration) {
    PaquetTemporaire paquet(TOUS_LES_DOSSIERS);
    struct Cas {
        double largeur, hauteur;
        std::string cle;
        Definition definition;
        double echelle;
    };
    // Widths show the nearest definition winning. 480 is 160 away from both 320 and 640, and 1152
    // is 384 away from both 768 and 1536, so these are ties. 1200 is 432 from 768 but 336 from
    // 1536, so it takes the larger set.
    const std::vector<Cas> cas = {
        {320, 480, "1.5", {320, 480}, 0.5},
        {480, 720, "1.5", {320, 480}, 0.5},  // a tie: the first listed, the smaller
        {640, 960, "1.5", {640, 960}, 1},
        {768, 1024, "1.33", {768, 1024}, 1},
        {1536, 2048, "1.33", {1536, 2048}, 2},
        {1152, 1536, "1.33", {768, 1024}, 1},  // a tie again
        {1200, 1600, "1.33", {1536, 2048}, 2},
        {480, 800, "1.67", {480, 800}, 1},
        {1200, 2000, "1.67", {480, 800}, 1},
        {720, 1280, "1.77", {720, 1280}, 1},
        {1440, 2560, "1.77", {720, 1280}, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(Chaine::formate("{0} x {1}", c.largeur, c.hauteur));
        // Starts each case afresh; otherwise values left by the previous case, often of the same
        // ratio, could hide an initialise() that writes nothing.
        Configuration::reinitialise();
        const auto ratio = Ratio::pour(c.largeur, c.hauteur);
        // Fatal, unlike the checks below: with the wrong ratio the comparisons that follow would
        // mean nothing.
        ASSERT_EQ(ratio->cle(), c.cle);
        ratio->initialise();
        EXPECT_EQ(ratio->definitionChoisie(), c.definition);
        EXPECT_EQ(ratio->dossierDesImages(),
                  Chaine::formate(MULTIRATIO + "taille{0}x{1}", c.definition.largeur, c.definition.hauteur));
        const Configuration& configuration = Configuration::instance();
        EXPECT_DOUBLE_EQ(configuration.echelle, c.echelle);
        EXPECT_DOUBLE_EQ(configuration.largeurDuJeu, ratio->largeurDuJeu());
        EXPECT_DOUBLE_EQ(configuration.hauteurDuJeu, ratio->hauteurDuJeu());
        EXPECT_DOUBLE_EQ(configuration.taillePoliceNormale, ratio->taillePoliceNormale());
        EXPECT_DOUBLE_EQ(configuration.taillePolicePetite, ratio->taillePolicePetite());
        EXPECT_DOUBLE_EQ(configuration.taillePoliceGrande, ratio->taillePoliceGrande());
        EXPECT_DOUBLE_EQ(configuration.caracteresTailleNormaleMax, ratio->caracteresTailleNormaleMax());
        EXPECT_DOUBLE_EQ(configuration.caracteresNomNiveauMax, ratio->caracteresNomNiveauMax());
    }
}

// 320 x 480 is a definition of 1.5 and matches the screen exactly, yet its folder is absent, so
// the other one is taken and the scale becomes 640 / 640 = 1.
TEST_F(RatioTest, AnAssetSetWithoutItsFolderIsNeverChosen) {
    PaquetTemporaire paquet{MULTIRATIO + "niveau1_5", MULTIRATIO + "taille640x960"};
    const auto ratio = Ratio::pour(320, 480);
    ratio->initialise();
    EXPECT_EQ(ratio->definitionChoisie(), (Definition{640, 960}));
    EXPECT_DOUBLE_EQ(Configuration::instance().echelle, 1);
    EXPECT_EQ(ratio->dossierDesNiveaux(), "assetsLocaux/multiratio/niveau1_5");
}

// An image folder alone isn't enough: pour() itself throws, before any ratio exists. The message
// has to name the package root and the level folder looked for, so that the reader knows where to
// put it.
TEST_F(RatioTest, AMissingLevelFolderSetIsReportedWithThePackageFolder) {
    PaquetTemporaire paquet{MULTIRATIO + "taille720x1280"};
    try {
        Ratio::pour(720, 1280);
        FAIL() << "no ratio can be chosen";
    } catch (const PaquetIncomplet& e) {
        const std::string message = e.what();
        EXPECT_TRUE(Chaine::contient(message, paquet.racine().string())) << message;
        EXPECT_TRUE(Chaine::contient(message, "niveau1_77")) << message;
    }
}

// Here pour() succeeds, since niveau1_33 is present, and the failure comes from initialise(): the
// one image folder held isn't a definition of 1.33. Both folders that would have done are named in
// the message.
TEST_F(RatioTest, AMissingAssetSetIsReportedAndChangesNothing) {
    PaquetTemporaire paquet{MULTIRATIO + "niveau1_33", MULTIRATIO + "taille720x1280"};
    const auto ratio = Ratio::pour(768, 1024);
    try {
        ratio->initialise();
        FAIL() << "no asset set can be chosen";
    } catch (const PaquetIncomplet& e) {
        const std::string message = e.what();
        EXPECT_TRUE(Chaine::contient(message, paquet.racine().string())) << message;
        EXPECT_TRUE(Chaine::contient(message, "taille768x1024")) << message;
        EXPECT_TRUE(Chaine::contient(message, "taille1536x2048")) << message;
    }
    // A width of 768 here would mean that initialise() wrote to the configuration before it knew
    // whether an asset set could be found.
    EXPECT_DOUBLE_EQ(Configuration::instance().largeurDuJeu, 480);
    EXPECT_DOUBLE_EQ(Configuration::instance().echelle, 1);
}

// The package is complete, so the refusal can come only from the size. NaN deserves its own case
// because every ordered comparison with it is false: a test such as "width <= 0" would let it
// through.
TEST_F(RatioTest, AScreenWithoutASizeIsRefused) {
    PaquetTemporaire paquet(TOUS_LES_DOSSIERS);
    const double nan = std::nan("");
    for (const auto& [largeur, hauteur] :
         std::vector<std::pair<double, double>>{{0, 1280}, {720, 0}, {-720, 1280}, {nan, 1280}, {720, INFINITY}}) {
        EXPECT_THROW(Ratio::pour(largeur, hauteur), std::invalid_argument) << largeur << " x " << hauteur;
    }
}

TEST_F(RatioTest, TheVerifierCanBeReplaced) {
    // Claims only the 1.67 folders, whatever the disk holds.
    struct Seulement1_67 : VerificateurDeResourcesSupportees {
        bool ratioSupporte(std::string_view cle) const override { return cle == "1.67"; }
        bool definitionSupportee(int largeur, int hauteur) const override { return largeur == 480 && hauteur == 800; }
    };
    PaquetTemporaire paquet(TOUS_LES_DOSSIERS);
    // The verifier is handed over to Ratio itself, not to one ratio object, so it applies to each
    // later call of pour().
    Ratio::verificateurDeResourcesSupportees(std::make_unique<Seulement1_67>());
    const auto ratio = Ratio::pour(768, 1024);
    EXPECT_EQ(ratio->cle(), "1.67");
    // Asked without calling initialise() first: the image folder is enough to have the definition
    // chosen, through the replaced verifier too.
    EXPECT_EQ(ratio->dossierDesImages(), "assetsLocaux/multiratio/taille480x800");
    // A null pointer brings the default verifier back. The next line proves it, as the folders on
    // disk count again and 768 x 1024 returns to 1.33.
    Ratio::verificateurDeResourcesSupportees(nullptr);
    EXPECT_EQ(Ratio::pour(768, 1024)->cle(), "1.33");
}

// Uses the built package rather than a temporary one. Adding another level folder to that package
// would change the outcome for the first two sizes, whose proportions are nearer to 1.33 and 1.5.
TEST_F(RatioTest, TheShippedPackageAlwaysGivesRatio1_77) {
    VerificateurDeResourcesSupportees::definisDossierDuPaquet(MOONPEBBLE_PACKAGE_DIR);
    for (const auto& [largeur, hauteur] :
         std::vector<std::pair<double, double>>{{768, 1024}, {640, 960}, {1080, 1920}}) {
        const auto ratio = Ratio::pour(largeur, hauteur);
        EXPECT_EQ(ratio->dossierDesNiveaux(), "assetsLocaux/multiratio/niveau1_77");
        EXPECT_EQ(ratio->dossierDesImages(), "assetsLocaux/multiratio/taille720x1280");
    }
    // No PaquetTemporaire is here to reset the static folder, and tests run later in the same
    // process would otherwise read the built package.
    VerificateurDeResourcesSupportees::definisDossierDuPaquet({});
}

}  // namespace
