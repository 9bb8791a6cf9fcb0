/*
 * Makes malus hits cost more than at a standard level. The hits are still judged by the inherited
 * code; only the mode's reaction to a malus is replaced, at start-up.
 */
#include "reglesDuJeu/typeDeNiveau/NiveauSansSurveillant.hpp"

#include "configuration/Configuration.hpp"
#include "objet/cible/Cible.hpp"
#include "reglesDuJeu/modeDeJeu/Mode.hpp"

void NiveauSansSurveillant::faisLInitialisation() {
    NiveauStandard::faisLInitialisation();
    initialisationSansSurveillant(mode());
}

// The form is chosen once, here; the amounts are read from the configuration at each hit. The
// stored function refers to the mode, which must still exist when it runs.
void NiveauSansSurveillant::initialisationSansSurveillant(Mode& mode) {
    if (mode.pointsDeVieLimite()) {
        mode.fonctionCibleMalusTouchee([&mode](Cible& cible) {
            const Configuration& configuration = Configuration::instance();
            mode.ajouteAuScore(-configuration.nombrePointsMalus, &cible.hitBox());
            mode.ajouteAuxVies(-configuration.nombrePointsDeVieMalus);
        });
    } else {
        mode.fonctionCibleMalusTouchee([&mode](Cible& cible) { mode.perteLourde(&cible.hitBox()); });
    }
}
