/*
 * Describes the info screen with a factory alone; the common links follow in initialise.
 */
#include "presentation/gpu/VueInfoGpu.hpp"

#include "presentation/gpu/screen/ScreenInfo.hpp"

engine::ui::ScreenItem VueInfoGpu::creeElementDeNavigateur() {
    engine::ui::ScreenItem element;
    element.make = [] { return std::make_unique<ScreenInfo>(); };
    return element;
}
