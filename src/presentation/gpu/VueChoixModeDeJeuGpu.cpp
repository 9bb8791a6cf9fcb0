/*
 * Describes the game mode screen; its single event of its own, the chosen mode, is passed on to
 * the view's signal.
 */
#include "presentation/gpu/VueChoixModeDeJeuGpu.hpp"

#include "presentation/gpu/screen/ContratChoixModeDeJeu.hpp"
#include "presentation/gpu/screen/ScreenChoixModeDeJeu.hpp"

engine::ui::ScreenItem VueChoixModeDeJeuGpu::creeElementDeNavigateur() {
    engine::ui::ScreenItem element;
    element.make = [] { return std::make_unique<ScreenChoixModeDeJeu>(); };
    relaie(element, ContratChoixModeDeJeu::onModeDeJeuChoisi, _onModeDeJeuChoisi);
    return element;
}
