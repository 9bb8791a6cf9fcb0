#pragma once

#include "presentation/gpu/screen/ContratDEcran.hpp"

// What the pause screen (ScreenNiveauEnPause) and its view say to each other, beyond every screen's.
struct ContratNiveauEnPause : ContratDEcran {
    EVENEMENT_DECRAN(onBoutonReprendreAppuye);
    EVENEMENT_DECRAN(onBoutonQuitterAppuye);
};
