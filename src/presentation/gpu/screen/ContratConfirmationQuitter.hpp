#pragma once

#include "presentation/gpu/screen/ContratDEcran.hpp"

// What the confirmation of quitting a level (ScreenConfirmationQuitter) and its view say to each other, beyond every
// screen's.
struct ContratConfirmationQuitter : ContratDEcran {
    EVENEMENT_DECRAN(onBoutonQuitterAppuye);
    EVENEMENT_DECRAN(onBoutonNePasQuitterAppuye);
};
