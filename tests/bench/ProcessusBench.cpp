// Whole processes, timed and weighed from outside as a player's device would feel them:
// - the cold start of the game to an interactive home screen, exit included, against a bare SDL
//   window's start (the reference program of the engine's benchmarks), run turn by turn so that
//   the ratio holds when the machine's speed drifts; budget 5 times the reference. The time to
//   the home screen alone is given beside it;
// - the peak resident memory of the game at home, and in the largest level chosen from the
//   level list; budgets 40 MB and 80 MB. The bare window's own peak is given beside them.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/FileSystem.hpp"

extern char** environ;

namespace {

struct Passage {
    double ms = 0;
    double accueilMs = 0;  // to the line "accueil", when the program writes it
    double pointeMo = 0;   // peak resident set, in MB
    bool reussi = false;
};

// Both programs are found beside this one in the build tree, so that a copy of an older build
// measures its own.
std::string programme(const char* chemin) { return (engine::FileSystem::executableFolder() / chemin).string(); }

const std::filesystem::path& sauvegarde() {
    static const auto dossier = std::filesystem::temp_directory_path() / "moonpebble-bench-processus";
    return dossier;
}

// Runs the program to its end with SDL's dummy drivers and an empty save folder.
Passage lance(std::vector<std::string> arguments) {
    std::filesystem::remove_all(sauvegarde());
    std::vector<char*> argv;
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> environnement{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                                           "HOME=" + sauvegarde().string()};
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (!v.starts_with("SDL_") && !v.starts_with("HOME=")) environnement.push_back(v);
    }
    std::vector<char*> envp;
    for (auto& e : environnement) envp.push_back(e.data());
    envp.push_back(nullptr);

    // The standard output comes back through a pipe; the log goes nowhere.
    int tube[2];
    if (pipe(tube) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, tube[1], 1);
    posix_spawn_file_actions_addclose(&actions, tube[0]);
    posix_spawn_file_actions_addclose(&actions, tube[1]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Passage passage;
    const auto debut = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int lancement = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(tube[1]);
    std::string sortie;
    char morceau[4096];
    for (ssize_t n; lancement == 0 && (n = read(tube[0], morceau, sizeof morceau)) > 0;) {
        sortie.append(morceau, static_cast<std::size_t>(n));
        if (passage.accueilMs == 0 && sortie.find("accueil\n") != std::string::npos)
            passage.accueilMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
    }
    close(tube[0]);
    if (lancement != 0) return passage;
    int statut = 0;
    if (waitpid(pid, &statut, 0) != pid) return passage;
    passage.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
    // The child's own peak: the kernel's accounting of a spawned child starts from its parent's.
    const auto ligne = sortie.rfind("VmHWM:");
    if (ligne != std::string::npos) passage.pointeMo = std::strtod(sortie.c_str() + ligne + 6, nullptr) / 1024.0;
    passage.reussi = WIFEXITED(statut) && WEXITSTATUS(statut) == 0 && ligne != std::string::npos;
    return passage;
}

// The game stopped at that point, saving into the empty folder.
Passage partie(std::vector<std::string> but) {
    but.insert(but.begin(), programme("partie_mesuree"));
    but.push_back("--save-dir");
    but.push_back(sauvegarde().string());
    return lance(std::move(but));
}

double mediane(std::vector<double> valeurs) {
    std::sort(valeurs.begin(), valeurs.end());
    return valeurs.empty() ? 0 : valeurs[valeurs.size() / 2];
}

void BM_DemarrageAFroidFaceAUneFenetreNue(benchmark::State& etat) {
    std::vector<double> jeu;
    std::vector<double> accueil;
    std::vector<double> reference;
    std::vector<double> ratios;
    std::vector<double> ratiosAccueil;
    for (auto _ : etat) {
        const Passage a = partie({"accueil"});
        const Passage b = lance({programme("../engine/bare_sdl_window")});
        if (!a.reussi || !b.reussi) {
            etat.SkipWithError("a program did not run to its end");
            return;
        }
        jeu.push_back(a.ms);
        accueil.push_back(a.accueilMs);
        reference.push_back(b.ms);
        ratios.push_back(a.ms / b.ms);
        ratiosAccueil.push_back(a.accueilMs / b.ms);
    }
    etat.counters["gameMs"] = mediane(jeu);
    etat.counters["toHomeMs"] = mediane(accueil);
    etat.counters["bareWindowMs"] = mediane(reference);
    etat.counters["x"] = mediane(ratios);
    // Without the exit: the start alone against the whole of the reference's run.
    etat.counters["xToHome"] = mediane(ratiosAccueil);
}
BENCHMARK(BM_DemarrageAFroidFaceAUneFenetreNue)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_MemoireDePointe(benchmark::State& etat) {
    std::vector<double> accueil;
    std::vector<double> niveau;
    std::vector<double> reference;
    for (auto _ : etat) {
        const Passage a = partie({"accueil"});
        const Passage n = partie({"niveau", "supermarche"});
        const Passage r = lance({programme("../engine/bare_sdl_window")});
        if (!a.reussi || !n.reussi || !r.reussi) {
            etat.SkipWithError("a program did not run to its end");
            return;
        }
        accueil.push_back(a.pointeMo);
        niveau.push_back(n.pointeMo);
        reference.push_back(r.pointeMo);
    }
    etat.counters["homeMB"] = mediane(accueil);
    etat.counters["supermarcheMB"] = mediane(niveau);
    etat.counters["bareWindowMB"] = mediane(reference);
}
BENCHMARK(BM_MemoireDePointe)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
