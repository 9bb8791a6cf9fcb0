/*
 * Turns ratio keys and image sizes into folder names and tests them on disk under one package
 * folder shared by the whole program. Both tests build their path with the same methods that
 * callers use, so a folder found present is the one later read.
 */
#include "configuration/VerificateurDeResourcesSupportees.hpp"

#include <system_error>

#include "outils/Chaine.hpp"

namespace {
std::filesystem::path& dossierCourant() {
    // Created at first use, so it is ready even for a call made during static initialisation.
    static std::filesystem::path dossier;
    return dossier;
}
}  // namespace

void VerificateurDeResourcesSupportees::definisDossierDuPaquet(std::filesystem::path dossier) {
    dossierCourant() = std::move(dossier);
}

const std::filesystem::path& VerificateurDeResourcesSupportees::dossierDuPaquet() { return dossierCourant(); }

std::filesystem::path VerificateurDeResourcesSupportees::dansLePaquet(std::string_view cheminRelatif) {
    // An absolute argument would replace the package folder instead of being added to it.
    return dossierCourant() / std::filesystem::path(cheminRelatif);
}

std::string VerificateurDeResourcesSupportees::cheminRatioPour(std::string_view cleRatio) const {
    std::string cle(cleRatio);
    // Only the first dot changes; a key without one is kept as it is.
    if (const auto point = cle.find('.'); point != std::string::npos) cle[point] = '_';
    return "assetsLocaux/multiratio/niveau" + cle;
}

bool VerificateurDeResourcesSupportees::ratioSupporte(std::string_view cleRatio) const {
    return dossierPresent(cheminRatioPour(cleRatio));
}

std::string VerificateurDeResourcesSupportees::cheminDefinitionPour(int largeur, int hauteur) const {
    return Chaine::formate("assetsLocaux/multiratio/taille{0}x{1}", largeur, hauteur);
}

bool VerificateurDeResourcesSupportees::definitionSupportee(int largeur, int hauteur) const {
    return dossierPresent(cheminDefinitionPour(largeur, hauteur));
}

bool VerificateurDeResourcesSupportees::dossierPresent(std::string_view cheminRelatif) {
    std::error_code erreur;  // an unreadable folder counts as absent
    // A plain file with this name does not count as the folder.
    return std::filesystem::is_directory(dansLePaquet(cheminRelatif), erreur);
}
