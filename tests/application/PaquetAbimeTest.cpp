// The real binary on a package with one fault in it, as a player would meet it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "harness/Binaire.hpp"

namespace {

namespace fs = std::filesystem;
using namespace binaire;
using nlohmann::json;

const std::string IMAGES = "assetsLocaux/multiratio/taille720x1280/";
const std::string NIVEAUX = "assetsLocaux/multiratio/niveau1_77/";

// The text without its lines that hold the words.
std::string sansLesLignesAvec(const std::string& texte, const std::string& mots) {
    std::istringstream flux(texte);
    std::string reste;
    for (std::string ligne; std::getline(flux, ligne);)
        if (ligne.find(mots) == std::string::npos) reste += ligne + "\n";
    return reste;
}

// Home, then play, a difficulty, a mode (each screen with its back button), and back home.
const char* const TOUR_DES_MENUS =
    "wait 1\ntap 440 390\nwait 1\ntap 360 534\nwait 1\ntap 360 384\nwait 1\n"
    "key back\nwait 0.5\nkey back\nwait 0.5\nkey back\nwait 0.5\n";
// The bus at normal, played by the bot long enough for a dozen shots and hits.
const char* const PARTIE_DU_BUS = "level bus survie normal\nbot 25\n";

// Whatever the game meets at every use (a picture of a state entered at every shot, a sound that
// each target of a kind loads, a picture of a button on every screen, the menu atlas that every
// control asks for), a missing one is told in one line.
TEST(PaquetAbime, EachMissingPictureSoundOrAtlasIsToldOnce) {
    struct Cas {
        const char* quoi;
        std::function<void(const PaquetCopie&)> abime;
        const char* scenario;
        const char* mots;  // what names the missing thing in its line
    };
    const std::vector<Cas> cas = {
        {"the picture of the pebble's landing",
         [](const PaquetCopie& p) {
             p.remplace(IMAGES + "atlas/commun.xml", sansLesLignesAvec(contenu(p.chemin(IMAGES + "atlas/commun.xml")),
                                                                       "projectilePapier_lanceTermine"));
         },
         PARTIE_DU_BUS, "projectilePapier_lanceTermine"},
        {"the boys' hit sound", [](const PaquetCopie& p) { p.retire("assetsLocaux/son/cibleGarconTouchee.mp3"); },
         PARTIE_DU_BUS, "cibleGarconTouchee.mp3"},
        {"the back button's picture",
         [](const PaquetCopie& p) {
             p.remplace(IMAGES + "atlas/menu.xml",
                        sansLesLignesAvec(contenu(p.chemin(IMAGES + "atlas/menu.xml")), "name=\"retour\""));
         },
         TOUR_DES_MENUS, "\"retour\""},
        {"the menu atlas",
         [](const PaquetCopie& p) {
             p.retire(IMAGES + "atlas/menu.xml");
             p.retire(IMAGES + "bitmapAtlas/menu.png");
         },
         "wait 2\n", "atlas/menu.xml"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const fs::path d = dossierTemporaire("abime");
        const PaquetCopie paquet(MOONPEBBLE_PACKAGE_DIR, d / "paquet");
        c.abime(paquet);
        const fs::path scenario = ecris(d, "s.txt", c.scenario);
        const Resultat r = lance(MOONPEBBLE_BINARY, "--seed 1 --package '" + paquet.dossier().string() +
                                                        "' --save-dir '" + (d / "save").string() + "' --scenario '" +
                                                        scenario.string() + "' --out '" + d.string() + "'");
        EXPECT_EQ(r.code, 0) << r.sortie;
        EXPECT_EQ(lignesAvec(r.sortie, c.mots), 1) << r.sortie;
    }
}

// A level whose world fails to build is not a play: the level list comes back and the progress
// saved on the way holds no launch of it. The bus chosen in the menus (normal, survival), with a
// slingshot whose pebble would sit below the bottom of the game.
TEST(PaquetAbime, ALevelWhoseWorldFailsIsNotCountedAsPlayed) {
    const fs::path d = dossierTemporaire("monde-rate");
    const PaquetCopie paquet(MOONPEBBLE_PACKAGE_DIR, d / "paquet");
    json commun = json::parse(contenu(paquet.chemin(NIVEAUX + "commun.json")));
    commun["lancePierre"]["positionProjectile"]["y"] = 600;
    paquet.remplace(NIVEAUX + "commun.json", commun.dump(2));
    const fs::path scenario = ecris(d, "s.txt",
                                    "wait 1\ntap 440 390\nwait 1\ntap 360 534\nwait 1\ntap 360 384\nwait 1\n"
                                    "tap 414 434\nwait 3\n");
    const Resultat r =
        lance(MOONPEBBLE_BINARY, "--package '" + paquet.dossier().string() + "' --save-dir '" + (d / "save").string() +
                                     "' --scenario '" + scenario.string() + "' --out '" + d.string() + "'");
    EXPECT_EQ(r.code, 0) << r.sortie;
    EXPECT_EQ(lignesAvec(r.sortie, "le niveau « bus » ne peut pas être construit"), 1) << r.sortie;
    ASSERT_TRUE(fs::exists(d / "save" / "JeuVidéo.json")) << "saved as the level is quit:\n" << r.sortie;
    const json progres = json::parse(contenu(d / "save" / "JeuVidéo.json")).at("Niveaux débloqués");
    EXPECT_EQ(progres.at("normal").at("compteursJoue").value("bus", 0), 0) << progres.dump();
}

}  // namespace
