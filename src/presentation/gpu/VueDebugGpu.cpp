/*
 * Describes the debug screen with a factory alone, adding no relays of its own.
 */
#include "presentation/gpu/VueDebugGpu.hpp"

#include "presentation/gpu/screen/ScreenDebug.hpp"

engine::ui::ScreenItem VueDebugGpu::creeElementDeNavigateur() {
    engine::ui::ScreenItem element;
    element.make = [] { return std::make_unique<ScreenDebug>(); };
    return element;
}
