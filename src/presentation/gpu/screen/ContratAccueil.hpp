#pragma once

#include "presentation/gpu/screen/ContratDEcran.hpp"

// What the home screen (ScreenAccueil) and its view say to each other, beyond every screen's.
struct ContratAccueil : ContratDEcran {
    NOTIFICATEUR_DECRAN(notificateurBoutonQuitterAfficheDefini, bool);
    NOTIFICATEUR_DECRAN(notificateurBoutonAcheterAfficheDefini, bool);
    EVENEMENT_DECRAN(onJeu);
    EVENEMENT_DECRAN(onOptions);
    EVENEMENT_DECRAN(onQuitter);
    EVENEMENT_DECRAN(onDebug);
    EVENEMENT_DECRAN(onInfo);
    EVENEMENT_DECRAN(onAcheter);
};
