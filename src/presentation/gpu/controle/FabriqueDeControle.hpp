#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/Signal.hpp"
#include "engine/display/TextField.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/PickerList.hpp"
#include "engine/ui/ToggleSwitch.hpp"
#include "presentation/gpu/controle/BoutonTextureGpu.hpp"

// Makes the screens' labels, switches, pickers and buttons in the game's bitmap font, configured
// completely before they are added, so that the theme keeps their formats. A size of 0 is the
// normal size of the screen ratio. The signals given belong to the screen that owns the control.
class FabriqueDeControle {
public:
    // The game's font at the size (0: the normal size), in the colour.
    static engine::TextFormat formatStandard(int taille = 0, unsigned couleur = 0xFFFFFF);

    // Untouchable.
    static std::unique_ptr<engine::ui::Label> creeLibelle(const std::string& texte, int taille = 0,
                                                          unsigned couleur = 0xFFFFFF);
    // On and off texts: "oui" and "non" in lower case. Sends the new state at each change.
    static std::unique_ptr<engine::ui::ToggleSwitch> creeInterrupteur(engine::Signal<bool>* signal = nullptr);
    // Sends the selected item's value at each change of selection, nothing when none is selected.
    static std::unique_ptr<engine::ui::PickerList> creeCombo(engine::Signal<const std::string&>* signal = nullptr);

    template <class... Arguments>
    static std::unique_ptr<engine::ui::Button> creeBouton(const std::string& texte,
                                                          engine::Signal<Arguments...>* signal = nullptr,
                                                          std::type_identity_t<Arguments>... arguments) {
        auto bouton = std::make_unique<engine::ui::Button>(texte);
        bouton->setDefaultLabelFormat(formatStandard());
        relie(*bouton, signal, arguments...);
        return bouton;
    }
    static std::unique_ptr<engine::ui::Button> creeBouton(const std::string& texte) {
        return creeBouton(texte, static_cast<engine::Signal<>*>(nullptr));
    }

    // On the atlas "menu".
    template <class... Arguments>
    static std::unique_ptr<BoutonTextureGpu> creeBoutonTexture(const std::string& texture,
                                                               engine::Signal<Arguments...>* signal = nullptr,
                                                               std::type_identity_t<Arguments>... arguments) {
        auto bouton = std::make_unique<BoutonTextureGpu>(atlasMenu(), texture);
        relie(*bouton, signal, arguments...);
        return bouton;
    }

private:
    static std::shared_ptr<const engine::TextureAtlas> atlasMenu();

    template <class... Arguments>
    static void relie(engine::ui::Button& bouton, engine::Signal<Arguments...>* signal,
                      std::type_identity_t<Arguments>... arguments) {
        if (!signal) return;
        // The button dies with the screen that owns the signal.
        (void)bouton.onRelease.connect([signal, arguments...] { signal->emit(arguments...); });
    }
};
