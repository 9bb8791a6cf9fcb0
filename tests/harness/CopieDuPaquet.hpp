#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

// A copy of the built package under the temp folder, to damage a file of it and run the real game
// on it (JeuSansEcran's package folder, or --package of the binary). Its folders are made anew and
// its files linked to the built ones, until a test replaces or removes one. Paths are relative to
// "assetsLocaux", such as "multiratio/niveau1_77/commun.json".
class CopieDuPaquet {
public:
    CopieDuPaquet() {
        static std::atomic<int> compteur{0};
        racine_ = std::filesystem::temp_directory_path() /
                  ("moonpebble-copie-" + std::to_string(::getpid()) + "-" + std::to_string(compteur++));
        std::filesystem::remove_all(racine_);
        const std::filesystem::path source = origine("");
        for (const auto& entree : std::filesystem::recursive_directory_iterator(source)) {
            const std::filesystem::path ici =
                racine_ / "assetsLocaux" / std::filesystem::relative(entree.path(), source);
            if (entree.is_directory())
                std::filesystem::create_directories(ici);
            else
                std::filesystem::create_symlink(entree.path(), ici);
        }
    }
    ~CopieDuPaquet() {
        std::error_code erreur;
        std::filesystem::remove_all(racine_, erreur);
    }
    CopieDuPaquet(const CopieDuPaquet&) = delete;
    CopieDuPaquet& operator=(const CopieDuPaquet&) = delete;

    // The folder that holds "assetsLocaux".
    const std::filesystem::path& racine() const { return racine_; }

    void remplace(const std::string& chemin, std::string_view contenu) const {
        retire(chemin);
        std::ofstream(racine_ / "assetsLocaux" / chemin, std::ios::binary) << contenu;
    }
    void retire(const std::string& chemin) const { std::filesystem::remove(racine_ / "assetsLocaux" / chemin); }
    // The built file's bytes.
    static std::string original(const std::string& chemin) {
        std::ifstream fichier(origine(chemin), std::ios::binary);
        std::ostringstream octets;
        octets << fichier.rdbuf();
        return octets.str();
    }

private:
    static std::filesystem::path origine(const std::string& chemin) {
        return std::filesystem::path(MOONPEBBLE_PACKAGE_DIR) / "assetsLocaux" / chemin;
    }

    std::filesystem::path racine_;
};
