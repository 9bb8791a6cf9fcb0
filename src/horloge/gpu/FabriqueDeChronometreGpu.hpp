#pragma once

#include "horloge/FabriqueDeChronometre.hpp"

// Makes ChronometreGpu timers, on the level clock.
class FabriqueDeChronometreGpu : public FabriqueDeChronometre {
public:
    std::unique_ptr<Chronometre> creeChronometre(double duree, std::function<void()> tempsEcoule,
                                                 bool repetable = false) const override;
};
