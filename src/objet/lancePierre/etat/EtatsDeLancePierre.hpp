#pragma once

#include <memory>

#include "objet/etat/EtatDObjet.hpp"

// The slingshot's states, a new one at every read: out, being hidden, hidden, being brought out.
class EtatsDeLancePierre {
public:
    std::unique_ptr<EtatDObjet> sorti() const;
    std::unique_ptr<EtatDObjet> cache() const;
    std::unique_ptr<EtatDObjet> enTrainDEtreCache() const;
    std::unique_ptr<EtatDObjet> enTrainDEtreSorti() const;
};
