#include "reglesDuJeu/SauvegardeDeLaProgression.hpp"

#include "evenement/BusDEvenement.hpp"
#include "reglesDuJeu/Progression.hpp"

SauvegardeDeLaProgression::SauvegardeDeLaProgression(BusDEvenement& bus) {
    bus.ajouteEcouteur(*this, Evenement::JEU_DESACTIVE);
    bus.ajouteEcouteur(*this, Evenement::JEU_QUITTE);
}

void SauvegardeDeLaProgression::evenementSurvenu(const Evenement&, const Charge&) {
    if (Progression* progression = Progression::siCreee()) (void)progression->sauvegardeToi();
}
