#include "ressource/ChargementDeRessource.hpp"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "configuration/VerificateurDeResourcesSupportees.hpp"
#include "engine/Log.hpp"
#include "engine/display/Bitmap.hpp"
#include "engine/display/PictureDecoder.hpp"
#include "engine/platform/FrameQueue.hpp"
#include "engine/platform/Runtime.hpp"
#include "engine/storage/FileSystem.hpp"
#include "ressource/ChargeurDeRessource.hpp"

namespace {

engine::FrameQueue*& fileDAttente() {
    static engine::FrameQueue* file = nullptr;
    return file;
}

void pourLaProchaineImage(std::function<void()> appel) {
    if (engine::FrameQueue* file = fileDAttente()) {
        file->post(std::move(appel));
    } else if (engine::Runtime* runtime = engine::Runtime::instance()) {
        runtime->callNextFrame(std::move(appel));
    } else {
        engine::log::warningLine("ChargementDeRessource")
            << "no runtime and no queue to load on; a file of this batch will never "
               "arrive";
    }
}

// A decoded picture as the cache keeps it; nothing, with a line on the log naming the file, when
// it could not be read or decoded. Its damage, if the decoder made up for some, is told here, on
// the game's thread.
std::optional<Ressource> enRessource(std::optional<engine::Bitmap> bitmap, const std::string& erreur) {
    if (!bitmap) {
        engine::log::warningLine("ChargementDeRessource") << erreur;
        return std::nullopt;
    }
    // Decoded all the same: the picture shows, grey where it was cut.
    if (!bitmap->damage().empty()) engine::log::warningLine("ChargementDeRessource") << bitmap->damage();
    return Ressource::depuisBitmap(std::make_shared<engine::Bitmap>(std::move(*bitmap)));
}

// The file as the cache keeps it, read here. A file that cannot be read or decoded gives nothing,
// with a line on the log naming it.
std::optional<Ressource> lis(const std::string& chemin, const std::filesystem::path& fichier, double echelle) {
    const auto type = ChargeurDeRessource::typePour(chemin);
    std::string erreur;
    if (type == ChargeurDeRessource::TypeDeFichier::Bitmap) {
        auto bitmap = engine::Bitmap::loadForDrawing(fichier, echelle, &erreur);
        return enRessource(std::move(bitmap), erreur);
    }
    const auto texte = engine::FileSystem::readText(fichier, &erreur);
    if (!texte) {
        engine::log::warningLine("ChargementDeRessource") << erreur;
        return std::nullopt;
    }
    if (type == ChargeurDeRessource::TypeDeFichier::Xml) {
        auto document = std::make_unique<pugi::xml_document>();
        const pugi::xml_parse_result resultat = document->load_buffer(texte->data(), texte->size());
        if (!resultat) {
            engine::log::warningLine("ChargementDeRessource")
                << "\"" << fichier.string() << "\" is not valid XML at offset " << resultat.offset << ": "
                << resultat.description();
            return std::nullopt;
        }
        return Ressource::depuisXml(std::move(document));
    }
    try {
        return Ressource::depuisJson(std::make_unique<nlohmann::json>(nlohmann::json::parse(*texte)));
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's text gives the line and column; the byte offset is for editors without them.
        engine::log::warningLine("ChargementDeRessource")
            << "\"" << fichier.string() << "\" is not valid JSON (byte " << e.byte << "): " << e.what();
        return std::nullopt;
    } catch (const nlohmann::json::exception& e) {
        // A number too large for a double comes out as another kind of error.
        engine::log::warningLine("ChargementDeRessource")
            << "\"" << fichier.string() << "\" is not valid JSON: " << e.what();
        return std::nullopt;
    }
}

}  // namespace

void ChargementDeRessource::definisFileDAttente(engine::FrameQueue* file) { fileDAttente() = file; }

ChargementDeRessource::ChargementDeRessource(ChargeurDeRessource& chargeur, std::function<void()> chargementTermine)
    : chargeur_(chargeur.reference()), chargementTermine_(std::move(chargementTermine)) {}

