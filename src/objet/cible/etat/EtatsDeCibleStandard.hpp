/*
 * Describes the life of a standard target as small state classes, plus a registry that makes each
 * one on request. Timed states hand a name, a duration reader and a follower function to
 * EtatTemporaireFixe; the timed base starts the timer at entry and moves the object on when it
 * fires. The idle state and the two hit states extend the entry instead, the idle one because it
 * has no timed base. States hold no link to one another: each makes its follower when it is
 * needed.
 */
#pragma once

#include <memory>

#include "objet/etat/EtatDObjet.hpp"
#include "objet/etat/EtatTemporaireFixe.hpp"
#include "objet/surveillant/etat/EtatEnTrainDeSurveiller.hpp"

class Evenement;

// Idle for a whole number of seconds drawn from delaisCibleTouchable, then a coin picks the
// bonus or the malus window.
class EtatCibleStandardDefaut : public EtatDObjet {
public:
    EtatCibleStandardDefaut() : EtatDObjet("defaut pour cible") {}

protected:
    // Nothing here overrides duree or etatSuivant, so they stay not-a-number and null, and
    // activeEtatSuivant would change nothing: the wait and the next state have to come from this
    // entry.
    void activeToi(Objet& objet) override;
};

using EtatCibleStandardTemporaire = EtatTemporaireFixe;

// The follower is passed as a function, called when the time is up, so states that lead back to
// one another do not build each other without end.
class EtatTransitionPourBonus : public EtatCibleStandardTemporaire {
public:
    EtatTransitionPourBonus();
};
class EtatTransitionPourMalus : public EtatCibleStandardTemporaire {
public:
    EtatTransitionPourMalus();
};
// A projectile can hit a timed state only if its constructor passes true for propice, which is
// false by default. Leaving the window early, on a hit for instance, stops its timer, so its own
// follower is not entered.
class EtatBonus : public EtatCibleStandardTemporaire {
public:
    EtatBonus();
};
class EtatMalus : public EtatCibleStandardTemporaire {
public:
    EtatMalus();
};
class EtatTransitionBonusVersDefaut : public EtatCibleStandardTemporaire {
public:
    EtatTransitionBonusVersDefaut();
};
class EtatTransitionMalusVersDefaut : public EtatCibleStandardTemporaire {
public:
    EtatTransitionMalusVersDefaut();
};
class EtatCibleStandardTransitionPourSurveiller : public EtatCibleStandardTemporaire {
public:
    EtatCibleStandardTransitionPourSurveiller();
};
class EtatCibleStandardEnTrainDeSurveillerVersDefaut : public EtatCibleStandardTemporaire {
public:
    EtatCibleStandardEnTrainDeSurveillerVersDefaut();
};

// The two hit states: the event for the mode on entry, then what follows a hit.
class EtatCibleStandardTouchee : public EtatDObjetTemporaire {
public:
    using EtatDObjetTemporaire::EtatDObjetTemporaire;
    // Read once at entry to set the timer: a later change of the value does not move the end of a
    // state under way.
    double duree() const override;

protected:
    virtual const Evenement& evenementLorsDeLActivation() const = 0;
    virtual std::unique_ptr<EtatDObjet> etatDeTransitionVersDefaut() const = 0;
    // Has to go through the timed base's entry: without it no timer starts and the target stays in
    // its hit state.
    void activeToi(Objet& objet) override;
    // Called when the timer fires; a null result would leave the target where it is.
    std::unique_ptr<EtatDObjet> etatSuivant() const override;
};

// Neither hit state overrides propiceAuTouche, which stays false: a target just hit cannot be hit
// again while the state lasts.
class EtatCibleStandardBonusTouche : public EtatCibleStandardTouchee {
public:
    EtatCibleStandardBonusTouche() : EtatCibleStandardTouchee("cible standard bonus touché") {}

protected:
    const Evenement& evenementLorsDeLActivation() const override;
    std::unique_ptr<EtatDObjet> etatDeTransitionVersDefaut() const override;
};

class EtatCibleStandardMalusTouche : public EtatCibleStandardTouchee {
public:
    EtatCibleStandardMalusTouche() : EtatCibleStandardTouchee("cible standard malus touché") {}

protected:
    const Evenement& evenementLorsDeLActivation() const override;
    std::unique_ptr<EtatDObjet> etatDeTransitionVersDefaut() const override;
};

class EtatCibleStandardEnTrainDeSurveiller : public EtatEnTrainDeSurveiller {
public:
    EtatCibleStandardEnTrainDeSurveiller() : EtatEnTrainDeSurveiller("cible standard en train de surveiller") {}

protected:
    std::unique_ptr<EtatDObjet> etatSuivant() const override;
};

// The standard target's states, a new one at each read.
class EtatsDeCibleStandard {
public:
    // The caller owns what it reads. A state read only for a comparison, as in egalA(*bonus()), is
    // dropped unentered, with no timer to stop.
    std::unique_ptr<EtatDObjet> defaut() const { return std::make_unique<EtatCibleStandardDefaut>(); }
    std::unique_ptr<EtatDObjet> transitionPourBonus() const { return std::make_unique<EtatTransitionPourBonus>(); }
    std::unique_ptr<EtatDObjet> transitionPourMalus() const { return std::make_unique<EtatTransitionPourMalus>(); }
    std::unique_ptr<EtatDObjet> bonus() const { return std::make_unique<EtatBonus>(); }
    std::unique_ptr<EtatDObjet> malus() const { return std::make_unique<EtatMalus>(); }
    std::unique_ptr<EtatDObjet> transitionBonusVersDefaut() const {
        return std::make_unique<EtatTransitionBonusVersDefaut>();
    }
    std::unique_ptr<EtatDObjet> transitionMalusVersDefaut() const {
        return std::make_unique<EtatTransitionMalusVersDefaut>();
    }
    std::unique_ptr<EtatDObjet> bonusTouche() const { return std::make_unique<EtatCibleStandardBonusTouche>(); }
    std::unique_ptr<EtatDObjet> malusTouche() const { return std::make_unique<EtatCibleStandardMalusTouche>(); }
    std::unique_ptr<EtatDObjet> transitionPourSurveiller() const {
        return std::make_unique<EtatCibleStandardTransitionPourSurveiller>();
    }
    std::unique_ptr<EtatDObjet> enTrainDeSurveiller() const {
        return std::make_unique<EtatCibleStandardEnTrainDeSurveiller>();
    }
    std::unique_ptr<EtatDObjet> transitionEnTrainDeSurveillerVersDefaut() const {
        return std::make_unique<EtatCibleStandardEnTrainDeSurveillerVersDefaut>();
    }
};
