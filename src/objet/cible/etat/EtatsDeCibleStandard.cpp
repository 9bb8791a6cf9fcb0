/*
 * Runs the standard target's cycle: an idle wait of random length, a random choice of bonus or
 * malus, a transition, the hittable window, and a transition back to idle. A hit cuts the window
 * short with a hit state, which posts its event and then chooses one of three ways back to idle.
 * Apart from the idle wait, the states are timed by the configuration and name their successor
 * through a function or etatSuivant.
 */
#include "objet/cible/etat/EtatsDeCibleStandard.hpp"

#include <cmath>

#include "configuration/Configuration.hpp"
#include "evenement/BusDEvenement.hpp"
#include "horloge/FabriqueDeChronometre.hpp"
#include "objet/cible/CibleStandard.hpp"
#include "outils/GestionnaireDAleas.hpp"

namespace {
const EtatsDeCibleStandard etats;

double transition() { return Configuration::instance().dureeTransitionCibleStandard; }
double touchable() { return Configuration::instance().dureeCibleStandardTouchable; }
double transitionSurveillant() { return Configuration::instance().dureeTransitionSurveillant; }
std::unique_ptr<EtatDObjet> defaut() { return etats.defaut(); }
}  // namespace

void EtatCibleStandardDefaut::activeToi(Objet& objet) {
    EtatDObjet::activeToi(objet);
    const Intervalle& delais = Configuration::instance().delaisCibleTouchable;
    // Truncated to a whole number: a draw of 3.7 waits 3, so the upper bound is reached only if
    // the draw itself gives it.
    const double attente = std::trunc(GestionnaireDAleas::instance().nombreAleatoire(delais.min, delais.max));
    const FabriqueDeChronometre* fabrique = FabriqueDeChronometre::instance();
    // Without a factory no timer starts, and the target stays idle.
    if (!fabrique) return;
    demarre(fabrique->creeChronometre(attente, [this] {
        // Looked up when the timer fires, as the state may no longer have an object then.
        Objet* o = this->objet();
        if (!o) return;
        // An even draw leads to bonus, an odd one to malus; the choice is made at the end of the
        // wait, not at its start.
        if (GestionnaireDAleas::instance().entierAleatoire(2) % 2 == 0)
            o->definisEtat(etats.transitionPourBonus());
        else
            o->definisEtat(etats.transitionPourMalus());
    }));
}

EtatTransitionPourBonus::EtatTransitionPourBonus()
    : EtatCibleStandardTemporaire("transition pour bonus", transition, [] { return etats.bonus(); }) {}
EtatTransitionPourMalus::EtatTransitionPourMalus()
    : EtatCibleStandardTemporaire("transition pour malus", transition, [] { return etats.malus(); }) {}
// Bonus and malus alone pass true as the last argument here, and they are the two states in which
// the target can be hit. If no hit comes, the window closes by itself into the matching transition
// back.
EtatBonus::EtatBonus()
    : EtatCibleStandardTemporaire(
          "bonus", touchable, [] { return etats.transitionBonusVersDefaut(); }, true) {}
EtatMalus::EtatMalus()
    : EtatCibleStandardTemporaire(
          "malus", touchable, [] { return etats.transitionMalusVersDefaut(); }, true) {}
EtatTransitionBonusVersDefaut::EtatTransitionBonusVersDefaut()
    : EtatCibleStandardTemporaire("transition pour cible bonus vers defaut", transition, defaut) {}
EtatTransitionMalusVersDefaut::EtatTransitionMalusVersDefaut()
    : EtatCibleStandardTemporaire("transition pour cible malus vers defaut", transition, defaut) {}
// Watching has its own transition time, used on the way in and on the way out, and ends in the
// idle state like the other paths.
EtatCibleStandardTransitionPourSurveiller::EtatCibleStandardTransitionPourSurveiller()
    : EtatCibleStandardTemporaire("cible standard en transition pour surveiller", transitionSurveillant,
                                  [] { return etats.enTrainDeSurveiller(); }) {}
EtatCibleStandardEnTrainDeSurveillerVersDefaut::EtatCibleStandardEnTrainDeSurveillerVersDefaut()
    : EtatCibleStandardTemporaire("cible standard en transition pour en train de surveiller vers defaut",
                                  transitionSurveillant, defaut) {}

double EtatCibleStandardTouchee::duree() const { return Configuration::instance().dureeCibleStandardTouchee; }

void EtatCibleStandardTouchee::activeToi(Objet& objet) {
    // Activated as a timed state before the event is posted, so a listener finds the target
    // already showing its hit.
    EtatDObjetTemporaire::activeToi(objet);
    if (auto* cible = dynamic_cast<Cible*>(&objet))
        if (BusDEvenement* bus = BusDEvenement::instance())
            bus->evenementSurvenu(evenementLorsDeLActivation(), Charge::objet<Cible>(*cible));
}

std::unique_ptr<EtatDObjet> EtatCibleStandardTouchee::etatSuivant() const {
    const auto* cible = dynamic_cast<const CibleStandard*>(objet());
    // The order of these tests matters: watching goes before the direct return to idle. With both
    // options on, an even draw makes the target watch and an odd one sends it straight to idle.
    // The draw happens only when watching is allowed, so other targets consume no random number
    // here.
    if (cible && cible->peutSurveillerSiTouchee() && GestionnaireDAleas::instance().entierAleatoire(2) % 2 == 0)
        return etats.transitionPourSurveiller();
    if (cible && cible->aucuneTransitionToucheeVersDefaut()) return etats.defaut();
    // Also reached when the object is missing or is not a standard target. The bonus and malus hit
    // states each supply their own transition, so the way back matches the side that was hit.
    return etatDeTransitionVersDefaut();
}

const Evenement& EtatCibleStandardBonusTouche::evenementLorsDeLActivation() const {
    return Evenement::CIBLE_BONUS_TOUCHE;
}
std::unique_ptr<EtatDObjet> EtatCibleStandardBonusTouche::etatDeTransitionVersDefaut() const {
    return etats.transitionBonusVersDefaut();
}

const Evenement& EtatCibleStandardMalusTouche::evenementLorsDeLActivation() const {
    return Evenement::CIBLE_MALUS_TOUCHE;
}
std::unique_ptr<EtatDObjet> EtatCibleStandardMalusTouche::etatDeTransitionVersDefaut() const {
    return etats.transitionMalusVersDefaut();
}

// Watching does not drop straight to idle: it passes through its closing transition first.
std::unique_ptr<EtatDObjet> EtatCibleStandardEnTrainDeSurveiller::etatSuivant() const {
    return etats.transitionEnTrainDeSurveillerVersDefaut();
}
