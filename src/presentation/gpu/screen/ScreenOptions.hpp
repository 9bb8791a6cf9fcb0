#pragma once

#include "engine/ui/PickerList.hpp"
#include "engine/ui/ToggleSwitch.hpp"
#include "presentation/gpu/screen/BaseScreen.hpp"

// Sound effects and music switches, and the language picker. Filling the controls with the
// stored settings is no change of the player's: it sends nothing, so that opening and closing
// the screen never rewrites the settings.
class ScreenOptions : public BaseScreen {
public:
    ScreenOptions();

    engine::Signal<const nlohmann::json&>* notificateurConfigurationDefinie = nullptr;

    engine::Signal<bool> onInterrupteurBruitagesChange;
    engine::Signal<bool> onInterrupteurMusiqueChange;
    engine::Signal<const std::string&> onComboLanguesChangee;

    engine::ui::ToggleSwitch* interrupteurBruitages() const { return _interrupteurBruitages; }
    engine::ui::ToggleSwitch* interrupteurMusique() const { return _interrupteurMusique; }
    engine::ui::PickerList* comboLangues() const { return _comboLangues; }

protected:
    void doInitialize() override;

private:
    void configurationDefinie(const nlohmann::json& configuration);

    engine::ui::ToggleSwitch* _interrupteurBruitages = nullptr;
    engine::ui::ToggleSwitch* _interrupteurMusique = nullptr;
    engine::ui::PickerList* _comboLangues = nullptr;
    // What the controls announce; passed on only outside the filling.
    engine::Signal<bool> _bruitages;
    engine::Signal<bool> _musique;
    engine::Signal<const std::string&> _langue;
    bool _remplissage = false;
};
