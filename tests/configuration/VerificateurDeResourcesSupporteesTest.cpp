/*
 * Checks the two halves of the verifier: building folder names from a ratio key or a definition,
 * which needs no disk, and telling whether those folders exist in the current package. The package
 * folder is static, so the tests of the second half install one before they ask, and the answers
 * change with it.
 */
#include "configuration/VerificateurDeResourcesSupportees.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "configuration/PaquetTemporaire.hpp"

namespace {

TEST(VerificateurDeResourcesSupportees, BuildsPackageRelativeFolders) {
    const VerificateurDeResourcesSupportees verificateur;
    // Only the first dot becomes an underscore: "1.2.3" gives niveau1_2.3. A key without a dot,
    // such as "2", is appended unchanged.
    const std::vector<std::pair<std::string, std::string>> ratios = {
        {"1.33", "assetsLocaux/multiratio/niveau1_33"}, {"1.5", "assetsLocaux/multiratio/niveau1_5"},
        {"1.67", "assetsLocaux/multiratio/niveau1_67"}, {"1.77", "assetsLocaux/multiratio/niveau1_77"},
        {"2", "assetsLocaux/multiratio/niveau2"},       {"1.2.3", "assetsLocaux/multiratio/niveau1_2.3"},
    };
    for (const auto& [cle, chemin] : ratios) EXPECT_EQ(verificateur.cheminRatioPour(cle), chemin);
    EXPECT_EQ(verificateur.cheminDefinitionPour(720, 1280), "assetsLocaux/multiratio/taille720x1280");
    EXPECT_EQ(verificateur.cheminDefinitionPour(1536, 2048), "assetsLocaux/multiratio/taille1536x2048");
}

TEST(VerificateurDeResourcesSupportees, SupportsOnlyTheFoldersThePackageHolds) {
    PaquetTemporaire paquet{"assetsLocaux/multiratio/niveau1_5", "assetsLocaux/multiratio/taille640x960"};
    const VerificateurDeResourcesSupportees verificateur;
    EXPECT_TRUE(verificateur.ratioSupporte("1.5"));
    EXPECT_FALSE(verificateur.ratioSupporte("1.77"));
    EXPECT_TRUE(verificateur.definitionSupportee(640, 960));
    EXPECT_FALSE(verificateur.definitionSupportee(320, 480));
    EXPECT_EQ(VerificateurDeResourcesSupportees::dansLePaquet("assetsLocaux"), paquet.racine() / "assetsLocaux");
}

// Existence of the name isn't enough: a plain file called niveau1_77 must not make 1.77 supported.
TEST(VerificateurDeResourcesSupportees, AFileIsNotAFolder) {
    PaquetTemporaire paquet{"assetsLocaux/multiratio"};
    // The parent folder is created above because ofstream creates no folders. The stream is a
    // temporary, closed at the end of this statement, so the file is on disk before the check.
    std::ofstream(paquet.racine() / "assetsLocaux/multiratio/niveau1_77") << "pas un dossier";
    EXPECT_FALSE(VerificateurDeResourcesSupportees().ratioSupporte("1.77"));
}

TEST(VerificateurDeResourcesSupportees, TheBuiltPackageHoldsTheShippedFolders) {
    VerificateurDeResourcesSupportees::definisDossierDuPaquet(MOONPEBBLE_PACKAGE_DIR);
    const VerificateurDeResourcesSupportees verificateur;
    EXPECT_TRUE(verificateur.ratioSupporte("1.77"));
    EXPECT_TRUE(verificateur.definitionSupportee(720, 1280));
    // These ratios have no level folder in the built package, which is why other screen shapes end
    // up with 1.77.
    for (const char* cle : {"1.33", "1.5", "1.67"}) EXPECT_FALSE(verificateur.ratioSupporte(cle)) << cle;
    VerificateurDeResourcesSupportees::definisDossierDuPaquet({});
}

}  // namespace
