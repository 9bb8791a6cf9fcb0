#pragma once

#include <string>

#include <nlohmann/json.hpp>

// The share message of one level record: {"idNiveau", "difficulte", "mode", "scoreMax"?,
// "tempsMin"?}. A best score gives "partage.scoreMax.texte", otherwise the best time
// "partage.tempsMin.texte"; both name their values.
class PartageDeProgression {
public:
    explicit PartageDeProgression(nlohmann::json donnees) : _donnees(std::move(donnees)) {}

    // Localised, every named value filled.
    std::string message() const;

private:
    nlohmann::json _donnees;
};
