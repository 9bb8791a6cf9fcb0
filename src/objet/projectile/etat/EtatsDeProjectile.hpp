#pragma once

#include <memory>

#include "objet/etat/EtatDObjet.hpp"

// The projectile's states, a new one at every read: ready in the slingshot, thrown, landed
// (it fades), gone.
class EtatsDeProjectile {
public:
    std::unique_ptr<EtatDObjet> pretAEtreLance() const;
    // Nothing of its own: the flight is the projectile's, owned by no state.
    std::unique_ptr<EtatDObjet> lance() const;
    std::unique_ptr<EtatDObjet> lanceTermine() const;
    std::unique_ptr<EtatDObjet> disparu() const;
};
