#pragma once

#include <string>

#include "presentation/gpu/screen/ContratDEcran.hpp"

// What the level list (ScreenChoixNiveau) and its view say to each other, beyond every screen's.
struct ContratChoixNiveau : ContratDEcran {
    NOTIFICATEUR_DECRAN(notificateurNiveauxDefinis, const nlohmann::json&);
    EVENEMENT_DECRAN(onNiveauChoisi, const nlohmann::json&);
    EVENEMENT_DECRAN(onProgressionPartagee, const std::string&, const nlohmann::json&);
};
