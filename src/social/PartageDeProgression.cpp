/*
 * Builds the text that shares a player's progress, from the JSON data and a translated template
 * whose variables are filled in.
 */
#include "social/PartageDeProgression.hpp"

#include <map>

#include "internationalisation/Messages.hpp"
#include "niveau/Niveaux.hpp"
#include "outils/Chaine.hpp"

namespace {
// A missing field, or one that is not a string, gives empty text instead of throwing.
std::string texte(const nlohmann::json& donnees, const char* champ) {
    const auto it = donnees.find(champ);
    return it != donnees.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

std::string PartageDeProgression::message() const {
    const auto score = _donnees.find("scoreMax");
    const bool avecScore = score != _donnees.end() && score->is_number();
    const auto temps = _donnees.find("tempsMin");
    const bool avecTemps = temps != _donnees.end() && temps->is_number();
    std::map<std::string, std::string> variables{
        {"scoreMax", avecScore ? Chaine::texteDe(score->get<long long>()) : std::string()},
        {"tempsMin", avecTemps ? _formatDuTemps(temps->get<double>()) : std::string()},
        {"nomNiveau", Niveaux::nomNiveau(texte(_donnees, "idNiveau"))},
        {"mode", Messages::pour("mode." + texte(_donnees, "mode") + ".nom")},
        {"difficulte", Messages::pour("difficulte." + texte(_donnees, "difficulte") + ".nom")},
    };
    // The score wins when both are present. With a time alone, or neither, the time template is
    // used.
    const std::string modele = Messages::pour(avecScore ? "partage.scoreMax.texte" : "partage.tempsMin.texte");
    return Chaine::formateAvecVariables(modele, variables);
}
