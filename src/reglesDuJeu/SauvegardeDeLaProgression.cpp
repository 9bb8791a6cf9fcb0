#include "reglesDuJeu/SauvegardeDeLaProgression.hpp"

#include "evenement/BusDEvenement.hpp"
#include "jeu/sauvegarde/GestionnaireDeSauvegarde.hpp"
#include "reglesDuJeu/Progression.hpp"

SauvegardeDeLaProgression::SauvegardeDeLaProgression(BusDEvenement& bus) {
    bus.ajouteEcouteur(*this, Evenement::JEU_DESACTIVE);
    bus.ajouteEcouteur(*this, Evenement::JEU_QUITTE);
}

void SauvegardeDeLaProgression::evenementSurvenu(const Evenement&, const Charge&) {
    if (Progression* progression = Progression::siCreee()) (void)progression->sauvegardeToi();
    // The settings' last write too: all of it is on the device before the game may be killed.
    if (GestionnaireDeSauvegarde* magasin = GestionnaireDeSauvegarde::siPresente()) magasin->attendsLesEcritures();
}
