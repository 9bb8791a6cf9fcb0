#include "presentation/gpu/VueOptionsGpu.hpp"

#include "presentation/gpu/screen/ScreenOptions.hpp"

engine::ui::ScreenItem VueOptionsGpu::creeElementDeNavigateur() {
    engine::ui::ScreenItem element;
    element.make = [] { return std::make_unique<ScreenOptions>(); };
    element.event<bool>("onInterrupteurBruitagesChange", relais(_onInterrupteurBruitagesChange));
    element.event<bool>("onInterrupteurMusiqueChange", relais(_onInterrupteurMusiqueChange));
    element.event<const std::string&>("onComboLanguesChangee", relais(_onComboLanguesChangee));
    notificateur(element, "notificateurConfigurationDefinie", _configurationDefinie);
    return element;
}
