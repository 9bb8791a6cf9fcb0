// The lite package that the build makes next to the full one.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "application/Application.hpp"
#include "configuration/VerificateurDeResourcesSupportees.hpp"
#include "engine/platform/FrameQueue.hpp"
#include "harness/Binaire.hpp"
#include "niveau/ChargeurDeNiveau.hpp"
#include "niveau/Niveaux.hpp"
#include "ressource/ChargementDeRessource.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path COMPLET = fs::path(MOONPEBBLE_PACKAGE_DIR) / "assetsLocaux";
// The lite package sits beside the full one's assetsLocaux, not inside it, so a walk over COMPLET
// does not meet the lite files.
const fs::path LITE = fs::path(MOONPEBBLE_PACKAGE_DIR) / "lite" / "assetsLocaux";

// Direct entries only, subfolders included by name. The set makes two folders comparable whatever
// order the file system lists them in. A folder that does not exist throws.
std::set<std::string> noms(const fs::path& dossier) {
    std::set<std::string> resultat;
    for (const auto& entree : fs::directory_iterator(dossier)) resultat.insert(entree.path().filename().string());
    return resultat;
}

// Read as binary so that the comparison is byte for byte. A file that cannot be opened gives an
// empty string, not an error.
std::string contenu(const fs::path& fichier) {
    std::ifstream flux(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(flux), {}};
}

// Listed from the full package and returned as bare names, so that one name can be appended to
// either package's root. With niveau1_77 and taille720x1280 side by side, only the first is kept.
// The order is the file system's own.
std::vector<fs::path> dossiersDeNiveaux() {
    std::vector<fs::path> dossiers;
    for (const auto& entree : fs::directory_iterator(COMPLET / "multiratio"))
        if (entree.is_directory() && entree.path().filename().string().starts_with("niveau"))
            dossiers.push_back(entree.path().filename());
    return dossiers;
}

// Caches the level files of a package as start-up does, then decides the edition.
bool editionLite(const fs::path& dossierDuPaquet, const fs::path& dossierDeNiveaux, std::string_view identifiant) {
    // The package folder is shared by the whole process: it is remembered here and put back at the
    // end, so that later calls and tests find the one they started with.
    const fs::path precedent = VerificateurDeResourcesSupportees::dossierDuPaquet();
    engine::FrameQueue file;
    ChargementDeRessource::definisFileDAttente(&file);
    VerificateurDeResourcesSupportees::definisDossierDuPaquet(dossierDuPaquet);
    ChargeurDeNiveau::initialise(("assetsLocaux/multiratio" / dossierDeNiveaux).string());
    // Drops the current catalogue, so that the levels counted below come from this package and not
    // from an earlier call.
    Niveaux::definisInstance(nullptr);
    bool termine = false;
    ChargeurDeNiveau::instance().assureNiveauxEnCache([&] { termine = true; });
    // The callback may come only once the queue is drained. Ten turns bound the wait, so a load
    // that never completes fails the expectation below instead of hanging.
    for (int image = 0; image < 10 && !termine; ++image) file.drain();
    EXPECT_TRUE(termine);
    Niveaux::instance().initialiseLesNiveauxDisponibles();
    // The edition depends on the number of levels passed here, so the available levels must be
    // worked out first.
    Application::initialise(identifiant, Niveaux::instance().niveauxAPlat().size());
    const bool lite = Application::instance()->lite();

    Application::stoppe();
    ChargeurDeNiveau::initialise("");
    Niveaux::definisInstance(nullptr);
    // The queue is a local of this function: the loader must let go of its address before the
    // return.
    ChargementDeRessource::definisFileDAttente(nullptr);
    VerificateurDeResourcesSupportees::definisDossierDuPaquet(precedent);
    return lite;
}

class PaquetLite : public testing::Test {
protected:
    // The lite package comes from assets/editions, which assets/CMakeLists.txt must add.
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so a package that was not built gives this
        // one message and not a series of file errors.
        ASSERT_TRUE(fs::is_directory(LITE / "multiratio"))
            << "no lite package at " << LITE << ": is assets/editions built?";
    }
};

TEST_F(PaquetLite, EachLevelFolderHoldsCommunAndTheFirstTwoLevelsOfTheCatalogue) {
    // Without this, an empty list would let the loop pass with nothing checked.
    ASSERT_FALSE(dossiersDeNiveaux().empty());
    for (const fs::path& dossier : dossiersDeNiveaux()) {
        SCOPED_TRACE(dossier.string());
        std::set<std::string> attendus = {"commun.json"};
        for (const auto& niveau : Niveaux::instance().tousLesNiveauxAPlat()) {
            // Three names are commun.json and two levels. A catalogue level with no file in this
            // folder is passed over and the next one is tried, so each folder can have its own
            // pair.
            if (attendus.size() == 3) break;
            if (fs::exists(COMPLET / "multiratio" / dossier / (niveau->id + ".json")))
                attendus.insert(niveau->id + ".json");
        }
        const fs::path lite = LITE / "multiratio" / dossier;
        // Checked first because listing and reading follow links: a linked folder could pass the
        // comparisons below.
        ASSERT_FALSE(fs::is_symlink(lite)) << "the level folder is the lite one's own";
        EXPECT_EQ(noms(lite), attendus);
        for (const std::string& nom : attendus)
            EXPECT_EQ(contenu(lite / nom), contenu(COMPLET / "multiratio" / dossier / nom)) << nom;
    }
}

