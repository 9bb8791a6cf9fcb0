/*
 * Hides the back button and shows one translated label, measured and centred at the drawing so
 * that it follows the text and screen sizes.
 */
#include "presentation/gpu/screen/ScreenChargement.hpp"

#include "internationalisation/Messages.hpp"

void ScreenChargement::doInitialize() {
    retour()->setVisible(false);
    engine::ui::Label& libelle = adoptChild(FabriqueDeControle::creeLibelle(Messages::pour("libelleChargement.texte")));
    engine::ui::Label* l = &libelle;
    positionneAuDessin(libelle, [this, l] {
        l->validate();
        l->setPosition((largeur() - l->actualWidth()) / 2, (hauteur() - l->actualHeight()) / 2);
    });
}
