/*
 * Gives the in-level screen and its view one set of typed names, which ScreenNiveau's constructor
 * passes to expose() together with the matching members.
 */
#pragma once

#include <string>

#include "presentation/gpu/screen/ContratDEcran.hpp"

// Declared without a definition, since the contract only uses them behind a reference or a
// pointer.
class BoutonTexture;
class ModificationDePointsDeVie;
class ModificationDeScore;

// What the in-level display (ScreenNiveau) and its view say to each other, beyond every screen's.
struct ContratNiveau : ContratDEcran {
    NOTIFICATEUR_DECRAN(notificateurStyleDefini, const nlohmann::json&);
    NOTIFICATEUR_DECRAN(notificateurScore, const ModificationDeScore&);
    NOTIFICATEUR_DECRAN(notificateurPointsDeVie, const ModificationDePointsDeVie&);
    NOTIFICATEUR_DECRAN(notificateurTempsRestant, double);
    NOTIFICATEUR_DECRAN(notificateurAnnonceAAfficher, const std::string&);
    // The notifiers without an argument ask for an element to appear; values travel through those
    // above.
    NOTIFICATEUR_DECRAN(notificateurAfficheScore);
    NOTIFICATEUR_DECRAN(notificateurAffichePointsDeVie);
    NOTIFICATEUR_DECRAN(notificateurAfficheTempsRestant);
    NOTIFICATEUR_DECRAN(notificateurAfficheBoutonPause);
    EVENEMENT_DECRAN(onBoutonSortirCacherLancePierrePret, BoutonTexture*);
    EVENEMENT_DECRAN(onBoutonSortirCacherLancePierreAppuye);
    EVENEMENT_DECRAN(onBoutonPauseAppuye);
};