// Its own copy: no link into the full package, each file as the full package has it, and nothing
// named after a level it leaves out (the level's pictures, their pages, its music).
TEST_F(PaquetLite, ACopyWithNothingOfTheLevelsItLeavesOut) {
    std::uintmax_t octetsLite = 0;
    // Names without extension, split by the first folder of the path: son/x.mp3 puts x in sons,
    // anything outside son goes to tailles.
    std::set<std::string> tailles, sons;
    for (const auto& entree : fs::recursive_directory_iterator(LITE)) {
        const fs::path relatif = fs::relative(entree.path(), LITE);
        // Must come before the regular file test, which follows links and would take a linked file
        // for a real one.
        ASSERT_FALSE(entree.is_symlink()) << relatif << " links into the full package";
        if (!entree.is_regular_file()) continue;
        octetsLite += entree.file_size();
        EXPECT_EQ(contenu(entree.path()), contenu(COMPLET / relatif)) << relatif;
        (relatif.begin()->string() == "son" ? sons : tailles).insert(entree.path().stem().string());
    }
    // Gathered over every level folder before anything is judged: a level kept for one ratio is
    // not left out, even if another ratio lacks it. commun gets in the same way, so it is never
    // taken for a missing level.
    std::set<std::string> gardes;
    for (const fs::path& dossier : dossiersDeNiveaux())
        for (const std::string& nom : noms(LITE / "multiratio" / dossier)) gardes.insert(fs::path(nom).stem().string());
    for (const fs::path& dossier : dossiersDeNiveaux())
        for (const std::string& nom : noms(COMPLET / "multiratio" / dossier)) {
            const std::string id = fs::path(nom).stem().string();
            if (gardes.contains(id)) continue;
            // Whole names are compared, so a longer name that merely begins with the id does not
            // count.
            for (const std::string& image : {id, id + "2", id + "3"}) EXPECT_FALSE(tailles.contains(image)) << image;
            EXPECT_FALSE(sons.contains(id)) << id << ".mp3";
        }
    std::uintmax_t octetsComplets = 0;
    for (const auto& entree : fs::recursive_directory_iterator(COMPLET))
        if (entree.is_regular_file()) octetsComplets += entree.file_size();
    std::cout << "lite package: " << octetsLite << " bytes; full package: " << octetsComplets << " bytes\n";
    RecordProperty("octetsLite", std::to_string(octetsLite));
    EXPECT_LT(octetsLite, octetsComplets / 2);
}

// What the lite edition asks for, in its menus and its two levels in both modes, in each of its
// three languages, is in its package: the real binary on it reports nothing missing (nor anything
// else).
TEST_F(PaquetLite, EverythingItsMenusAndLevelsAskForIsInIt) {
    const fs::path d = binaire::dossierTemporaire("lite");
    const fs::path scenario = binaire::ecris(d, "s.txt",
                                             // The level list, the bus from it, its objective and play
                                             "wait 1\ntap 440 390\nwait 1\ntap 360 534\nwait 1\ntap 360 384\n"
                                             "wait 1\ntap 414 434\nwait 2\ntap 360 774\nwait 1\nbot 8\n"
                                             // Pause, quit, home; the options with the language menu; credits
                                             "key back\nwait 1\nkey back\nwait 1\nkey back\nwait 1\n"
                                             "tap 636 840\nwait 1\ntap 446 536\nwait 1\nkey back\nwait 1\n"
                                             "tap 636 1200\nwait 1\nkey back\nwait 1\n"
                                             // Both levels in both modes
                                             "level salleDeClasse survie normal\nbot 8\n"
                                             "level bus timeAttack facile\nbot 4\n"
                                             "level salleDeClasse timeAttack difficile\nbot 4\n");
    for (const char* langue : {"fr-FR", "en", "es"}) {
        SCOPED_TRACE(langue);
        // --package takes the folder that holds assetsLocaux, hence the parent. Each language has
        // its own save folder, so no run starts from the progress of the one before.
        const binaire::Resultat r = binaire::lance(
            MOONPEBBLE_BINARY, std::string("--lang ") + langue + " --seed 1 --package '" +
                                   (LITE.parent_path()).string() + "' --save-dir '" + (d / langue).string() +
                                   "' --scenario '" + scenario.string() + "' --out '" + d.string() + "'");
        EXPECT_EQ(r.code, 0) << r.sortie;
        // The exit code is not enough: a run with a missing picture or sound still ends with 0 and
        // only tells it in a line.
        EXPECT_EQ(binaire::lignesAvec(r.sortie, "moonpebble: "), 0) << r.sortie;
        // One line for each of the scenario's four bot commands, which shows that all four levels
        // were really played.
        EXPECT_EQ(binaire::lignesAvec(r.sortie, "bot: "), 4) << r.sortie;
    }
}

TEST_F(PaquetLite, TheLitePackageIsLiteUnderEveryIdentifierAndTheFullOneIsNot) {
    const fs::path dossier = dossiersDeNiveaux().at(0);
    for (std::string_view identifiant :
         {Application::ID_ANDROID, Application::ID_ANDROID_HD, Application::ID_IPHONE, Application::ID_IPAD_LITE}) {
        EXPECT_TRUE(editionLite(fs::path(MOONPEBBLE_PACKAGE_DIR) / "lite", dossier, identifiant)) << identifiant;
        // Even the identifier named lite gives the full edition here: the package's levels decide,
        // not the name.
        EXPECT_FALSE(editionLite(MOONPEBBLE_PACKAGE_DIR, dossier, identifiant)) << identifiant;
    }
}

}  // namespace
