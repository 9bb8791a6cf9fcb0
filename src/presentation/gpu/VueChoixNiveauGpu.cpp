#include "presentation/gpu/VueChoixNiveauGpu.hpp"

#include "presentation/gpu/screen/ScreenChoixNiveau.hpp"

engine::ui::ScreenItem VueChoixNiveauGpu::creeElementDeNavigateur() {
    engine::ui::ScreenItem element;
    element.make = [] { return std::make_unique<ScreenChoixNiveau>(); };
    element.event<const nlohmann::json&>("onNiveauChoisi", relais(_onNiveauChoisi));
    element.event<const std::string&, const nlohmann::json&>("onProgressionPartagee", relais(_onProgressionPartagee));
    notificateur(element, "notificateurNiveauxDefinis", _onNiveauxDefinis);
    return element;
}
