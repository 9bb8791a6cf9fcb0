/*
 * Adds three translated buttons that all emit the same signal, each with a fixed text that does
 * not change with the language.
 */
#include "presentation/gpu/screen/ScreenChoixDifficulte.hpp"

#include "internationalisation/Messages.hpp"

void ScreenChoixDifficulte::doInitialize() {
    ajouteBoutonTexture(Messages::pour("boutonFacile.texte"), &onDifficulteChoisie, std::string("facile"));
    ajouteBoutonTexture(Messages::pour("boutonNormal.texte"), &onDifficulteChoisie, std::string("normal"));
    ajouteBoutonTexture(Messages::pour("boutonDifficile.texte"), &onDifficulteChoisie, std::string("difficile"));
}
