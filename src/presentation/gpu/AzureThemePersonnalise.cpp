/*
 * Builds one look from the standard font and the menu atlas and hands it to the stock theme. The
 * initializer overrides then work in one order: read what the control already has, let the stock
 * theme dress it, put the control's own choice back. A missing font or atlas is logged and leaves
 * the matching fields of the look at their defaults.
 */
#include "presentation/gpu/AzureThemePersonnalise.hpp"

#include "affichage/gpu/assets/Images.hpp"
#include "engine/Log.hpp"
#include "engine/display/TextureAtlas.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ToggleSwitch.hpp"
#include "presentation/gpu/controle/FabriqueDeControle.hpp"
#include "presentation/gpu/controle/PanelCliquable.hpp"
#include "ressource/RessourceAbsente.hpp"

AzureThemePersonnalise::AzureThemePersonnalise(engine::Stage& racine, bool echelleDeLaDensite)
    : engine::ui::Theme(racine, echelleDeLaDensite, apparence()) {}

// Static because it runs while the base constructor's argument is evaluated, before the theme has
// any state to use.
engine::ui::ThemeLook AzureThemePersonnalise::apparence() {
    engine::ui::ThemeLook look;
    try {
        look.font = FabriqueDeControle::formatStandard();
    } catch (const std::exception& erreur) {
        // Without the font the controls still work; their texts just do not show.
        engine::log::error("AzureThemePersonnalise", erreur.what());
    }
    look.textColor = 0xFFFFFF;
    look.scrollBarColor = 0xF7E7C6;
    Images* images = Images::instance();
    // Without the image store, the look leaves with its font and colours only.
    if (!images) return look;
    try {
        // An absent atlas ends the block here, so the slices below keep their defaults along with
        // the textures.
        auto menu = images->atlasDeNom("menu");
        look.buttonUp = menu->texture("bouton");
        look.buttonDown = menu->texture("boutonAppuye");
        look.switchTrackOn = menu->texture("interrupteurFondOui");
        look.switchTrackOff = menu->texture("interrupteurFondNon");
        look.switchThumb = menu->texture("interrupteurPoignee");
        look.pickerIcon = menu->texture("flecheListe");
        look.pickerButtonUp = menu->texture("boutonListe");
        look.pickerButtonDown = menu->texture("boutonListeAppuye");
        look.popUpBackground = menu->texture("fondListe");
        look.listItem = menu->texture("elementListe");
        look.listItemSelected = menu->texture("elementListeChoisi");
        // The rounded corners and outlines of those pictures, which stay as drawn.
        look.popUpSlice = 30;
        look.listItemSlice = 24;
    } catch (const RessourceAbsente& erreur) {
        // The controls meet the same missing atlas: one line for all of them.
        if (engine::log::firstReport(erreur.what())) engine::log::error("AzureThemePersonnalise", erreur.what());
    }
    return look;
}

void AzureThemePersonnalise::initialize() {
    engine::ui::Theme::initialize();
    // Goes through the override below, so a panel's own format and skins are kept just as a
    // button's are.
    setInitializerForClass<PanelCliquable>([this](PanelCliquable& p) { buttonInitializer(p); });
}

void AzureThemePersonnalise::buttonInitializer(engine::ui::Button& bouton) {
    // Read before the base call, which may replace them.
    const auto format = bouton.defaultLabelFormat();
    const bool skinNormal = bouton.defaultSkin() != nullptr;
    const bool skinAppuye = bouton.downSkin() != nullptr;
    engine::ui::Theme::buttonInitializer(bouton);
    if (format) {
        bouton.setDefaultLabelFormat(format);
        // The selected state gets the same format, so the text does not change style when the
        // button is selected.
        bouton.setDefaultSelectedLabelFormat(format);
    }
    // The button's own skins show instead of the theme's.
    if (skinNormal || skinAppuye) bouton.setStateToSkinFunction(nullptr);
}

void AzureThemePersonnalise::labelInitializer(engine::ui::Label& libelle) {
    const auto format = libelle.textFormat();
    engine::ui::Theme::labelInitializer(libelle);
    if (format) libelle.setTextFormat(format);
}

void AzureThemePersonnalise::toggleSwitchInitializer(engine::ui::ToggleSwitch& interrupteur) {
    // The default format speaks for both sides of the switch: it is put back on the on and off
    // labels alike.
    const auto format = interrupteur.defaultLabelFormat();
    engine::ui::Theme::toggleSwitchInitializer(interrupteur);
    if (format) {
        interrupteur.setOnLabelFormat(format);
        interrupteur.setOffLabelFormat(format);
    }
}
