/*
 * Reports the slingshot being out for as long as the watch lasts, by a check on entry and another
 * at each change the bus announces.
 */
#include "objet/surveillant/etat/EtatEnTrainDeSurveiller.hpp"

#include "configuration/Configuration.hpp"
#include "evenement/BusDEvenement.hpp"
#include "objet/surveillant/LancePierreEnVue.hpp"
#include "outils/Exceptions.hpp"

double EtatEnTrainDeSurveiller::duree() const { return Configuration::instance().dureeSurveillance; }

void EtatEnTrainDeSurveiller::activeToi(Objet& objet) {
    EtatDObjetTemporaire::activeToi(objet);
    // Listening alone would miss a slingshot already out, hence the direct check that follows.
    if (BusDEvenement* bus = BusDEvenement::instance())
        bus->ajouteEcouteur(*this, Evenement::LANCE_PIERRE_ETAT_MODIFIE);
    verifieLeLancePierre();
}

void EtatEnTrainDeSurveiller::desactiveToi() {
    // The bus was given this very state as listener, so it is taken off on leaving.
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->supprimeEcouteur(*this);
}

void EtatEnTrainDeSurveiller::evenementSurvenu(const Evenement& evenement, const Charge&) {
    // Events are told apart by address, not by content.
    if (&evenement == &Evenement::LANCE_PIERRE_ETAT_MODIFIE) verifieLeLancePierre();
}

std::unique_ptr<EtatDObjet> EtatEnTrainDeSurveiller::etatSuivant() const { throw Exceptions::aImplementer(); }

void EtatEnTrainDeSurveiller::verifieLeLancePierre() {
    if (!lancePierreSorti()) return;
    if (BusDEvenement* bus = BusDEvenement::instance())
        bus->evenementSurvenu(Evenement::SURVEILLANT_VOIT_LE_LANCE_PIERRE);
}
