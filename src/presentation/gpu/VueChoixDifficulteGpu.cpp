#include "presentation/gpu/VueChoixDifficulteGpu.hpp"

#include "presentation/gpu/screen/ScreenChoixDifficulte.hpp"

engine::ui::ScreenItem VueChoixDifficulteGpu::creeElementDeNavigateur() {
    engine::ui::ScreenItem element;
    element.make = [] { return std::make_unique<ScreenChoixDifficulte>(); };
    element.event<const std::string&>("onDifficulteChoisie", relais(_onDifficulteChoisie));
    return element;
}
