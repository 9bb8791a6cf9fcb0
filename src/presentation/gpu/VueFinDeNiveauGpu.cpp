#include "presentation/gpu/VueFinDeNiveauGpu.hpp"

#include "presentation/gpu/screen/ScreenFinDeNiveau.hpp"

engine::ui::ScreenItem VueFinDeNiveauGpu::creeElementDeNavigateur() {
    engine::ui::ScreenItem element;
    element.make = [] { return std::make_unique<ScreenFinDeNiveau>(); };
    element.event<>("onBoutonNiveauSuivantAppuye", relais(_onBoutonNiveauSuivantAppuye));
    element.event<>("onBoutonRejouerAppuye", relais(_onBoutonRejouerAppuye));
    element.event<>("onBoutonChoixDuNiveauAppuye", relais(_onBoutonChoixDuNiveauAppuye));
    return element;
}
