/*
 * Checks the game's tunable values: the defaults of a fresh configuration, the three difficulty
 * tables, and how merging a table overwrites fields by name. One list of twelve fields, tying each
 * key to its member and its three expected values, serves the defaults, table and merge tests. The
 * shared instance is also replaced and reset, and the share address templates are filled in.
 */
#include "configuration/Configuration.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "harness/AvecServices.hpp"
#include "outils/Chaine.hpp"

namespace {

class ConfigurationTest : public AvecServices {
protected:
    // Bound when the fixture is built, so it names the instance current at that moment. The test
    // that swaps the instance goes through Configuration::instance() instead, because a reference
    // cannot follow the replacement.
    Configuration& configuration = Configuration::instance();
};

// The difficulty fields, with the values of facile, normal and difficile.
struct LigneDeDifficulte {
    std::string cle;
    // A pointer to member: configuration.*ligne.champ reads the field that the key is expected to
    // set, so a key merged into the wrong field shows up.
    double Configuration::*champ;
    double facile, normal, difficile;
};

// Durations shrink as the game gets harder, while the two speeds grow:
// vitesseDeplacementCibleMouvante goes 100, 130, 160. No field has the same value for facile and
// difficile, which lets the merge test notice one left behind.
const std::vector<LigneDeDifficulte> DIFFICULTES = {
    {"dureeTransitionCibleStandard", &Configuration::dureeTransitionCibleStandard, 0.5, 0.3, 0.2},
    {"dureeCibleStandardTouchee", &Configuration::dureeCibleStandardTouchee, 1, 0.8, 0.6},
    {"dureeCibleStandardTouchable", &Configuration::dureeCibleStandardTouchable, 3, 2, 1.2},
    {"dureeCibleMemoryDevoileeEnInitialisation", &Configuration::dureeCibleMemoryDevoileeEnInitialisation, 6, 4, 3},
    {"dureeMimiquePretASurveiller", &Configuration::dureeMimiquePretASurveiller, 2, 1.5, 1},
    {"ratioVitesseProjectileHauteurEcran", &Configuration::ratioVitesseProjectileHauteurEcran, 0.75, 1.25, 1.5},
    {"dureeTransitionSurveillant", &Configuration::dureeTransitionSurveillant, 1, 0.7, 0.5},
    {"dureeTransitionCibleMouvantePourDeplacement", &Configuration::dureeTransitionCibleMouvantePourDeplacement, 0.5,
     0.3, 0.2},
    {"dureeChangementDeDirectionPourCibleMouvante", &Configuration::dureeChangementDeDirectionPourCibleMouvante, 0.5,
     0.3, 0.2},
    {"dureeAvantChangementDeDirectionPourCibleMouvante",
     &Configuration::dureeAvantChangementDeDirectionPourCibleMouvante, 0.5, 0.3, 0.2},
    {"dureeCibleMouvanteTouchee", &Configuration::dureeCibleMouvanteTouchee, 1, 0.8, 0.6},
    {"vitesseDeplacementCibleMouvante", &Configuration::vitesseDeplacementCibleMouvante, 100, 130, 160},
};

TEST_F(ConfigurationTest, DefaultsBeforeAnyLevel) {
    const std::vector<std::pair<double, double>> reels = {
        {configuration.largeurDuJeu, 480},
        {configuration.hauteurDuJeu, 800},
        {configuration.taillePoliceNormale, 30},
        {configuration.taillePolicePetite, 20},
        {configuration.taillePoliceGrande, 60},
        {configuration.caracteresTailleNormaleMax, 25},
        {configuration.caracteresNomNiveauMax, 25},
        {configuration.echelle, 1},
        {configuration.coefficientPointsMalus, 0.5},
        {configuration.dureeDisparitionProjectile, 0.5},
        {configuration.delaiRenouvellementProjectile, 0.5},
        {configuration.frequenceDeplacementSurveillant, 3},
        {configuration.fpsPendantDeplacementSurveillant, 1},
        {configuration.fpsCibleMouvanteSurPlace, 1},
        {configuration.dureeSurveillance, 2},
        {configuration.dureeApparitionDisparitionLancePierre, 0.5},
        {configuration.dureeLancePierreCache, 7},
        {configuration.dureeTransitionCibleMemory, 0.5},
        {configuration.dureeCibleMemoryDevoilee, 0.5},
        {configuration.dureeDisparitionAnnonce, 2},
        {configuration.dureeDisparitionModificationScore, 1},
        {configuration.dureeAffichageImageEclair, 2},
        {configuration.dureeCibleMusicaleTouchee, 1},
        {configuration.fpsParDefaut, 1},
        {configuration.delaisSonEchec, 0.7},
        {configuration.multiplicateurScoreAAtteindreEnSurvie, 1.5},
        {configuration.precisionScoreAAtteindreEnSurvie, 100},
        {configuration.ratioVitesseProjectileHauteurEcran, 0.75},
        {configuration.delaisCibleTouchable.min, 1},
        {configuration.delaisCibleTouchable.max, 20},
        {configuration.delaisSurveillances.min, 1},
        {configuration.delaisSurveillances.max, 10},
        {configuration.frequenceDeplacementCibleMouvante.min, 3},
        {configuration.frequenceDeplacementCibleMouvante.max, 8},
        {configuration.frequenceChangementDeRegle.min, 3},
        {configuration.frequenceChangementDeRegle.max, 8},
    };
    // Pairs carry no name, so a failure gives the row counted from 0: "ligne 7" is echelle. A row
    // inserted higher up shifts the numbers.
    for (std::size_t i = 0; i < reels.size(); ++i) EXPECT_DOUBLE_EQ(reels[i].first, reels[i].second) << "ligne " << i;

    EXPECT_EQ(configuration.nombrePointsBonus, 100);
    EXPECT_EQ(configuration.nombrePointsBonusEnMemory, 100);
    EXPECT_EQ(configuration.nombrePointsBonusEnNiveauMusical, 100);
    EXPECT_EQ(configuration.nombrePointsMalus, 100);
    EXPECT_EQ(configuration.nombrePointsDeVieMalus, 1);
    EXPECT_EQ(configuration.nombrePointsDeVieMalusEnMemory, 1);
    EXPECT_EQ(configuration.nombrePointsDeVieMalusEnNiveauMusical, 1);

    // Fields that depend on the difficulty start as NaN, which compares equal to nothing, hence
    // isnan. The ratio is the one exception: it starts at 0.75, its facile value, checked in the
    // list above.
    for (const auto& ligne : DIFFICULTES) {
        if (ligne.cle == "ratioVitesseProjectileHauteurEcran") continue;
        EXPECT_TRUE(std::isnan(configuration.*ligne.champ)) << ligne.cle;
    }
}

TEST_F(ConfigurationTest, DifficultyTablesHoldTheTwelveValues) {
    const auto facile = Configuration::facile();
    const auto normal = Configuration::normal();
    const auto difficile = Configuration::difficile();
    // Equal sizes, with at() finding each key below, mean that a table has these twelve keys and
    // no others. A size mismatch stops the test here.
    ASSERT_EQ(facile.size(), DIFFICULTES.size());
    ASSERT_EQ(normal.size(), DIFFICULTES.size());
    ASSERT_EQ(difficile.size(), DIFFICULTES.size());
    for (const auto& ligne : DIFFICULTES) {
        EXPECT_DOUBLE_EQ(facile.at(ligne.cle), ligne.facile) << ligne.cle;
        EXPECT_DOUBLE_EQ(normal.at(ligne.cle), ligne.normal) << ligne.cle;
        EXPECT_DOUBLE_EQ(difficile.at(ligne.cle), ligne.difficile) << ligne.cle;
    }
}

TEST_F(ConfigurationTest, EachMergeReplacesThePreviousDifficulty) {
    // The hardest table goes first, so that facile must overwrite it: dureeCibleStandardTouchee
    // goes from 0.6 to 1. A field skipped by the second merge would still show its difficile
    // value.
    configuration.fusionneAvec(Configuration::difficile());
    for (const auto& ligne : DIFFICULTES) EXPECT_DOUBLE_EQ(configuration.*ligne.champ, ligne.difficile) << ligne.cle;
    configuration.fusionneAvec(Configuration::facile());
    for (const auto& ligne : DIFFICULTES) EXPECT_DOUBLE_EQ(configuration.*ligne.champ, ligne.facile) << ligne.cle;
    EXPECT_DOUBLE_EQ(configuration.largeurDuJeu, 480);
}

TEST_F(ConfigurationTest, MergeIgnoresUnknownKeysAndKeepsAbsentFields) {
    // A merge is not limited to the difficulty keys: nombrePointsBonus goes from 100 to 250. The
    // unknown key is passed over without stopping the other two.
    configuration.fusionneAvec({{"dureeCibleStandardTouchee", 9}, {"champInconnu", 5}, {"nombrePointsBonus", 250}});
    EXPECT_DOUBLE_EQ(configuration.dureeCibleStandardTouchee, 9);
    EXPECT_EQ(configuration.nombrePointsBonus, 250);
    EXPECT_TRUE(std::isnan(configuration.dureeTransitionCibleStandard));
    EXPECT_DOUBLE_EQ(configuration.ratioVitesseProjectileHauteurEcran, 0.75);
    // Text and range fields hold no single number: a table leaves them.
    configuration.fusionneAvec({{"urlTwitterPourPartage", 1}, {"delaisSurveillances", 1}});
    EXPECT_EQ(configuration.urlTwitterPourPartage, Configuration().urlTwitterPourPartage);
    // min is already 1, the number offered, so max is the bound that would show a change.
    EXPECT_DOUBLE_EQ(configuration.delaisSurveillances.max, 10);
}

TEST_F(ConfigurationTest, EachTableIsANewOne) {
    auto premiere = Configuration::facile();
    auto seconde = Configuration::facile();
    // Neither the 99 nor the erased key may reach a table obtained earlier or one asked for
    // afterwards.
    premiere["dureeCibleStandardTouchee"] = 99;
    premiere.erase("vitesseDeplacementCibleMouvante");
    EXPECT_DOUBLE_EQ(seconde.at("dureeCibleStandardTouchee"), 1);
    EXPECT_DOUBLE_EQ(Configuration::facile().at("dureeCibleStandardTouchee"), 1);
    EXPECT_EQ(Configuration::facile().count("vitesseDeplacementCibleMouvante"), 1u);
}

TEST_F(ConfigurationTest, InstanceCanBeReplacedAndReset) {
    auto autre = std::make_unique<Configuration>();
    autre->largeurDuJeu = 123;
    Configuration::definisInstance(std::move(autre));
    EXPECT_DOUBLE_EQ(Configuration::instance().largeurDuJeu, 123);
    Configuration::instance().echelle = 2;
    // Must undo both the replacement, 123, and the change made to it in place, 2.
    Configuration::reinitialise();
    EXPECT_DOUBLE_EQ(Configuration::instance().largeurDuJeu, 480);
    EXPECT_DOUBLE_EQ(Configuration::instance().echelle, 1);
    // Null is accepted too: the next instance() still gives a configuration with the default
    // width.
    Configuration::definisInstance(nullptr);
    EXPECT_DOUBLE_EQ(Configuration::instance().largeurDuJeu, 480);
}

TEST_F(ConfigurationTest, ShareTemplatesFillEveryPlaceholder) {
    // A different letter for each variable shows which one landed where: the first template takes
    // message then lien, the second lien, image, titre, message.
    const std::map<std::string, std::string> variables = {
        {"message", "M"}, {"lien", "L"}, {"image", "I"}, {"titre", "T"}};
    const std::string twitter = Chaine::formateAvecVariables(configuration.urlTwitterPourPartage, variables);
    const std::string facebook = Chaine::formateAvecVariables(configuration.urlFacebookPourPartage, variables);
    EXPECT_TRUE(Chaine::contient(twitter, "/share?text=M&url=L")) << twitter;
    // The escapes %5B and %5D stand for square brackets, so p%5Burl%5D is p[url]; they must come
    // through the formatting unchanged.
    EXPECT_TRUE(Chaine::contient(facebook,
                                 "/sharer/sharer.php?s=100&p%5Burl%5D=L&p%5Bimages%5D%5B0%5D=I&p%5Btitle%5D=T"
                                 "&p%5Bsummary%5D=M"))
        << facebook;
    // contient looks for a fragment, and the HD identifier extends the plain one, so the hd suffix
    // is what tells them apart.
    EXPECT_TRUE(Chaine::contient(configuration.urlApplicationAndroid, "com.korvu.moonpebbleandroid"));
    EXPECT_TRUE(Chaine::contient(configuration.urlApplicationAndroidHd, "com.korvu.moonpebbleandroidhd"));
    EXPECT_FALSE(configuration.urlApplicationIphone.empty());
    EXPECT_FALSE(configuration.urlApplicationIpad.empty());
    EXPECT_NE(configuration.urlApplicationIphone, configuration.urlApplicationIpad);
    EXPECT_FALSE(configuration.urlImagePourPartage.empty());
}

}  // namespace
