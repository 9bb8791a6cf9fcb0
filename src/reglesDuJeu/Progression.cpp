/*
 * Maps the three difficulty records to and from one JSON object with a member per difficulty.
 * Loading goes through membre, which always yields an object, so a missing or malformed member
 * ends up as that difficulty's defaults without touching the other two.
 */
#include "reglesDuJeu/Progression.hpp"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/Log.hpp"
#include "jeu/sauvegarde/GestionnaireDeSauvegarde.hpp"

namespace {

// The stored record of a difficulty; one that is no record counts as nothing stored, with a line.
const nlohmann::json& membre(const nlohmann::json& objet, const char* nom) {
    // Static because a reference to it is returned; a local object would be gone by then.
    static const nlohmann::json rien = nlohmann::json::object();
    if (!objet.is_object()) return rien;
    const auto trouve = objet.find(nom);
    // Absent and null are ordinary cases and stay silent; only a value of another type is logged.
    if (trouve == objet.end() || trouve->is_null()) return rien;
    if (!trouve->is_object()) {
        engine::log::warningLine("Progression")
            << "'" << GestionnaireDeSauvegarde::instance().fichier().string() << "' : « " << nom << " » de « "
            << GestionnaireDeSauvegarde::PROGRESSION << " » est " << trouve->type_name()
            << " et non un objet ; ses valeurs par défaut sont prises";
        return rien;
    }
    return *trouve;
}

}  // namespace

std::unique_ptr<Progression> Progression::parDefaut() {
    auto progression = std::make_unique<Progression>();
    progression->chargeToi();
    return progression;
}

// Exact, case-sensitive match. The pointer leads to a member of this object, so it stays valid
// across a reload.
ProgressionDifficulte* Progression::pour(std::string_view difficulte) {
    if (difficulte == "facile") return &facile;
    if (difficulte == "normal") return &normal;
    if (difficulte == "difficile") return &difficile;
    return nullptr;
}

std::string Progression::cle() const { return std::string(GestionnaireDeSauvegarde::PROGRESSION); }

nlohmann::json Progression::sauvegarde() const {
    return {{"facile", facile.sauvegarde()}, {"normal", normal.sauvegarde()}, {"difficile", difficile.sauvegarde()}};
}

void Progression::sauvegarde(const nlohmann::json& objet) {
    // With only "facile" stored, the other two calls receive the empty object and reset their
    // records to the defaults.
    facile.sauvegarde(membre(objet, "facile"), "facile");
    normal.sauvegarde(membre(objet, "normal"), "normal");
    difficile.sauvegarde(membre(objet, "difficile"), "difficile");
}
