/*
 * Adds two translated buttons that share one signal and differ by the fixed mode text they emit.
 */
#include "presentation/gpu/screen/ScreenChoixModeDeJeu.hpp"

#include "internationalisation/Messages.hpp"

void ScreenChoixModeDeJeu::doInitialize() {
    ajouteBoutonTexture(Messages::pour("boutonSurvie.texte"), &onModeDeJeuChoisi, std::string("survie"));
    ajouteBoutonTexture(Messages::pour("boutonTimeAttack.texte"), &onModeDeJeuChoisi, std::string("timeAttack"));
}
