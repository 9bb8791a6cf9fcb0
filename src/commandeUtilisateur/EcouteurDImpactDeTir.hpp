#pragma once

#include "evenement/EcouteurDEvenement.hpp"
#include "outils/Service.hpp"

// Where a projectile lands, hits at most one target: the last one of the world's list whose state
// can be hit and whose hit box overlaps the projectile's. One per level: a service, null outside
// a level; initialise registers a new one in place of the last, stoppe unregisters it.
class EcouteurDImpactDeTir : public EcouteurDEvenement, public Service<EcouteurDImpactDeTir> {
public:
    static void initialise();
    void quandStoppe();

    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override;
};
