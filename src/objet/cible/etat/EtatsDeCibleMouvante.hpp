#pragma once

#include <memory>
#include <string>

#include "objet/etat/EtatDObjet.hpp"
#include "objet/etat/EtatTemporaireFixe.hpp"

class Evenement;

// Waiting on a position, not hittable: a few seconds before the next move, or a short wait before
// turning back when nothing lies ahead.
class EtatSurPlace : public EtatDObjet {
public:
    EtatSurPlace() : EtatDObjet("sur place") {}
    double fps() const override;

protected:
    void activeToi(Objet& objet) override;
};

// On the move to the nearest position ahead; the only hittable state. The move is the state's:
// a hit stops it where the target stands.
class EtatDeplacement : public EtatDObjet {
public:
    EtatDeplacement() : EtatDObjet("deplacement") {}
    bool propiceAuTouche() const override { return true; }

protected:
    void activeToi(Objet& objet) override;
};

using EtatCibleMouvanteTemporaire = EtatTemporaireFixe;

class EtatTransitionPourDeplacement : public EtatCibleMouvanteTemporaire {
public:
    EtatTransitionPourDeplacement();
};
class EtatTransitionPourSurPlace : public EtatCibleMouvanteTemporaire {
public:
    EtatTransitionPourSurPlace();
};

// The turn: the target faces the other way once the state is left, before the next one begins.
class EtatChangementDeDirection : public EtatCibleMouvanteTemporaire {
public:
    EtatChangementDeDirection();

protected:
    void auChangementDEtat() override;
};

// The two hit states: the event for the mode on entry, then on the move again from where it was hit.
class EtatCibleMouvanteTouchee : public EtatCibleMouvanteTemporaire {
public:
    EtatCibleMouvanteTouchee(std::string_view nom, const Evenement& evenement);

protected:
    void activeToi(Objet& objet) override;

private:
    const Evenement& evenement_;
};

class EtatCibleMouvanteBonusTouche : public EtatCibleMouvanteTouchee {
public:
    EtatCibleMouvanteBonusTouche();
};
class EtatCibleMouvanteMalusTouche : public EtatCibleMouvanteTouchee {
public:
    EtatCibleMouvanteMalusTouche();
};

// The moving target's states, a new one at each read.
class EtatsDeCibleMouvante {
public:
    std::unique_ptr<EtatDObjet> surPlace() const { return std::make_unique<EtatSurPlace>(); }
    std::unique_ptr<EtatDObjet> transitionPourDeplacement() const {
        return std::make_unique<EtatTransitionPourDeplacement>();
    }
    std::unique_ptr<EtatDObjet> deplacement() const { return std::make_unique<EtatDeplacement>(); }
    std::unique_ptr<EtatDObjet> transitionPourSurPlace() const {
        return std::make_unique<EtatTransitionPourSurPlace>();
    }
    std::unique_ptr<EtatDObjet> changementDeDirection() const { return std::make_unique<EtatChangementDeDirection>(); }
    std::unique_ptr<EtatDObjet> bonusTouche() const { return std::make_unique<EtatCibleMouvanteBonusTouche>(); }
    std::unique_ptr<EtatDObjet> malusTouche() const { return std::make_unique<EtatCibleMouvanteMalusTouche>(); }
};
