/*
 * Readies a package file for the native extension, then passes each playback order on under the
 * sound's id. The constructor resolves the package path, copies the file when a private folder is
 * given, and has the extension load the result. A failed copy is logged and the load is still
 * asked for.
 */
#include "son/natif/SonNatif.hpp"

#include <system_error>

#include "configuration/VerificateurDeResourcesSupportees.hpp"
#include "engine/Log.hpp"
#include "extension/Son.hpp"

namespace {

std::filesystem::path copieDansLeStockage(const std::filesystem::path& paquet, std::string_view chemin,
                                          const std::filesystem::path& dossierPrive) {
    const std::filesystem::path stockage = dossierPrive / std::filesystem::path(chemin);
    std::error_code erreur;
    // With no file to copy, nothing is logged and an earlier copy at that path stays as it was.
    if (!std::filesystem::is_regular_file(paquet, erreur)) return stockage;
    // The error code is tested, not the result: create_directories also returns false when the
    // folders already exist.
    std::filesystem::create_directories(stockage.parent_path(), erreur);
    if (!erreur)
        std::filesystem::copy_file(paquet, stockage, std::filesystem::copy_options::overwrite_existing, erreur);
    if (erreur)
        engine::log::warningLine("SonNatif")
            << "could not copy " << paquet.string() << " to " << stockage.string() << ": " << erreur.message();
    return stockage;
}

std::string cheminNatif(const std::filesystem::path& chemin) {
    std::error_code erreur;
    const std::filesystem::path absolu = std::filesystem::absolute(chemin, erreur);
    // If no absolute path can be had, the path is used as given. Normalising is textual: "a/./b"
    // becomes "a/b".
    return (erreur ? chemin : absolu).lexically_normal().string();
}

}  // namespace

SonNatif::SonNatif(std::shared_ptr<extension::Son> extension, std::string id, std::string_view chemin,
                   const std::filesystem::path& dossierPrive)
    : id_(std::move(id)), extension_(std::move(extension)) {
    const std::filesystem::path paquet = VerificateurDeResourcesSupportees::dansLePaquet(chemin);
    const std::filesystem::path charge =
        dossierPrive.empty() ? paquet : copieDansLeStockage(paquet, chemin, dossierPrive);
    extension_->charge(id_, cheminNatif(charge));
}

void SonNatif::joueLecture(Lecture lecture, bool) {
    // The loop flag is not passed on: the extension plays once.
    extension_->joue(id_);
    // Emitted before joue returns, so a listener connected after the call misses this play's end.
    termine(lecture);
}

void SonNatif::pause() { extension_->pause(id_); }
void SonNatif::reprends() { extension_->reprends(id_); }
void SonNatif::stoppe() { extension_->stoppe(id_); }
// Passed on as given, with no clamping here: the caller keeps to 0 to 1.
void SonNatif::volume(double volume) { extension_->definisVolume(id_, volume); }
