/*
 * Checks the platform sound factory on the package that the build makes, with real files and the
 * engine's audio. The fixture points the global package folder at that package for the length of a
 * test and puts the former one back afterwards. One test gathers the names the game can ask for,
 * from a fixed list and from the level files, and loads them one by one. Another plays a sound
 * through the console to its end, which arrives only while frames are pumped.
 */
#include "son/plateforme/FabriqueDeSonPlateforme.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "SoundFiles.hpp"
#include "configuration/VerificateurDeResourcesSupportees.hpp"
#include "engine/platform/Sound.hpp"
#include "harness/JournalSurveille.hpp"
#include "son/ConsoleDeMixage.hpp"
#include "son/ReglagesDuSon.hpp"
#include "son/plateforme/SonPlateforme.hpp"

namespace {

// On the package that the build makes.
class FabriqueDeSonPlateformeTest : public enginetest::AudioFixture {
protected:
    // The former package folder is saved before it is replaced, because it is global state that
    // other tests read too.
    void SetUp() override {
        enginetest::AudioFixture::SetUp();
        paquetPrecedent_ = VerificateurDeResourcesSupportees::dossierDuPaquet();
        VerificateurDeResourcesSupportees::definisDossierDuPaquet(MOONPEBBLE_PACKAGE_DIR);
    }
    void TearDown() override {
        VerificateurDeResourcesSupportees::definisDossierDuPaquet(paquetPrecedent_);
        enginetest::AudioFixture::TearDown();
    }
    // The cast is to a reference, so a sound of another kind throws and fails the test at once.
    static const SonPlateforme& plateforme(const std::shared_ptr<Son>& son) {
        return dynamic_cast<const SonPlateforme&>(*son);
    }
    FabriqueDeSonPlateforme fabrique_;
    std::filesystem::path paquetPrecedent_;
};

// The sound names that a level description holds, wherever they stand in it.
void nomsDeSons(const nlohmann::json& valeur, std::set<std::string>& noms) {
    // Arrays and objects are walked to any depth, and any other value ends the descent. The names
    // go in a set, so a sound used by several levels is loaded once.
    if (valeur.is_array()) {
        for (const auto& v : valeur) nomsDeSons(v, noms);
        return;
    }
    if (!valeur.is_object()) return;
    for (const auto& [cle, v] : valeur.items()) {
        // An empty string under one of these keys asks for no sound, so it is left out.
        if ((cle == "musique" || cle == "sonTouchee" || cle == "sonToucheeAlternatif" || cle == "sonBonus") &&
            v.is_string() && !v.get<std::string>().empty())
            noms.insert(v.get<std::string>());
        // Pieces are grouped by difficulty: {"morceaux": {"facile": [{"nom": "A"}]}} adds "A". An
        // entry without a "nom" is passed over.
        if (cle == "morceaux" && v.is_object())
            for (const auto& [difficulte, morceaux] : v.items())
                for (const auto& m : morceaux)
                    if (m.contains("nom")) noms.insert(m["nom"].get<std::string>());
        // Goes down into values already handled above as well. A string then returns at once, and
        // a name met twice changes nothing in the set.
        nomsDeSons(v, noms);
    }
}

TEST_F(FabriqueDeSonPlateformeTest, ChaqueDemandeDonneUnNouveauSon) {
    // Asks once through the creation step and once through the public call, so neither may hand
    // back a sound kept from before.
    const auto premier = fabrique_.creeSonPour("tir");
    const auto second = fabrique_.sonPour("tir");
    EXPECT_NE(premier, second);
    EXPECT_NE(premier, FabriqueDeSon::aucunSon());
    EXPECT_FALSE(plateforme(premier).son().silent());
    EXPECT_EQ(plateforme(premier).son().path(),
              (std::filesystem::path(MOONPEBBLE_PACKAGE_DIR) / "assetsLocaux/son/tir.mp3").string());
    EXPECT_EQ(plateforme(fabrique_.tir()).son().path(), plateforme(premier).son().path());
}

TEST_F(FabriqueDeSonPlateformeTest, LePaquetAUnSonPourChaqueNomQueLeJeuDemande) {
    // The game's own sounds and the notes, then every name that the level files give.
    std::set<std::string> noms = {"tir",
                                  "echec",
                                  "perteDeVie",
                                  "scoreCoupe",
                                  "cibleTouchee1",
                                  "cibleBoisTouchee",
                                  "cibleBallonTouchee",
                                  "cibleGarconTouchee",
                                  "cibleFilleTouchee",
                                  "cibleHommeTouchee",
                                  "cibleFemmeTouchee",
                                  "cibleCanardTouchee",
                                  "cibleOieToucheeEnBonus",
                                  "petCochon1",
                                  "petCochon2",
                                  "A",
                                  "B",
                                  "Cg",
                                  "D",
                                  "E",
                                  "F",
                                  "G",
                                  "Ca"};
    const auto niveaux = std::filesystem::path(MOONPEBBLE_PACKAGE_DIR) / "assetsLocaux/multiratio/niveau1_77";
    std::size_t fichiers = 0;
    // Without the level folder the test still checks the fixed names.
    if (std::filesystem::is_directory(niveaux))
        for (const auto& f : std::filesystem::directory_iterator(niveaux))
            if (f.path().extension() == ".json") {
                ++fichiers;
                std::ifstream entree(f.path());
                // Parsing with exceptions off turns a malformed file into a discarded value, which
                // is neither an array nor an object and so adds no name.
                nomsDeSons(nlohmann::json::parse(entree, nullptr, false), noms);
            }
    // Once at least one level file was read, a known music must be among the names. This catches a
    // walk that silently gathers nothing, after which the loop below would prove little.
    if (fichiers > 0) {
        EXPECT_TRUE(noms.count("bus")) << "the level files name their music";
    }
    for (const std::string& nom : noms) {
        SCOPED_TRACE(nom);
        // The capture starts before the sound is made, so that a line logged while loading is
        // caught. A new one for each name keeps a message from being blamed on the next.
        JournalSurveille captureDuJournal;
        const auto son = fabrique_.sonPour(nom);
        EXPECT_EQ(captureDuJournal.lis(), "");
        EXPECT_FALSE(plateforme(son).son().silent());
        EXPECT_GT(plateforme(son).son().durationMs(), 50);
    }
}

TEST_F(FabriqueDeSonPlateformeTest, LeTirDuPaquetSeJoueJusquAuBoutParLaConsole) {
    ReglagesDuSon reglages;
    const auto tir = fabrique_.tir();
    const double duree = plateforme(tir).son().durationMs();
    EXPECT_GT(duree, 100);
    EXPECT_LT(duree, 1500);
    bool termine = false;
    ConsoleDeMixage::instance().joueBruitage(tir, [&] { termine = true; });
    // No frame has been pumped yet, so an end seen here would mean that the sound was not really
    // played.
    EXPECT_FALSE(termine);
    const auto debut = std::chrono::steady_clock::now();
    ASSERT_TRUE(enginetest::pumpUntil([&] { return termine; }));
    const double ecoule = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
    // The clock starts just after the play does, so the time measured can fall a little short of
    // the duration. Half is enough to rule out an early end: a sound of 400 ms must take more than
    // 200.
    EXPECT_GT(ecoule, duree * 0.5);
    EXPECT_EQ(ConsoleDeMixage::instance().nombreDeSonsEnJeu(), 0u);
}

}  // namespace
