#pragma once

#include <atomic>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>

#include <unistd.h>

#include "configuration/VerificateurDeResourcesSupportees.hpp"

// A package folder of its own under the temp directory, holding the folders a test asks for,
// installed as the package for the test's lifetime.
class PaquetTemporaire {
public:
    explicit PaquetTemporaire(std::initializer_list<std::string> dossiers = {}) {
        static std::atomic<int> compteur{0};
        racine_ = std::filesystem::temp_directory_path() /
                  ("moonpebble-paquet-" + std::to_string(::getpid()) + "-" + std::to_string(compteur++));
        // A run killed before its end leaves its folder behind, and process ids come round again.
        std::filesystem::remove_all(racine_);
        std::filesystem::create_directories(racine_);
        for (const auto& dossier : dossiers) ajoute(dossier);
        precedent_ = VerificateurDeResourcesSupportees::dossierDuPaquet();
        VerificateurDeResourcesSupportees::definisDossierDuPaquet(racine_);
    }
    ~PaquetTemporaire() {
        VerificateurDeResourcesSupportees::definisDossierDuPaquet(precedent_);
        std::error_code erreur;
        std::filesystem::remove_all(racine_, erreur);
    }
    PaquetTemporaire(const PaquetTemporaire&) = delete;
    PaquetTemporaire& operator=(const PaquetTemporaire&) = delete;

    // A folder given relative to the package, e.g. "assetsLocaux/multiratio/niveau1_5".
    void ajoute(const std::string& dossier) { std::filesystem::create_directories(racine_ / dossier); }
    // The built package's texts, for a test whose objects show localised labels.
    void ajouteLesTextes() {
        const std::filesystem::path message = "assetsLocaux/message";
        ajoute(message.string());
        std::filesystem::copy(
            std::filesystem::path(MOONPEBBLE_PACKAGE_DIR) / message, racine_ / message,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    const std::filesystem::path& racine() const { return racine_; }

private:
    std::filesystem::path racine_;
    std::filesystem::path precedent_;
};
