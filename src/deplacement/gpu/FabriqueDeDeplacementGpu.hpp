#pragma once

#include "deplacement/FabriqueDeDeplacement.hpp"

// Makes DeplacementGpu moves, on the level clock.
class FabriqueDeDeplacementGpu : public FabriqueDeDeplacement {
public:
    std::unique_ptr<Deplacement> creeDeplacement(Deplacable& objet,
                                                 std::function<void()> deplacementTermine = {}) const override;
};
