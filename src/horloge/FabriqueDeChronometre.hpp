#pragma once

#include <functional>
#include <memory>

#include "horloge/Chronometre.hpp"
#include "outils/Service.hpp"

// Makes the timers of the game logic; the start-up installs the back-end that really makes them.
// A service: null until the start-up installs a back-end with definisInstance.
class FabriqueDeChronometre : public Service<FabriqueDeChronometre> {
public:
    virtual ~FabriqueDeChronometre() = default;

    // A new timer, not started. The base has no back-end: it raises "A implémenter".
    virtual std::unique_ptr<Chronometre> creeChronometre(double duree, std::function<void()> tempsEcoule,
                                                         bool repetable = false) const;
};
