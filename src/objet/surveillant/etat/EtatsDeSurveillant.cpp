/*
 * Runs the watcher's loop: two timers work while its back is turned, one moving it and one ending
 * the wait, then four timed states follow each other back to the start. Each timed state gives its
 * duration and builds its successor.
 */
#include "objet/surveillant/etat/EtatsDeSurveillant.hpp"

#include "configuration/Configuration.hpp"
#include "horloge/FournisseurDeChronometre.hpp"
#include "objet/surveillant/Surveillant.hpp"
#include "outils/GestionnaireDAleas.hpp"

namespace {
// Has no data of its own, so sharing one constant instance among these states is enough.
const EtatsDeSurveillant etats;
}

double EtatSurveillantDeDos::fps() const { return Configuration::instance().fpsPendantDeplacementSurveillant; }

void EtatSurveillantDeDos::activeToi(Objet& objet) {
    EtatDObjet::activeToi(objet);
    const FournisseurDeChronometre& chronometres = FournisseurDeChronometre::instance();
    auto* surveillant = dynamic_cast<Surveillant*>(&objet);
    // Repeats the jump at the chronometer's pace; for an object that is not a Surveillant the
    // pointer is null and nothing moves.
    demarre(chronometres.deplacementDeSurveillant([surveillant] {
        if (surveillant) surveillant->definisPosition(surveillant->nouvellePosition());
    }));
    const Intervalle& delais = Configuration::instance().delaisSurveillances;
    // Drawn once per entry, so each period with the back turned gets its own length between the
    // two limits.
    const double attente = GestionnaireDAleas::instance().nombreAleatoire(delais.min, delais.max);
    demarre(chronometres.surveillance(attente, [this] {
        if (Objet* o = this->objet()) o->definisEtat(etats.pretASurveiller());
    }));
}

double EtatPretASurveiller::duree() const { return Configuration::instance().dureeMimiquePretASurveiller; }
std::unique_ptr<EtatDObjet> EtatPretASurveiller::etatSuivant() const { return etats.transitionPourSurveiller(); }

double EtatTransitionPourSurveiller::duree() const { return Configuration::instance().dureeTransitionSurveillant; }
std::unique_ptr<EtatDObjet> EtatTransitionPourSurveiller::etatSuivant() const { return etats.enTrainDeSurveiller(); }

std::unique_ptr<EtatDObjet> EtatSurveillantEnTrainDeSurveiller::etatSuivant() const {
    return etats.transitionPourDeDos();
}

double EtatTransitionPourDeDos::duree() const { return Configuration::instance().dureeTransitionSurveillant; }
// Closes the loop, and entering that state draws a new wait.
std::unique_ptr<EtatDObjet> EtatTransitionPourDeDos::etatSuivant() const { return etats.deDos(); }