void ChargementDeRessource::demarre(const std::vector<std::string>& chemins, ChargeurDeRessource::Decodage decodage) {
    // Every existence test is made before any load starts.
    std::vector<std::pair<std::string, std::filesystem::path>> gardes;
    gardes.reserve(chemins.size());
    for (const auto& chemin : chemins) {
        if (!ChargeurDeRessource::cheminAcceptable(chemin)) {
            engine::log::warningLine("ChargementDeRessource")
                << "\"" << chemin << "\" refused: a package path is relative, without a backslash or a \"..\" part";
            continue;
        }
        auto fichier = VerificateurDeResourcesSupportees::dansLePaquet(chemin);
        std::error_code erreur;
        if (engine::FileSystem::isFile(fichier))
            gardes.emplace_back(chemin, std::move(fichier));
        else if (std::filesystem::exists(fichier, erreur))
            // A missing file is skipped in silence; a folder or a FIFO in its place is damage.
            engine::log::warningLine("ChargementDeRessource")
                << "\"" << fichier.string() << "\" is not a regular file; skipped";
    }
    total_ = gardes.size();
    chargees_ = 0;
    if (total_ == 0) {
        if (chargementTermine_) chargementTermine_();
        return;
    }
    ChargeurDeRessource* chargeur = chargeur_.get();
    const double echelle = chargeur ? chargeur->echelleDesBitmaps() : 1.0;
    engine::Runtime* runtime = engine::Runtime::instance();
    for (auto& [chemin, fichier] : gardes) {
        const bool image = ChargeurDeRessource::typePour(chemin) == ChargeurDeRessource::TypeDeFichier::Bitmap;
        if (image && decodage == ChargeurDeRessource::Decodage::APremiereDemande) {
            pourLaProchaineImage(
                [moi = shared_from_this(), chemin = std::move(chemin), fichier = std::move(fichier), echelle] {
                    moi->arrive(chemin, Ressource::depuisBitmap(std::make_shared<engine::Bitmap>(
                                            engine::Bitmap::notYetDecoded(fichier, echelle))));
                });
        } else if (image && runtime && !fileDAttente() && runtime->pictureDecoder().prefetched(chemin)) {
            // Decoding since start-up: taken at the next frame, as a read of it would be.
            pourLaProchaineImage(
                [moi = shared_from_this(), chemin = std::move(chemin), fichier = std::move(fichier), echelle, runtime] {
                    if (!moi->chargeur_.get()) return;
                    auto prevue = runtime->pictureDecoder().take(chemin);
                    moi->arrive(chemin, prevue ? enRessource(std::move(prevue), {}) : lis(chemin, fichier, echelle));
                });
        } else if (image && runtime && !fileDAttente()) {
            runtime->pictureDecoder().decode(fichier, echelle,
                                             [moi = shared_from_this(), chemin = std::move(chemin)](
                                                 std::optional<engine::Bitmap> bitmap, const std::string& erreur) {
                                                 moi->arrive(chemin, enRessource(std::move(bitmap), erreur), true);
                                             });
        } else {
            pourLaProchaineImage(
                [moi = shared_from_this(), chemin = std::move(chemin), fichier = std::move(fichier), echelle] {
                    // The cache was replaced meanwhile: nothing to read it for.
                    if (!moi->chargeur_.get()) return;
                    moi->arrive(chemin, lis(chemin, fichier, echelle));
                });
        }
    }
}

void ChargementDeRessource::arrive(const std::string& chemin, std::optional<Ressource> ressource, bool televersee) {
    // The cache was replaced meanwhile: this batch belongs to nobody any more, and is dropped.
    ChargeurDeRessource* chargeur = chargeur_.get();
    if (!chargeur) return;
    if (ressource) chargeur->chargementFait(std::move(*ressource), chemin);
    ++chargees_;
    if (chargees_ != total_ || !chargementTermine_) return;
    // In real time, what the completion builds (a level on its pictures) comes at the next frame:
    // no frame both uploads a large picture and builds a level. On the frame clock, at once.
    const engine::Runtime* runtime = engine::Runtime::instance();
    if (televersee && runtime && !runtime->loadsOnFrameClock() && !fileDAttente())
        pourLaProchaineImage([moi = shared_from_this()] {
            if (moi->chargeur_.get()) moi->chargementTermine_();
        });
    else
        chargementTermine_();
}
