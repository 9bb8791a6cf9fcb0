#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "niveau/Morceau.hpp"
#include "niveau/Regle.hpp"

class DescriptionReglesDuJeu {
public:
    // 0: no score to reach.
    int scoreAAtteindre = 0;
    int nombreDeVies = 0;
    // Seconds.
    int temps = 0;
    // "standard", "avecAnnonce", "sansSurveillant", "memory" or "musical".
    std::optional<std::string> type;
    // "score" or "temps".
    std::optional<std::string> objectifTimeAttack;
    std::vector<Regle> changementsDeRegles;
    // Difficulty label to its songs; a label without songs has no entry.
    std::map<std::string, std::vector<Morceau>, std::less<>> morceauxParDifficulte;
};
