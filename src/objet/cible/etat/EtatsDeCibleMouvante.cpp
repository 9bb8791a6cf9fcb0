/*
 * Runs the moving target's cycle as states that replace one another: wait, transition, move,
 * transition, then wait again, with a turn when nothing lies ahead. Each state, on activation,
 * starts a timer or a movement whose end sets the next state. Position and direction belong to the
 * target and outlive the states, which is how a move resumes after a hit.
 */
#include "objet/cible/etat/EtatsDeCibleMouvante.hpp"

#include <cmath>

#include "affichage/Direction.hpp"
#include "configuration/Configuration.hpp"
#include "deplacement/Deplacement.hpp"
#include "deplacement/FabriqueDeDeplacement.hpp"
#include "engine/Log.hpp"
#include "evenement/BusDEvenement.hpp"
#include "horloge/FournisseurDeChronometre.hpp"
#include "objet/cible/CibleMouvante.hpp"
#include "outils/GestionnaireDAleas.hpp"

namespace {
const EtatsDeCibleMouvante etats;

double transition() { return Configuration::instance().dureeTransitionCibleMouvantePourDeplacement; }
double changement() { return Configuration::instance().dureeChangementDeDirectionPourCibleMouvante; }
double touchee() { return Configuration::instance().dureeCibleMouvanteTouchee; }

// Exact comparison is enough: with nothing ahead, prochainePosition returns the very coordinates
// it read from the target.
bool memePosition(engine::Point a, engine::Point b) { return a.x == b.x && a.y == b.y; }
}  // namespace

double EtatSurPlace::fps() const { return Configuration::instance().fpsCibleMouvanteSurPlace; }

void EtatSurPlace::activeToi(Objet& objet) {
    EtatDObjet::activeToi(objet);
    const auto* cible = dynamic_cast<const CibleMouvante*>(&objet);
    if (!cible) return;
    const FournisseurDeChronometre& fournisseur = FournisseurDeChronometre::instance();
    // Nothing ahead: after a wait of its own the target turns, then comes back to this state and
    // searches the other way. With no positions at all this repeats without end.
    if (memePosition(cible->prochainePosition(), cible->position())) {
        demarre(fournisseur.dureeAvantChangementDeDirectionPourCibleMouvante([this] {
            // The object is asked for when the timer fires, not captured, and may be null by then.
            // Nothing follows definisEtat in the callback, because the new state takes this one's
            // place.
            if (Objet* o = this->objet()) o->definisEtat(etats.changementDeDirection());
        }));
        return;
    }
    const Intervalle& frequence = Configuration::instance().frequenceDeplacementCibleMouvante;
    // Drawn anew at each wait, so the target's departures are not regular.
    const double attente = GestionnaireDAleas::instance().nombreAleatoire(frequence.min, frequence.max);
    demarre(fournisseur.deplacementDeCibleMouvante(attente, [this] {
        if (Objet* o = this->objet()) o->definisEtat(etats.transitionPourDeplacement());
    }));
}

void EtatDeplacement::activeToi(Objet& objet) {
    EtatDObjet::activeToi(objet);
    const auto* cible = dynamic_cast<const CibleMouvante*>(&objet);
    const FabriqueDeDeplacement* fabrique = FabriqueDeDeplacement::instance();
    if (!cible || !fabrique) return;
    const engine::Point depart = cible->position();
    // Chosen from where the target stands now, so after a hit between two positions it heads for
    // the nearest one still ahead.
    const engine::Point arrivee = cible->prochainePosition();
    const double distance = std::hypot(arrivee.x - depart.x, arrivee.y - depart.y);
    const double vitesse = Configuration::instance().vitesseDeplacementCibleMouvante;
    // The negated test also catches a speed that is not a number, which a test for <= 0 would let
    // through.
    if (!(vitesse > 0)) engine::log::warningLine("CibleMouvante") << "vitesse invalide (" << vitesse << ")";
    std::unique_ptr<Deplacement> deplacement = fabrique->creeDeplacement(objet, [this] {
        if (Objet* o = this->objet()) o->definisEtat(etats.transitionPourSurPlace());
    });
    // Destination and duration are set before the movement is handed over to the state below.
    deplacement->positionAAtteindre(arrivee);
    // From (100, 50) to (400, 450) the distance is hypot(300, 400) = 500; at a speed of 200 the
    // move lasts 2.5. An invalid speed gives a duration of 0 instead of a division by zero.
    deplacement->duree(vitesse > 0 ? distance / vitesse : 0);
    faisLeDeplacement(std::move(deplacement));
}

EtatTransitionPourDeplacement::EtatTransitionPourDeplacement()
    : EtatCibleMouvanteTemporaire("transition pour deplacement", transition, [] { return etats.deplacement(); }) {}
EtatTransitionPourSurPlace::EtatTransitionPourSurPlace()
    : EtatCibleMouvanteTemporaire("transition pour sur place", transition, [] { return etats.surPlace(); }) {}
EtatChangementDeDirection::EtatChangementDeDirection()
    : EtatCibleMouvanteTemporaire("changement de direction", changement, [] { return etats.surPlace(); }) {}

// The direction has to flip before the waiting state is activated, because that state searches
// ahead at once; still facing the old way, it would find nothing and ask for another turn.
void EtatChangementDeDirection::auChangementDEtat() {
    EtatCibleMouvanteTemporaire::auChangementDEtat();
    if (Objet* o = objet())
        o->definisDirection(o->direction().egalA(Direction::droite()) ? Direction::gauche() : Direction::droite());
}

// The successor is the move itself: a hit target skips both the wait and the transition that
// normally precede a move.
EtatCibleMouvanteTouchee::EtatCibleMouvanteTouchee(std::string_view nom, const Evenement& evenement)
    : EtatCibleMouvanteTemporaire(nom, touchee, [] { return etats.deplacement(); }), evenement_(evenement) {}

void EtatCibleMouvanteTouchee::activeToi(Objet& objet) {
    // The base activation comes first, so listeners hear of the hit once the state is in place.
    EtatCibleMouvanteTemporaire::activeToi(objet);
    if (auto* cible = dynamic_cast<Cible*>(&objet))
        if (BusDEvenement* bus = BusDEvenement::instance())
            bus->evenementSurvenu(evenement_, Charge::objet<Cible>(*cible));
}

EtatCibleMouvanteBonusTouche::EtatCibleMouvanteBonusTouche()
    : EtatCibleMouvanteTouchee("cible mouvante bonus touche", Evenement::CIBLE_BONUS_TOUCHE) {}
EtatCibleMouvanteMalusTouche::EtatCibleMouvanteMalusTouche()
    : EtatCibleMouvanteTouchee("cible mouvante malus touche", Evenement::CIBLE_MALUS_TOUCHE) {}
