/*
 * Describes the end-of-level screen. Its three ways onward, next level, replay and level choice,
 * each have their own relay, so a press reaches just the listeners of that choice.
 */
#include "presentation/gpu/VueFinDeNiveauGpu.hpp"

#include "presentation/gpu/screen/ContratFinDeNiveau.hpp"
#include "presentation/gpu/screen/ScreenFinDeNiveau.hpp"

engine::ui::ScreenItem VueFinDeNiveauGpu::creeElementDeNavigateur() {
    engine::ui::ScreenItem element;
    element.make = [] { return std::make_unique<ScreenFinDeNiveau>(); };
    relaie(element, ContratFinDeNiveau::onBoutonNiveauSuivantAppuye, _onBoutonNiveauSuivantAppuye);
    relaie(element, ContratFinDeNiveau::onBoutonRejouerAppuye, _onBoutonRejouerAppuye);
    relaie(element, ContratFinDeNiveau::onBoutonChoixDuNiveauAppuye, _onBoutonChoixDuNiveauAppuye);
    return element;
}
