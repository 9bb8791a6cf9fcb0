// The real binary on a package with one fault in it, as a player would meet it.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "harness/Binaire.hpp"

namespace {

namespace fs = std::filesystem;
using namespace binaire;
using nlohmann::json;

const std::string NIVEAUX = "assetsLocaux/multiratio/niveau1_77/";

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
