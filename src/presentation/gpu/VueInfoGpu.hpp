/*
 * Names the info screen for the navigator and supplies its item, with no signals beyond the
 * inherited ones.
 */
#pragma once

#include "presentation/gpu/VueAvecScreen.hpp"
#include "presentation/vue/VueInfo.hpp"

class VueInfoGpu : public VueAvecScreen, public VueInfo {
public:
    static constexpr const char* NOM = "Info";
    std::string nom() const override { return NOM; }
    engine::ui::ScreenItem creeElementDeNavigateur() override;
};
