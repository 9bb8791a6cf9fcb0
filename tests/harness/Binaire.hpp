#pragma once

// The real binary, run as a player or a script runs it, and the folders and packages it is run on.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace binaire {

namespace fs = std::filesystem;

struct Resultat {
    int code;
    std::string sortie;  // stdout and stderr together
};

// An empty folder of this process's own: test processes run side by side.
inline fs::path dossierTemporaire(const std::string& nom) {
    fs::path d = fs::temp_directory_path() / ("moonpebble-cli-" + std::to_string(getpid())) / nom;
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

// The environment of the run, as "env" takes it; the default has no display and SDL's dummy drivers.
inline const char* const SANS_ECRAN = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy DISPLAY= WAYLAND_DISPLAY=";

inline Resultat lance(const std::string& executable, const std::string& arguments,
                      const std::string& environnement = SANS_ECRAN) {
    // A run that never ends is cut after a while, with the code 124.
    const std::string commande =
        "env " + environnement + " timeout 120 '" + executable + "' " + arguments + " 2>&1 </dev/null";
    Resultat r{-1, {}};
    FILE* flux = popen(commande.c_str(), "r");
    if (!flux) return r;
    char tampon[512];
    while (fgets(tampon, sizeof tampon, flux)) r.sortie += tampon;
    const int statut = pclose(flux);
    r.code = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
    return r;
}

inline fs::path ecris(const fs::path& dossier, const std::string& nom, const std::string& texte) {
    fs::path f = dossier / nom;
    std::ofstream(f) << texte;
    return f;
}

inline std::string contenu(const fs::path& fichier) {
    std::ifstream flux(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(flux), {}};
}

// How many lines of the text hold the words.
inline int lignesAvec(const std::string& texte, const std::string& mots) {
    std::istringstream flux(texte);
    int n = 0;
    for (std::string ligne; std::getline(flux, ligne);) n += ligne.find(mots) != std::string::npos;
    return n;
}

// A package of its own for a run (the folder holding "assetsLocaux"), made of links to the files
// of a built one, so that a test can take a file out or put another in its place.
class PaquetCopie {
public:
    PaquetCopie(const fs::path& source, const fs::path& dossier) : dossier_(dossier) {
        const fs::path depuis = source / "assetsLocaux";
        for (const auto& entree : fs::recursive_directory_iterator(depuis)) {
            const fs::path cible = dossier_ / "assetsLocaux" / fs::relative(entree.path(), depuis);
            if (entree.is_directory())
                fs::create_directories(cible);
            else
                fs::create_symlink(fs::canonical(entree.path()), cible);
        }
    }
    const fs::path& dossier() const { return dossier_; }
    // A package-relative path ("assetsLocaux/son/tir.mp3") as a path of this package.
    fs::path chemin(const std::string& relatif) const { return dossier_ / relatif; }
    void retire(const std::string& relatif) const { fs::remove(chemin(relatif)); }
    // Replaces the file by a copy of its own, with the text edited.
    void remplace(const std::string& relatif, const std::string& texte) const {
        fs::remove(chemin(relatif));
        std::ofstream(chemin(relatif), std::ios::binary) << texte;
    }

private:
    fs::path dossier_;
};

}  // namespace binaire
