// The lite package that the build makes next to the full one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "application/Application.hpp"
#include "configuration/VerificateurDeResourcesSupportees.hpp"
#include "engine/FrameQueue.hpp"
#include "niveau/ChargeurDeNiveau.hpp"
#include "niveau/Niveaux.hpp"
#include "ressource/ChargementDeRessource.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path COMPLET = fs::path(MOONPEBBLE_PACKAGE_DIR) / "assetsLocaux";
const fs::path LITE = fs::path(MOONPEBBLE_PACKAGE_DIR) / "lite" / "assetsLocaux";

std::set<std::string> noms(const fs::path& dossier) {
    std::set<std::string> resultat;
    for (const auto& entree : fs::directory_iterator(dossier)) resultat.insert(entree.path().filename().string());
    return resultat;
}

std::string contenu(const fs::path& fichier) {
    std::ifstream flux(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(flux), {}};
}

std::vector<fs::path> dossiersDeNiveaux() {
    std::vector<fs::path> dossiers;
    for (const auto& entree : fs::directory_iterator(COMPLET / "multiratio"))
        if (entree.is_directory() && entree.path().filename().string().starts_with("niveau"))
            dossiers.push_back(entree.path().filename());
    return dossiers;
}

// Caches the level files of a package as start-up does, then decides the edition.
bool editionLite(const fs::path& dossierDuPaquet, const fs::path& dossierDeNiveaux, std::string_view identifiant) {
    const fs::path precedent = VerificateurDeResourcesSupportees::dossierDuPaquet();
    engine::FrameQueue file;
    ChargementDeRessource::definisFileDAttente(&file);
    VerificateurDeResourcesSupportees::definisDossierDuPaquet(dossierDuPaquet);
    ChargeurDeNiveau::initialise(("assetsLocaux/multiratio" / dossierDeNiveaux).string());
    Niveaux::definisInstance(nullptr);
    bool termine = false;
    ChargeurDeNiveau::instance().assureNiveauxEnCache([&] { termine = true; });
    for (int image = 0; image < 10 && !termine; ++image) file.drain();
    EXPECT_TRUE(termine);
    Niveaux::instance().initialiseLesNiveauxDisponibles();
    Application::initialise(identifiant);
    const bool lite = Application::instance()->lite();

    Application::stoppe();
    ChargeurDeNiveau::initialise("");
    Niveaux::definisInstance(nullptr);
    ChargementDeRessource::definisFileDAttente(nullptr);
    VerificateurDeResourcesSupportees::definisDossierDuPaquet(precedent);
    return lite;
}

class PaquetLite : public testing::Test {
protected:
    // The lite package comes from assets/editions, which assets/CMakeLists.txt must add.
    void SetUp() override {
        ASSERT_TRUE(fs::is_directory(LITE / "multiratio"))
            << "no lite package at " << LITE << ": is assets/editions built?";
    }
};

TEST_F(PaquetLite, EachLevelFolderHoldsCommunAndTheFirstTwoLevelsOfTheCatalogue) {
    ASSERT_FALSE(dossiersDeNiveaux().empty());
    for (const fs::path& dossier : dossiersDeNiveaux()) {
        SCOPED_TRACE(dossier.string());
        std::set<std::string> attendus = {"commun.json"};
        for (const auto& niveau : Niveaux::instance().tousLesNiveauxAPlat()) {
            if (attendus.size() == 3) break;
            if (fs::exists(COMPLET / "multiratio" / dossier / (niveau->id + ".json")))
                attendus.insert(niveau->id + ".json");
        }
        const fs::path lite = LITE / "multiratio" / dossier;
        ASSERT_FALSE(fs::is_symlink(lite)) << "the level folder is the lite one's own";
        EXPECT_EQ(noms(lite), attendus);
        for (const std::string& nom : attendus)
            EXPECT_EQ(contenu(lite / nom), contenu(COMPLET / "multiratio" / dossier / nom)) << nom;
    }
}

TEST_F(PaquetLite, EverythingElseIsTheFullPackages) {
    const auto pareil = [](const fs::path& complet, const fs::path& lite) {
        ASSERT_TRUE(fs::exists(lite)) << lite;
        EXPECT_TRUE(fs::equivalent(complet, lite)) << lite;
    };
    for (const std::string& nom : noms(COMPLET)) {
        if (nom == "multiratio") continue;
        pareil(COMPLET / nom, LITE / nom);
    }
    for (const std::string& nom : noms(COMPLET / "multiratio")) {
        if (nom.starts_with("niveau")) continue;
        pareil(COMPLET / "multiratio" / nom, LITE / "multiratio" / nom);
    }
    EXPECT_EQ(noms(LITE), noms(COMPLET));
    EXPECT_EQ(noms(LITE / "multiratio"), noms(COMPLET / "multiratio"));
}

TEST_F(PaquetLite, TheLitePackageIsLiteUnderEveryIdentifierAndTheFullOneIsNot) {
    const fs::path dossier = dossiersDeNiveaux().at(0);
    for (std::string_view identifiant :
         {Application::ID_ANDROID, Application::ID_ANDROID_HD, Application::ID_IPHONE, Application::ID_IPAD_LITE}) {
        EXPECT_TRUE(editionLite(fs::path(MOONPEBBLE_PACKAGE_DIR) / "lite", dossier, identifiant)) << identifiant;
        EXPECT_FALSE(editionLite(MOONPEBBLE_PACKAGE_DIR, dossier, identifiant)) << identifiant;
    }
}

}  // namespace
