/*
 * Asks the question and offers two answers, each with its own signal.
 */
#include "presentation/gpu/screen/ScreenConfirmationQuitter.hpp"

#include "internationalisation/Messages.hpp"

void ScreenConfirmationQuitter::doInitialize() {
    // Called first: it hides the back button and lays the veil beneath the controls.
    BaseScreenParDessusNiveau::doInitialize();
    ajouteLibelle(Messages::pour("libelleConfirmationQuitterLeNiveau.texte"));
    ajouteBoutonTexture(Messages::pour("oui"), &onBoutonQuitterAppuye);
    ajouteBoutonTexture(Messages::pour("non"), &onBoutonNePasQuitterAppuye);
}
