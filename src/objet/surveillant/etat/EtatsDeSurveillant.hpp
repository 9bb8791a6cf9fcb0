/*
 * Declares the watcher's loop of five states and the class that makes them. The back-turned state
 * leaves on a timer it starts itself, while the other four are timed states that supply a duration
 * and a successor. Each change builds a fresh state, so nothing is carried over from one round to
 * the next.
 */
#pragma once

#include <memory>

#include "objet/etat/EtatDObjet.hpp"
#include "objet/etat/EtatDObjetTemporaire.hpp"
#include "objet/surveillant/etat/EtatEnTrainDeSurveiller.hpp"

// Back turned, jumping from place to place, until the watch timer ends.
class EtatSurveillantDeDos : public EtatDObjet {
public:
    EtatSurveillantDeDos() : EtatDObjet("surveillant de dos") {}
    // Read from the configuration's rate for the watcher's moves, apart from the wait before
    // watching.
    double fps() const override;

protected:
    void activeToi(Objet& objet) override;
};

// First sign that the watcher is about to turn, held for dureeMimiquePretASurveiller; it does not
// look for the slingshot yet.
class EtatPretASurveiller : public EtatDObjetTemporaire {
public:
    EtatPretASurveiller() : EtatDObjetTemporaire("prêt à surveiller") {}
    double duree() const override;

protected:
    std::unique_ptr<EtatDObjet> etatSuivant() const override;
};

// The turn towards the slingshot, which is still not reported here. It lasts as long as the turn
// back, both reading dureeTransitionSurveillant.
class EtatTransitionPourSurveiller : public EtatDObjetTemporaire {
public:
    EtatTransitionPourSurveiller() : EtatDObjetTemporaire("transition pour surveiller") {}
    double duree() const override;

protected:
    std::unique_ptr<EtatDObjet> etatSuivant() const override;
};

// Adds only the successor: duration, listening and reporting come from the base, whose own
// etatSuivant() throws.
class EtatSurveillantEnTrainDeSurveiller : public EtatEnTrainDeSurveiller {
public:
    EtatSurveillantEnTrainDeSurveiller() : EtatEnTrainDeSurveiller("en train de surveiller") {}

protected:
    std::unique_ptr<EtatDObjet> etatSuivant() const override;
};

class EtatTransitionPourDeDos : public EtatDObjetTemporaire {
public:
    // This name does not follow the class's wording, so look for the exact text when searching for
    // its uses.
    EtatTransitionPourDeDos() : EtatDObjetTemporaire("transition pour surveillant defaut") {}
    double duree() const override;

protected:
    std::unique_ptr<EtatDObjet> etatSuivant() const override;
};

// The watcher's states, a new one at each read.
class EtatsDeSurveillant {
public:
    std::unique_ptr<EtatDObjet> deDos() const { return std::make_unique<EtatSurveillantDeDos>(); }
    std::unique_ptr<EtatDObjet> pretASurveiller() const { return std::make_unique<EtatPretASurveiller>(); }
    std::unique_ptr<EtatDObjet> transitionPourSurveiller() const {
        return std::make_unique<EtatTransitionPourSurveiller>();
    }
    std::unique_ptr<EtatDObjet> enTrainDeSurveiller() const {
        return std::make_unique<EtatSurveillantEnTrainDeSurveiller>();
    }
    std::unique_ptr<EtatDObjet> transitionPourDeDos() const { return std::make_unique<EtatTransitionPourDeDos>(); }
};
