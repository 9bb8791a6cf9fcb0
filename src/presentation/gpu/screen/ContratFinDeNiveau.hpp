#pragma once

#include "presentation/gpu/screen/ContratDEcran.hpp"

// What the end-of-level screen (ScreenFinDeNiveau) and its view say to each other, beyond every screen's.
struct ContratFinDeNiveau : ContratDEcran {
    EVENEMENT_DECRAN(onBoutonNiveauSuivantAppuye);
    EVENEMENT_DECRAN(onBoutonRejouerAppuye);
    EVENEMENT_DECRAN(onBoutonChoixDuNiveauAppuye);
};
