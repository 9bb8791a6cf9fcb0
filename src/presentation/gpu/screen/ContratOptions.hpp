#pragma once

#include <string>

#include "presentation/gpu/screen/ContratDEcran.hpp"

// What the options (ScreenOptions) and its view say to each other, beyond every screen's.
struct ContratOptions : ContratDEcran {
    NOTIFICATEUR_DECRAN(notificateurConfigurationDefinie, const nlohmann::json&);
    EVENEMENT_DECRAN(onInterrupteurBruitagesChange, bool);
    EVENEMENT_DECRAN(onInterrupteurMusiqueChange, bool);
    EVENEMENT_DECRAN(onComboLanguesChangee, const std::string&);
};
