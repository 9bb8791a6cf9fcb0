// The real binary, as a player or a script starts it, and its road taken in-process.
#include "execution/LigneDeCommande.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "affichage/gpu/assets/Images.hpp"
#include "application/Application.hpp"
#include "engine/platform/Audio.hpp"
#include "engine/platform/Runtime.hpp"
#include "evenement/BusDEvenement.hpp"
#include "harness/AvecServices.hpp"
#include "harness/Binaire.hpp"
#include "horloge/Jongleur.hpp"
#include "monde/Monde.hpp"
#include "outils/Services.hpp"
#include "presentation/FabriquePresentation.hpp"
#include "reglesDuJeu/ApplicateurDesReglesDuJeu.hpp"
#include "reglesDuJeu/Progression.hpp"

namespace {

namespace fs = std::filesystem;
using namespace binaire;

// The system's display libraries (X, D-Bus, the drivers they load) keep allocations to the end that
// LeakSanitizer reports as leaks; runs on them leave leak checking to the runs on SDL's dummy driver,
// such as ARunFromHomeToALevelAndBackEndsClean.
const std::string SANS_FUITES_DU_SYSTEME = "ASAN_OPTIONS=detect_leaks=0";

TEST(LigneDeCommande, AScenarioRunsToItsEndAndReportsItsFrames) {
    const fs::path d = dossierTemporaire("fin");
    const fs::path scenario = ecris(d, "s.txt", "# start\nwait 1\ntap 360 640\n\nshot fin.png\n");
    const Resultat r = lance(MOONPEBBLE_BINARY, "--scenario '" + scenario.string() + "' --out '" + d.string() + "'");
    EXPECT_EQ(r.code, 0) << r.sortie;
    EXPECT_NE(r.sortie.find("frames "), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find("worst"), std::string::npos) << r.sortie;
    EXPECT_TRUE(fs::exists(d / "fin.png"));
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

// A level launched by a line stops at its end as the level presenter stops it: the bus at normal,
// its slingshot left out under the driver's eyes, loses its three lives, and the lines after that
// change nothing of it; the bot's lines tell how it stood at its end. The home screen is gone from
// under the level, so the back key does not end the run.
TEST(LigneDeCommande, ALevelLineStopsAtTheLevelsEndAndTakesTheScreensOver) {
    const fs::path d = dossierTemporaire("fin-de-niveau");
    const fs::path scenario = ecris(d, "s.txt",
                                    "level bus survie normal\nwait 40\nbot 1\nwait 10\nbot 1\n"
                                    "key back\nwait 0.5\nshot apres.png\n");
    const Resultat r = lance(MOONPEBBLE_BINARY, "--seed 1 --save-dir '" + (d / "save").string() + "' --scenario '" +
                                                    scenario.string() + "' --out '" + d.string() + "'");
    EXPECT_EQ(r.code, 0) << r.sortie;
    std::vector<std::string> lignesDuBot;
    std::istringstream sortie(r.sortie);
    for (std::string ligne; std::getline(sortie, ligne);)
        if (ligne.starts_with("bot: ")) lignesDuBot.push_back(ligne);
    ASSERT_EQ(lignesDuBot.size(), 2u) << r.sortie;
    EXPECT_NE(lignesDuBot[0].find(", lives 0, lives lost"), std::string::npos) << lignesDuBot[0];
    EXPECT_EQ(lignesDuBot[1], lignesDuBot[0]) << "10 s later, nothing of the ended level moved";
    EXPECT_TRUE(fs::exists(d / "apres.png")) << "the back key ended the run:\n" << r.sortie;
}

// On a debugging runtime the info and debug lines show, the sound extension's traces among them
// (a desktop has no extension: its one trace is the attempt to make its context); elsewhere not.
TEST(LigneDeCommande, ADebuggingRuntimeShowsTheSoundExtensionsTraces) {
    const fs::path d = dossierTemporaire("debogage");
    const fs::path scenario = ecris(d, "s.txt", "wait 0.5\n");
    for (const bool debogage : {false, true}) {
        SCOPED_TRACE(debogage ? "--debug" : "no --debug");
        const Resultat r =
            lance(MOONPEBBLE_BINARY, std::string(debogage ? "--debug " : "") + "--save-dir '" + (d / "save").string() +
                                         "' --scenario '" + scenario.string() + "' --out '" + d.string() + "'");
        EXPECT_EQ(r.code, 0) << r.sortie;
        EXPECT_EQ(lignesAvec(r.sortie, "moonpebble: Extension: Extension : initialise appelee"), debogage ? 1 : 0)
            << r.sortie;
    }
}

// Where no window can be seen (no display: SDL falls back on its offscreen driver; or its dummy
// driver asked for), the game says so in one line and exits instead of playing unseen for ever.
TEST(LigneDeCommande, WithoutADisplayTheGameSaysSoInOneLineAndExitsWithOne) {
    const fs::path d = dossierTemporaire("sans-affichage");
    // A runtime folder keeps the system's display libraries from reporting its absence.
    for (const std::string& environnement :
         {"-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=" + d.string() + " " +
              SANS_FUITES_DU_SYSTEME,
          "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=" + d.string()}) {
        SCOPED_TRACE(environnement);
        const Resultat r = lance(MOONPEBBLE_BINARY, "--save-dir '" + (d / "save").string() + "'", environnement);
        EXPECT_EQ(r.code, 1) << r.sortie;
        EXPECT_EQ(r.sortie.find("moonpebble: ExecutionDuJeu: no screen to show the game on"), 0u) << r.sortie;
        EXPECT_EQ(r.sortie.find('\n'), r.sortie.size() - 1) << "one line:\n" << r.sortie;
    }
}

// An X server of its own for a test, on the first free display number; stopped with the test.
class EcranVirtuel {
public:
    EcranVirtuel(int largeur, int hauteur) {
        int tube[2];
        if (pipe(tube) != 0) return;
        const std::string ecran = std::to_string(largeur) + "x" + std::to_string(hauteur) + "x24";
        const std::string descripteur = std::to_string(tube[1]);
        pid_ = fork();
        if (pid_ == 0) {
            close(tube[0]);
            execlp("Xvfb", "Xvfb", "-displayfd", descripteur.c_str(), "-screen", "0", ecran.c_str(), "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(tube[1]);
        // The server writes its display number once it takes connections.
        std::string numero;
        char c;
        while (read(tube[0], &c, 1) == 1 && c != '\n') numero += c;
        close(tube[0]);
        if (!numero.empty()) affichage_ = ":" + numero;
    }
    ~EcranVirtuel() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    EcranVirtuel(const EcranVirtuel&) = delete;
    EcranVirtuel& operator=(const EcranVirtuel&) = delete;
    // Empty when no server could start.
    const std::string& affichage() const { return affichage_; }

private:
    pid_t pid_ = -1;
    std::string affichage_;
};

// The width and height of a PNG file, from its header.
std::pair<int, int> tailleDuPng(const fs::path& fichier) {
    const std::string octets = contenu(fichier);
    if (octets.size() < 24) return {0, 0};
    const auto mot = [&](std::size_t i) {
        int v = 0;
        for (std::size_t k = 0; k < 4; ++k) v = (v << 8) | static_cast<unsigned char>(octets[i + k]);
        return v;
    };
    return {mot(16), mot(20)};
}

// On a desktop of 1280 x 1400, a window keeps its proportions and fits under a title bar of
// 48 pixels, whatever screen size it stands for; a shot of the window is the window's size.
TEST(LigneDeCommande, AWindowIsScaledDownToFitTheDesktopWhateverTheScreenAsked) {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "no Xvfb on this machine";
    const EcranVirtuel ecran(1280, 1400);
    ASSERT_FALSE(ecran.affichage().empty()) << "Xvfb did not start";
    const fs::path d = dossierTemporaire("bureau");
    const fs::path scenario = ecris(d, "s.txt", "wait 0.2\nshot fenetre.png\n");
    struct Cas {
        std::string option;
        int largeur, hauteur;
    };
    for (const Cas& c : std::vector<Cas>{{"--screen 1080x2400", 608, 1352},
                                         {"--screen 2000x1000", 1280, 640},
                                         {"", 720, 1280},
                                         {"--screen 600x800", 600, 800}}) {
        SCOPED_TRACE(c.option);
        fs::remove(d / "fenetre.png");
        const Resultat r = lance(
            MOONPEBBLE_BINARY,
            c.option + " --save-dir '" + (d / "save").string() + "' --scenario '" + scenario.string() + "' --out '" +
                d.string() + "'",
            "DISPLAY=" + ecran.affichage() + " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy " + SANS_FUITES_DU_SYSTEME);
        EXPECT_EQ(r.code, 0) << r.sortie;
        EXPECT_EQ(tailleDuPng(d / "fenetre.png"), std::make_pair(c.largeur, c.hauteur));
    }
}

}  // namespace
