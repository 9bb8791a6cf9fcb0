// Start-up's share of the level files: reading and parsing "commun" and every level through the
// file cache, checking each level once and building the available levels. Budget: 30 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "configuration/VerificateurDeResourcesSupportees.hpp"
#include "engine/platform/FrameQueue.hpp"
#include "niveau/ChargeurDeNiveau.hpp"
#include "niveau/Niveaux.hpp"
#include "ressource/ChargementDeRessource.hpp"

namespace {

constexpr const char* DOSSIER = "assetsLocaux/multiratio/niveau1_77";

// A generated package goes when the run ends.
struct PaquetGenere {
    // Stays empty unless a package is generated, and an empty path makes the destructor do
    // nothing.
    std::filesystem::path dossier;
    ~PaquetGenere() {
        // The overload with an error code reports a failed removal without throwing, which a
        // destructor must not do.
        std::error_code erreur;
        if (!dossier.empty()) std::filesystem::remove_all(dossier, erreur);
    }
};

// The built package, next to the build's tests folder; a generated one when it has no level files.
std::filesystem::path trouveLePaquet() {
#ifdef MOONPEBBLE_PACKAGE_DIR
    std::filesystem::path paquet = MOONPEBBLE_PACKAGE_DIR;
#else
    std::error_code erreur;
    // Two steps up from the executable: /b/tests/prog gives /b. If the link cannot be read, the
    // path is empty and the check below looks relative to the current folder.
    std::filesystem::path paquet = std::filesystem::read_symlink("/proc/self/exe", erreur).parent_path().parent_path();
#endif
    if (std::filesystem::is_regular_file(paquet / DOSSIER / "commun.json")) return paquet;

    std::cerr << "ChargementNiveauxBench: no level files under " << paquet << ", using generated ones\n";
    // The process id keeps two benchmark runs at the same time from writing to, or removing, each
    // other's folder.
    paquet = std::filesystem::temp_directory_path() / ("moonpebble-bench-" + std::to_string(::getpid()));
    // Static, so its destructor runs at program exit, after the benchmarks have used the files.
    // The folder is recorded before it is created, so a half-written package is removed too.
    static PaquetGenere genere;
    genere.dossier = paquet;
    std::filesystem::create_directories(paquet / DOSSIER);
    std::string cibles;
    // Nine identical targets, with a comma before each but the first, so the text fits between the
    // brackets of a JSON array.
    for (int i = 0; i < 9; ++i)
        cibles += std::string(i ? "," : "") + R"({"nom": "cible", "groupe": "g", "x": 10, "y": 20, "largeur": 100,
            "hauteur": 120, "hitBox": {"x": 5, "y": 5, "largeur": 90, "hauteur": 110}, "sonTouchee": "s",
            "positions": [{"x": 1, "y": 2}, {"x": 3, "y": 4}]})";
    std::ofstream(paquet / DOSSIER / "commun.json") << R"({"lancePierre": {"nom": "lancePierre"}})";
    // One file per known level, named after its id, so that the loader finds each level it asks
    // for.
    for (const auto& niveau : Niveaux::instance().tousLesNiveauxAPlat())
        std::ofstream(paquet / DOSSIER / (niveau->id + ".json"))
            << R"({"id": ")" << niveau->id << R"(", "reglesDuJeu": {"type": "standard", "temps": 120},
                   "cibles": [)"
            << cibles << "]}";
    return paquet;
}

const std::filesystem::path& dossierDuPaquet() {
    // Resolved on the first call only: both benchmarks share one package, and a generated one is
    // written once.
    static const std::filesystem::path paquet = trouveLePaquet();
    return paquet;
}

void BM_ChargementDeTousLesNiveaux(benchmark::State& etat) {
    VerificateurDeResourcesSupportees::definisDossierDuPaquet(dossierDuPaquet());
    engine::FrameQueue file;
    ChargementDeRessource::definisFileDAttente(&file);
    std::size_t disponibles = 0;
    for (auto _ : etat) {
        // Initialised inside the timed loop, so that the cost of filling the file cache is part of
        // each iteration.
        ChargeurDeNiveau::initialise(DOSSIER);
        bool termine = false;
        ChargeurDeNiveau::instance().assureNiveauxEnCache([&] { termine = true; });
        // Ends on the callback or as soon as a drain handles nothing, so a load that never
        // completes cannot loop for ever.
        while (!termine && file.drain() > 0) {
        }
        Niveaux::instance().initialiseLesNiveauxDisponibles();
        disponibles = Niveaux::instance().niveauxAPlat().size();
    }
    etat.counters["niveaux"] = static_cast<double>(disponibles);
    ChargementDeRessource::definisFileDAttente(nullptr);
}
BENCHMARK(BM_ChargementDeTousLesNiveaux)->Unit(benchmark::kMillisecond);

// What the level presenter pays for one level's full description.
void BM_DescriptionComplete(benchmark::State& etat) {
    VerificateurDeResourcesSupportees::definisDossierDuPaquet(dossierDuPaquet());
    engine::FrameQueue file;
    ChargementDeRessource::definisFileDAttente(&file);
    ChargeurDeNiveau::initialise(DOSSIER);
    bool termine = false;
    // The files are cached before timing starts, which leaves only the building of the description
    // in the measured loop.
    ChargeurDeNiveau::instance().assureNiveauxEnCache([&] { termine = true; });
    while (!termine && file.drain() > 0) {
    }
    ChargementDeRessource::definisFileDAttente(nullptr);
    for (auto _ : etat) benchmark::DoNotOptimize(ChargeurDeNiveau::instance().charge("salleDeClasse"));
    // The label shows which case was timed, since a level that cannot be loaded would give a
    // figure for the common part only.
    etat.SetLabel(ChargeurDeNiveau::instance().peutCharger("salleDeClasse") ? "salleDeClasse" : "commun alone");
}
BENCHMARK(BM_DescriptionComplete)->Unit(benchmark::kMicrosecond);

}  // namespace
