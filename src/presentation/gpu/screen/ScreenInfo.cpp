/*
 * Lists the credits as translated headings followed by names written as they are, with a margin of
 * 20 between groups.
 */
#include "presentation/gpu/screen/ScreenInfo.hpp"

#include "internationalisation/Messages.hpp"

void ScreenInfo::doInitialize() {
    // The people's lines are the same in every language.
    ajouteLibelle(Messages::pour("libelle.graphiste.texte"));
    ajouteLibelle("Lena Marchetti");
    ajouteMarge(20, 0);
    ajouteLibelle(Messages::pour("libelle.programmeurs.texte"));
    ajouteLibelle("Tomas Okafor");
    ajouteLibelle("Iris Vandenberg");
    ajouteMarge(20, 0);
    ajouteLibelle(Messages::pour("libelle.concepteur.texte"));
    ajouteLibelle("Marc Aubrac");
    ajouteMarge(20, 0);
    // Thanks in several languages at once, so it does not go through Messages.
    ajouteLibelle("Merci ! Thank you! ¡Gracias!");
}
