#pragma once

#include "evenement/EcouteurDEvenement.hpp"

// Where a projectile lands, hits at most one target: the last one of the world's list whose state
// can be hit and whose hit box overlaps the projectile's. One per level.
class EcouteurDImpactDeTir : public EcouteurDEvenement {
public:
    static void initialise();
    static void stoppe();
    // Null outside a level.
    static EcouteurDImpactDeTir* instance();

    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override;
};
