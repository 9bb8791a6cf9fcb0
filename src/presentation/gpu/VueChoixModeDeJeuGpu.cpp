#include "presentation/gpu/VueChoixModeDeJeuGpu.hpp"

#include "presentation/gpu/screen/ScreenChoixModeDeJeu.hpp"

engine::ui::ScreenItem VueChoixModeDeJeuGpu::creeElementDeNavigateur() {
    engine::ui::ScreenItem element;
    element.make = [] { return std::make_unique<ScreenChoixModeDeJeu>(); };
    element.event<const std::string&>("onModeDeJeuChoisi", relais(_onModeDeJeuChoisi));
    return element;
}
