#pragma once

#include <string>

#include "presentation/gpu/screen/ContratDEcran.hpp"

// What the choice of difficulty (ScreenChoixDifficulte) and its view say to each other, beyond every screen's.
struct ContratChoixDifficulte : ContratDEcran {
    EVENEMENT_DECRAN(onDifficulteChoisie, const std::string&);
};
