#pragma once

#include "engine/WeakRef.hpp"
#include "evenement/Charge.hpp"

class Evenement;

// A listener of the bus. The bus keeps only a weak hold on it: a listener destroyed while it is
// still listed (even in the middle of a posting) is skipped, never called.
class EcouteurDEvenement {
public:
    virtual ~EcouteurDEvenement() = default;
    virtual void evenementSurvenu(const Evenement& evenement, const Charge& charge) = 0;

    std::weak_ptr<const void> vivant() const { return vie_.watch(); }

private:
    engine::LifeToken vie_;
};
