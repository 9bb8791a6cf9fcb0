#pragma once

#include <string>

#include <nlohmann/json.hpp>

// The share message of one level record: {"idNiveau", "difficulte", "mode", "scoreMax"?,
// "tempsMin"?}. A best score gives "partage.scoreMax.texte", otherwise the best time
// "partage.tempsMin.texte"; both name their values. The time is written as the screens write it,
// with the form the presentation gives (it lies above the shares).
class PartageDeProgression {
public:
    using FormatDuTemps = std::string (*)(double secondes);

    PartageDeProgression(nlohmann::json donnees, FormatDuTemps formatDuTemps)
        : _donnees(std::move(donnees)), _formatDuTemps(formatDuTemps) {}

    // Localised, every named value filled.
    std::string message() const;

private:
    nlohmann::json _donnees;
    FormatDuTemps _formatDuTemps;
};
