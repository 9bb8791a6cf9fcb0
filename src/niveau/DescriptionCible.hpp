#pragma once

#include <string>
#include <vector>

#include "engine/display/Geometry.hpp"
#include "niveau/DescriptionNote.hpp"
#include "niveau/DescriptionObjet.hpp"

// A target of "cibles". The kind's fields of a target its file does not give keep their empty
// values: C++ has no unset field, and every reader treats empty as not given.
class DescriptionCible : public DescriptionObjet {
public:
    // "memory", "mouvante" or "musicale"; any other text makes a standard target.
    std::string type;
    std::string sonTouchee;
    // Empty: the same as sonTouchee.
    std::string sonToucheeAlternatif;
    std::string sonBonus;
    // The hit box in malus; width or height 0 means the ordinary one.
    DescriptionObjet hitBoxAlternative;
    // Top-left corners in game coordinates among which a moving target travels.
    std::vector<engine::Point> positions;
    DescriptionNote note;
    bool aucuneTransitionToucheeVersDefaut = false;
    bool peutSurveillerSiTouchee = false;
};
