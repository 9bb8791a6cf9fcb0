/*
 * Builds ready-formatted controls and hands them to the caller as unique pointers. Text formats
 * all come from formatStandard, which picks the font by size and by how dark the colour is.
 * Controls that report a change forward it to a signal the caller owns, if one is given. The menu
 * atlas is fetched here too, and its absence becomes a null pointer and a log line instead of an
 * exception.
 */
#include "presentation/gpu/controle/FabriqueDeControle.hpp"

#include "affichage/gpu/assets/Images.hpp"
#include "affichage/gpu/assets/Polices.hpp"
#include "engine/Log.hpp"
#include "internationalisation/Messages.hpp"
#include "outils/Chaine.hpp"
#include "ressource/RessourceAbsente.hpp"

engine::TextFormat FabriqueDeControle::formatStandard(int taille, unsigned couleur) {
    const int t = Polices::tailleOuDefaut(taille);
    // The font's dark outline reads as a smudge around dark text: such text goes without it.
    const unsigned r = (couleur >> 16) & 0xFF, v = (couleur >> 8) & 0xFF, b = couleur & 0xFF;
    // The weights add up to 1000, so the brightness is compared in thousandths without fractions.
    // Pure red gives 299 * 255 = 76245, below 128000, and counts as dark; pure green gives 149685
    // and does not.
    const bool sombre = 299 * r + 587 * v + 114 * b < 128 * 1000;
    return {sombre ? Polices::sansContourPourTaille(t) : Polices::pourTaille(t), static_cast<double>(t), couleur};
}

std::unique_ptr<engine::ui::Label> FabriqueDeControle::creeLibelle(const std::string& texte, int taille,
                                                                   unsigned couleur) {
    auto libelle = std::make_unique<engine::ui::Label>(texte);
    libelle->setTextFormat(formatStandard(taille, couleur));
    libelle->setTouchable(false);
    return libelle;
}

std::unique_ptr<engine::ui::ToggleSwitch> FabriqueDeControle::creeInterrupteur(engine::Signal<bool>* signal) {
    auto interrupteur = std::make_unique<engine::ui::ToggleSwitch>();
    interrupteur->setDefaultLabelFormat(formatStandard());
    interrupteur->setOnText(Chaine::enMinuscule(Messages::pour("oui")));
    interrupteur->setOffText(Chaine::enMinuscule(Messages::pour("non")));
    if (signal) {
        // A plain pointer, because the unique pointer is moved out to the caller while the control
        // itself stays at the same address.
        engine::ui::ToggleSwitch* s = interrupteur.get();
        // The control dies with the screen that owns the signal.
        (void)interrupteur->onChange.connect([signal, s] { signal->emit(s->isSelected()); });
    }
    return interrupteur;
}

std::unique_ptr<engine::ui::PickerList> FabriqueDeControle::creeCombo(engine::Signal<const std::string&>* signal) {
    auto combo = std::make_unique<engine::ui::PickerList>();
    combo->setButtonLabelFormat(formatStandard());
    combo->setItemLabelFormat(formatStandard());
    if (signal) {
        engine::ui::PickerList* c = combo.get();
        // The control dies with the screen that owns the signal.
        (void)combo->onChange.connect([signal, c] {
            // The selection can be empty, and then there is no value to send.
            if (const engine::ui::ListItem* choisi = c->selectedItem()) signal->emit(choisi->value);
        });
    }
    return combo;
}

std::shared_ptr<const engine::TextureAtlas> FabriqueDeControle::atlasMenu() {
    // Asked for by every control of every screen: what is missing is told once.
    if (!Images::instance()) {
        if (engine::log::firstReport("no image cache"))
            engine::log::error("FabriqueDeControle", "no image cache for the menu atlas");
        return nullptr;
    }
    // An exception here would stop the making of a whole screen; with null, BoutonTextureGpu falls
    // back to an empty texture.
    try {
        return Images::instance()->atlasDeNom("menu");
    } catch (const RessourceAbsente& erreur) {
        if (engine::log::firstReport(erreur.what())) engine::log::error("FabriqueDeControle", erreur.what());
        return nullptr;
    }
}
