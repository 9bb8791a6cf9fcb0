/*
 * Links the level choice screen in both directions: the chosen level and the shared progress come
 * out through relays, while the chapters to display go in through a signal.
 */
#include "presentation/gpu/VueChoixNiveauGpu.hpp"

#include "presentation/gpu/screen/ContratChoixNiveau.hpp"
#include "presentation/gpu/screen/ScreenChoixNiveau.hpp"

engine::ui::ScreenItem VueChoixNiveauGpu::creeElementDeNavigateur() {
    engine::ui::ScreenItem element;
    element.make = [] { return std::make_unique<ScreenChoixNiveau>(); };
    relaie(element, ContratChoixNiveau::onNiveauChoisi, _onNiveauChoisi);
    relaie(element, ContratChoixNiveau::onProgressionPartagee, _onProgressionPartagee);
    notificateur(element, ContratChoixNiveau::notificateurNiveauxDefinis, _onNiveauxDefinis);
    return element;
}
