/*
 * Owns a named folder under the system's temporary directory, emptied before use and removed by
 * the destructor.
 */
#include "SauvegardeDeBanc.hpp"

SauvegardeDeBanc::SauvegardeDeBanc(const std::string& nom, bool disqueOccupe)
    : dossier_(std::filesystem::temp_directory_path() / nom) {
    std::error_code erreur;
    std::filesystem::remove_all(dossier_, erreur);
    std::filesystem::create_directories(dossier_);
    if (disqueOccupe) disque_ = std::make_unique<DisqueOccupe>(dossier_ / "occupe.bin");
}

SauvegardeDeBanc::~SauvegardeDeBanc() {
    // Destroyed by hand: members outlive this body, and its file lies in the folder about to go.
    disque_.reset();
    std::error_code erreur;
    std::filesystem::remove_all(dossier_, erreur);
}

OptionsDeLancement SauvegardeDeBanc::options() const {
    OptionsDeLancement options;
    options.dossierDeSauvegarde = dossier_.string();
    return options;
}
