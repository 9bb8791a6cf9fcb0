/*
 * Joins the options view's interface to its GPU screen through signals that the view owns.
 * Listeners connect to the view and not to a screen, which the factory in the navigator entry
 * makes separately.
 */
#pragma once

#include "presentation/gpu/VueAvecScreen.hpp"
#include "presentation/vue/VueOptions.hpp"

class VueOptionsGpu : public VueAvecScreen, public VueOptions {
public:
    static constexpr const char* NOM = "Options";
    std::string nom() const override { return NOM; }
    engine::ui::ScreenItem creeElementDeNavigateur() override;

    engine::Signal<bool>& onInterrupteurBruitagesChange() override { return _onInterrupteurBruitagesChange; }
    engine::Signal<bool>& onInterrupteurMusiqueChange() override { return _onInterrupteurMusiqueChange; }
    engine::Signal<const std::string&>& onComboLanguesChangee() override { return _onComboLanguesChangee; }
    // The view itself keeps no copy: the value only passes by reference through the signal.
    void configuration(const nlohmann::json& configuration) override { _configurationDefinie.emit(configuration); }

private:
    engine::Signal<bool> _onInterrupteurBruitagesChange, _onInterrupteurMusiqueChange;
    engine::Signal<const std::string&> _onComboLanguesChangee;
    engine::Signal<const nlohmann::json&> _configurationDefinie;
};
