#pragma once

#include <memory>
#include <string>

#include "objet/etat/EtatDObjet.hpp"
#include "objet/etat/EtatTemporaireFixe.hpp"

class Evenement;

// A plain state of a card that tells the bus, with the card, when it is entered.
class EtatCibleMemoryAnnonce : public EtatDObjet {
public:
    EtatCibleMemoryAnnonce(std::string_view nom, const Evenement& evenement, bool propice)
        : EtatDObjet(nom), evenement_(evenement), propice_(propice) {}
    bool propiceAuTouche() const override { return propice_; }

protected:
    void activeToi(Objet& objet) override;

private:
    const Evenement& evenement_;
    bool propice_;
};

// Face down and hittable; tells "cible memory cachée" at each entry.
class EtatCibleMemoryDefaut : public EtatCibleMemoryAnnonce {
public:
    EtatCibleMemoryDefaut();
};
// Face up until the level type hides it; tells "cible memory dévoilée".
class EtatDevoilee : public EtatCibleMemoryAnnonce {
public:
    EtatDevoilee();
};

using EtatCibleMemoryTemporaire = EtatTemporaireFixe;

class EtatTransitionPourEtreDevoilee : public EtatCibleMemoryTemporaire {
public:
    EtatTransitionPourEtreDevoilee();
};
class EtatTransitionPourEtreCachee : public EtatCibleMemoryTemporaire {
public:
    EtatTransitionPourEtreCachee();
};
class EtatTransitionPourEtreDevoileeEnInitialisation : public EtatCibleMemoryTemporaire {
public:
    EtatTransitionPourEtreDevoileeEnInitialisation();
};
// Face up while the player learns the board; tells nothing, so it makes no pair.
class EtatDevoileeEnInitialisation : public EtatCibleMemoryTemporaire {
public:
    EtatDevoileeEnInitialisation();
};

// The memory card's states, a new one at each read.
class EtatsDeCibleMemory {
public:
    std::unique_ptr<EtatDObjet> defaut() const { return std::make_unique<EtatCibleMemoryDefaut>(); }
    std::unique_ptr<EtatDObjet> transitionPourEtreDevoilee() const {
        return std::make_unique<EtatTransitionPourEtreDevoilee>();
    }
    std::unique_ptr<EtatDObjet> devoilee() const { return std::make_unique<EtatDevoilee>(); }
    std::unique_ptr<EtatDObjet> transitionPourEtreCachee() const {
        return std::make_unique<EtatTransitionPourEtreCachee>();
    }
    std::unique_ptr<EtatDObjet> transitionPourEtreDevoileeEnInitialisation() const {
        return std::make_unique<EtatTransitionPourEtreDevoileeEnInitialisation>();
    }
    std::unique_ptr<EtatDObjet> devoileeEnInitialisation() const {
        return std::make_unique<EtatDevoileeEnInitialisation>();
    }
};
