#pragma once

#include "presentation/gpu/screen/ContratDEcran.hpp"

// What the level's objective (ScreenObjectifDeNiveau) and its view say to each other, beyond every screen's.
struct ContratObjectifDeNiveau : ContratDEcran {
    EVENEMENT_DECRAN(onBoutonCommenceAppuye);
};
