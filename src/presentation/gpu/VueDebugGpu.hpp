/*
 * Names the debug screen for the navigator and supplies its item; signals come from the base
 * class.
 */
#pragma once

#include "presentation/gpu/VueAvecScreen.hpp"
#include "presentation/vue/VueDebug.hpp"

class VueDebugGpu : public VueAvecScreen, public VueDebug {
public:
    static constexpr const char* NOM = "Debug";
    std::string nom() const override { return NOM; }
    engine::ui::ScreenItem creeElementDeNavigateur() override;
};
