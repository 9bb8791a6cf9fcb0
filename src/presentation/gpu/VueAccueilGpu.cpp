#include "presentation/gpu/VueAccueilGpu.hpp"

#include "presentation/gpu/screen/ScreenAccueil.hpp"

engine::ui::ScreenItem VueAccueilGpu::creeElementDeNavigateur() {
    engine::ui::ScreenItem element;
    element.make = [] { return std::make_unique<ScreenAccueil>(); };
    element.event<>("onJeu", relais(_onJeu));
    element.event<>("onOptions", relais(_onOptions));
    element.event<>("onDebug", relais(_onDebug));
    element.event<>("onQuitter", relais(_onQuitter));
    element.event<>("onInfo", relais(_onInfo));
    element.event<>("onAcheter", relais(_onAcheter));
    notificateur(element, "notificateurBoutonQuitterAfficheDefini", _boutonQuitterAfficheDefini);
    notificateur(element, "notificateurBoutonAcheterAfficheDefini", _boutonAcheterAfficheDefini);
    return element;
}
