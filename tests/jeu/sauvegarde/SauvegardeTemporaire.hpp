#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "internationalisation/Localisation.hpp"
#include "jeu/ConfigurationDuJeu.hpp"
#include "jeu/sauvegarde/GestionnaireDeSauvegarde.hpp"

// A save folder of the running test's own, installed as the store of the run, with the settings
// and the catalogue of texts dropped before and after so that each test starts as a fresh run.
class SauvegardeTemporaire {
public:
    SauvegardeTemporaire() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string nom = std::string("moonpebble-sauvegarde-") + std::to_string(::getpid()) + "-" +
                          test->test_suite_name() + "." + test->name();
        std::replace(nom.begin(), nom.end(), '/', '_');
        dossier_ = std::filesystem::temp_directory_path() / nom;
        std::filesystem::remove_all(dossier_);
        std::filesystem::create_directories(dossier_);
        nouvelleExecution();
    }
    ~SauvegardeTemporaire() {
        ConfigurationDuJeu::stoppe();
        GestionnaireDeSauvegarde::stoppe();
        Localisation::stoppe();
        std::error_code erreur;
        std::filesystem::permissions(dossier_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     erreur);
        std::filesystem::remove_all(dossier_, erreur);
    }
    SauvegardeTemporaire(const SauvegardeTemporaire&) = delete;
    SauvegardeTemporaire& operator=(const SauvegardeTemporaire&) = delete;

    // As at the start of a new run: the store is opened again and the settings read again.
    void nouvelleExecution() {
        ConfigurationDuJeu::stoppe();
        GestionnaireDeSauvegarde::initialise(dossier_);
    }

    const std::filesystem::path& dossier() const { return dossier_; }
    std::filesystem::path fichier() const { return dossier_ / "JeuVidéo.json"; }
    std::filesystem::path secours() const { return dossier_ / "JeuVidéo.json.bak"; }

    // Once the store's writes are over, as the next run would find it.
    static std::string lis(const std::filesystem::path& chemin) {
        if (GestionnaireDeSauvegarde* magasin = GestionnaireDeSauvegarde::siPresente()) magasin->attendsLesEcritures();
        std::ifstream entree(chemin, std::ios::binary);
        return {std::istreambuf_iterator<char>(entree), std::istreambuf_iterator<char>()};
    }
    static void ecris(const std::filesystem::path& chemin, const std::string& octets) {
        std::ofstream(chemin, std::ios::binary | std::ios::trunc) << octets;
    }

private:
    std::filesystem::path dossier_;
};
