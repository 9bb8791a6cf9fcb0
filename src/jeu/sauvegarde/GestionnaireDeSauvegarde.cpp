/*
 * Keeps the records in one KeyValueStore that magasin opens on first need. A write changes the
 * value in memory and then starts a flush; a read goes from charge through the replaceable
 * faisChargement to the store. charge is the filter that guarantees its callers an object.
 */
#include "jeu/sauvegarde/GestionnaireDeSauvegarde.hpp"

#include <nlohmann/json.hpp>

#include "engine/Log.hpp"
#include "engine/platform/Runtime.hpp"
#include "engine/storage/KeyValueStore.hpp"

std::unique_ptr<GestionnaireDeSauvegarde> GestionnaireDeSauvegarde::parDefaut() {
    const engine::Runtime* runtime = engine::Runtime::instance();
    return std::make_unique<GestionnaireDeSauvegarde>(runtime ? runtime->saveDir() : std::string());
}

GestionnaireDeSauvegarde::GestionnaireDeSauvegarde(std::filesystem::path dossier) : dossier_(std::move(dossier)) {}

GestionnaireDeSauvegarde::~GestionnaireDeSauvegarde() = default;

engine::KeyValueStore& GestionnaireDeSauvegarde::magasin() {
    // The store's name is the file's name as it is, accents included: file names are UTF-8 here.
    if (!magasin_) {
        magasin_ = std::make_unique<engine::KeyValueStore>(dossier_, std::string(IDENTIFIANT_SAUVEGARDE));
        magasin_->open();
    }
    return *magasin_;
}

std::filesystem::path GestionnaireDeSauvegarde::fichier() const {
    return dossier_ / (std::string(IDENTIFIANT_SAUVEGARDE) + ".json");
}

bool GestionnaireDeSauvegarde::sauvegarde(std::string_view cle, const nlohmann::json& valeur) {
    engine::KeyValueStore& store = magasin();
    store.set(cle, valeur);
    return store.flush();
}

// Without an open store nothing was written through it, so there is nothing to wait for, and none
// is opened just to answer.
bool GestionnaireDeSauvegarde::attendsLesEcritures() { return !magasin_ || magasin_->sync(); }

void GestionnaireDeSauvegarde::quandStoppe() { attendsLesEcritures(); }

nlohmann::json GestionnaireDeSauvegarde::charge(std::string_view cle) {
    nlohmann::json valeur = faisChargement(cle);
    if (valeur.is_object()) return valeur;
    // Null is the ordinary case of a key never written and passes in silence; another type earns a
    // warning. Both end in an empty object, from which lisValeur gives its defaults.
    if (!valeur.is_null())
        engine::log::warningLine("Sauvegarde") << "« " << cle << " » contient " << valeur.type_name()
                                               << " au lieu d'un objet ; ses valeurs par défaut sont prises";
    return nlohmann::json::object();
}

nlohmann::json GestionnaireDeSauvegarde::faisChargement(std::string_view cle) {
    const nlohmann::json* valeur = magasin().get(cle);
    return valeur ? *valeur : nlohmann::json();
}
