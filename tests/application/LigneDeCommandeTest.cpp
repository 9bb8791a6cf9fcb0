// The real binary, as a player or a script starts it, and its road taken in-process.
#include "application/LigneDeCommande.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "FabriquePresentation.hpp"
#include "affichage/gpu/assets/Images.hpp"
#include "application/Application.hpp"
#include "engine/Audio.hpp"
#include "engine/Runtime.hpp"
#include "evenement/BusDEvenement.hpp"
#include "harness/AvecServices.hpp"
#include "monde/Monde.hpp"
#include "outils/Jongleur.hpp"
#include "outils/Services.hpp"
#include "reglesDuJeu/ApplicateurDesReglesDuJeu.hpp"
#include "reglesDuJeu/Progression.hpp"

namespace {

namespace fs = std::filesystem;

struct Resultat {
    int code;
    std::string sortie;
};

fs::path dossierTemporaire(const std::string& nom) {
    fs::path d = fs::temp_directory_path() / "moonpebble-cli" / (nom + "." + std::to_string(::getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

Resultat lance(const std::string& binaire, const std::string& arguments) {
    const std::string commande = "env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy DISPLAY= WAYLAND_DISPLAY= '" +
                                 binaire + "' " + arguments + " 2>&1 </dev/null";
    Resultat r{-1, {}};
    FILE* flux = popen(commande.c_str(), "r");
    if (!flux) return r;
    char tampon[512];
    while (fgets(tampon, sizeof tampon, flux)) r.sortie += tampon;
    const int statut = pclose(flux);
    r.code = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
    return r;
}

fs::path ecris(const fs::path& dossier, const std::string& nom, const std::string& texte) {
    fs::path f = dossier / nom;
    std::ofstream(f) << texte;
    return f;
}

TEST(LigneDeCommande, AScenarioRunsToItsEndAndReportsItsFrames) {
    const fs::path d = dossierTemporaire("fin");
    const fs::path scenario = ecris(d, "s.txt", "# start\nwait 1\ntap 360 640\n\nshot fin.png\n");
    const Resultat r = lance(MOONPEBBLE_BINARY, "--scenario '" + scenario.string() + "' --out '" + d.string() + "'");
    EXPECT_EQ(r.code, 0) << r.sortie;
    EXPECT_NE(r.sortie.find("frames "), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find("worst"), std::string::npos) << r.sortie;
    EXPECT_TRUE(fs::exists(d / "fin.png"));
}

std::string contenu(const fs::path& fichier) {
    std::ifstream flux(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(flux), {}};
}

// The menus walked by taps to the level list (play, then the column's second and first buttons,
// from a quarter of the height down, 10 apart), then back one step at a time, each screen drawn
// as on the way in: the back key on the home screen ends the run, cleanly.
TEST(LigneDeCommande, TheBackKeyOnTheHomeScreenEndsTheRun) {
    const fs::path d = dossierTemporaire("menus");
    const fs::path scenario = ecris(d, "s.txt",
                                    "wait 0.2\nshot aller0.png\ntap 440 385\nwait 0.1\nshot aller1.png\n"
                                    "tap 360 525\nwait 0.1\nshot aller2.png\ntap 360 385\nwait 0.1\nshot aller3.png\n"
                                    "key back\nwait 0.1\nshot retour2.png\nkey back\nwait 0.1\nshot retour1.png\n"
                                    "key back\nwait 0.1\nshot retour0.png\n"
                                    "key back\nwait 0.5\nshot jamais.png\n");
    const Resultat r = lance(MOONPEBBLE_BINARY, "--save-dir '" + (d / "save").string() + "' --scenario '" +
                                                    scenario.string() + "' --out '" + d.string() + "'");
    EXPECT_EQ(r.code, 0) << r.sortie;
    ASSERT_TRUE(fs::exists(d / "aller3.png"));
    for (const char* ecran : {"0", "1", "2"}) {
        const std::string aller = contenu(d / ("aller" + std::string(ecran) + ".png"));
        EXPECT_FALSE(aller.empty()) << ecran;
        EXPECT_EQ(contenu(d / ("retour" + std::string(ecran) + ".png")), aller) << ecran;
    }
    // Four different screens on the way in.
    EXPECT_NE(contenu(d / "aller0.png"), contenu(d / "aller1.png"));
    EXPECT_NE(contenu(d / "aller1.png"), contenu(d / "aller2.png"));
    EXPECT_NE(contenu(d / "aller2.png"), contenu(d / "aller3.png"));
    EXPECT_FALSE(fs::exists(d / "jamais.png"));
}

TEST(LigneDeCommande, BadLinesAndOptionsExitWithTwo) {
    const fs::path d = dossierTemporaire("mauvais");
    const fs::path scenario = ecris(d, "s.txt", "wait 1\n\ntap 10\n");
    Resultat r = lance(MOONPEBBLE_BINARY, "--scenario '" + scenario.string() + "'");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.sortie.find("line 3"), std::string::npos) << r.sortie;

    // A folder named as the scenario runs nothing: it is as bad as a missing file.
    r = lance(MOONPEBBLE_BINARY, "--scenario '" + d.string() + "'");
    EXPECT_EQ(r.code, 2) << r.sortie;
    EXPECT_NE(r.sortie.find("it is a folder"), std::string::npos) << r.sortie;

    r = lance(MOONPEBBLE_BINARY, "--fullscreen");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.sortie.find("usage: moonpebble"), std::string::npos) << r.sortie;
}

TEST(LigneDeCommande, AnUnknownApplicationEndsStartUpWithOne) {
    const fs::path d = dossierTemporaire("inconnue");
    const fs::path scenario = ecris(d, "s.txt", "wait 1\nshot jamais.png\n");
    const Resultat r = lance(MOONPEBBLE_BINARY, "--app-id com.example.autre --scenario '" + scenario.string() +
                                                    "' --out '" + d.string() + "'");
    EXPECT_EQ(r.code, 1) << r.sortie;
    EXPECT_NE(r.sortie.find("Application non reconnue : com.example.autre"), std::string::npos) << r.sortie;
    EXPECT_FALSE(fs::exists(d / "jamais.png"));
}

// Without its package folder the game says which folder it searched and stops.
TEST(LigneDeCommande, AMissingPackageEndsStartUpWithOne) {
    const fs::path d = dossierTemporaire("sans-paquet");
    fs::copy_file(MOONPEBBLE_BINARY, d / "moonpebble");
    const fs::path scenario = ecris(d, "s.txt", "wait 1\n");
    const Resultat r = lance((d / "moonpebble").string(), "--scenario '" + scenario.string() + "'");
    EXPECT_EQ(r.code, 1) << r.sortie;
    EXPECT_NE(r.sortie.find(d.string()), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find("no level folder"), std::string::npos) << r.sortie;
}

// From home into the bus level by taps (play, normal, survival, the bus, the objective's start),
// where the run goes on; "quitte" then steps back to home (pause, quit, yes) and quits from there.
const char* const kVersLeNiveau =
    "wait 1\ntap 440 390\nwait 1\ntap 360 534\nwait 1\ntap 360 384\nwait 1\ntap 414 434\nwait 1.5\n"
    "tap 360 774\nwait 1\nshot niveau.png\n";
const char* const kQuitte =
    "key back\nwait 0.5\nkey back\nwait 0.5\nkey back\nwait 1\nshot accueil.png\n"
    "key back\nwait 0.5\nshot jamais.png\n";

// How many plays of the bus at normal the save folder holds.
int partiesDuBusEnregistrees(const fs::path& sauvegarde) {
    std::ifstream flux(sauvegarde / "JeuVidéo.json");
    const nlohmann::json enregistre = nlohmann::json::parse(flux, nullptr, false);
    const nlohmann::json* compte = nullptr;
    if (enregistre.is_object()) {
        const nlohmann::json::json_pointer chemin("/Niveaux débloqués/normal/compteursJoue/bus");
        if (enregistre.contains(chemin)) compte = &enregistre.at(chemin);
    }
    return compte && compte->is_number_integer() ? compte->get<int>() : -1;
}

// The whole road of a player's run on the shipped binary: start, home, a level, back home, exit.
// It exits 0 with nothing on the log, under AddressSanitizer with leak checking too (the asan
// preset), and the play is on the disk.
TEST(LigneDeCommande, ARunFromHomeToALevelAndBackEndsClean) {
    const fs::path d = dossierTemporaire("aller-retour");
    const fs::path scenario = ecris(d, "s.txt", std::string(kVersLeNiveau) + kQuitte);
    const Resultat r = lance(MOONPEBBLE_BINARY, "--seed 1 --save-dir '" + (d / "save").string() + "' --scenario '" +
                                                    scenario.string() + "' --out '" + d.string() + "'");
    EXPECT_EQ(r.code, 0) << r.sortie;
    EXPECT_TRUE(fs::exists(d / "niveau.png"));
    EXPECT_TRUE(fs::exists(d / "accueil.png"));
    EXPECT_FALSE(fs::exists(d / "jamais.png"));
    // The frames line alone: no diagnostic, no sanitizer report.
    EXPECT_EQ(r.sortie.find("moonpebble:"), std::string::npos) << r.sortie;
    EXPECT_EQ(r.sortie.find("Sanitizer"), std::string::npos) << r.sortie;
    EXPECT_EQ(partiesDuBusEnregistrees(d / "save"), 1);
}

// The same road in this process, to see what the run leaves: nothing at all.
class RouteDuBinaire : public AvecServices {
protected:
    int execute(const fs::path& dossier, const std::string& scenario) {
        const fs::path fichier = ecris(dossier, "s.txt", scenario);
        return LigneDeCommande::execute({"--seed", "1", "--save-dir", (dossier / "save").string(), "--package",
                                         MOONPEBBLE_PACKAGE_DIR, "--scenario", fichier.string(), "--out",
                                         dossier.string()});
    }
};

TEST_F(RouteDuBinaire, TheRunTearsDownEveryServiceItSetUp) {
    const fs::path d = dossierTemporaire("services");
    EXPECT_EQ(execute(d, std::string(kVersLeNiveau) + kQuitte), 0);
    ASSERT_TRUE(fs::exists(d / "accueil.png"));
    EXPECT_EQ(Services::nombre(), 0u);
    EXPECT_EQ(engine::Runtime::instance(), nullptr);
    // The sound device is left open for the process's end, with nothing playing on it.
    EXPECT_EQ(engine::Audio::playsUnderWay(), 0);
    EXPECT_EQ(BusDEvenement::instance(), nullptr);
    EXPECT_EQ(FabriquePresentation::instance(), nullptr);
    EXPECT_EQ(Application::instance(), nullptr);
    EXPECT_EQ(Images::instance(), nullptr);
    EXPECT_EQ(Progression::siCreee(), nullptr);
}

// A run that ends in a level quits the level first: its play is saved while the store and the
// progress are still in place, and reaches the disk.
TEST_F(RouteDuBinaire, ARunThatEndsInALevelSavesThePlayAsItGoes) {
    const fs::path d = dossierTemporaire("fin-dans-un-niveau");
    EXPECT_EQ(execute(d, kVersLeNiveau), 0);
    ASSERT_TRUE(fs::exists(d / "niveau.png"));
    EXPECT_EQ(Services::nombre(), 0u);
    EXPECT_EQ(Monde::courant(), nullptr);
    EXPECT_EQ(ApplicateurDesReglesDuJeu::instance(), nullptr);
    EXPECT_EQ(Jongleur::instance(), nullptr);
    EXPECT_EQ(partiesDuBusEnregistrees(d / "save"), 1);
}

}  // namespace
