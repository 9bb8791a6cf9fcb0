#pragma once

#include "engine/ui/Theme.hpp"

// The kit's stock look drawn with the menu atlas, with the screens' own choices winning: a text
// format or a skin that a screen set on a control before adding it stays; the theme fills only
// what was left unset. The game's clickable panel gets the look of a button.
class AzureThemePersonnalise : public engine::ui::Theme {
public:
    explicit AzureThemePersonnalise(engine::Stage& racine, bool echelleDeLaDensite = true);

protected:
    void initialize() override;
    void buttonInitializer(engine::ui::Button& bouton) override;
    void labelInitializer(engine::ui::Label& libelle) override;
    void toggleSwitchInitializer(engine::ui::ToggleSwitch& interrupteur) override;

private:
    static engine::ui::ThemeLook apparence();
};
