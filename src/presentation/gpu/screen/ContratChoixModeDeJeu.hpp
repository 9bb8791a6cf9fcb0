#pragma once

#include <string>

#include "presentation/gpu/screen/ContratDEcran.hpp"

// What the choice of game mode (ScreenChoixModeDeJeu) and its view say to each other, beyond every screen's.
struct ContratChoixModeDeJeu : ContratDEcran {
    EVENEMENT_DECRAN(onModeDeJeuChoisi, const std::string&);
};
