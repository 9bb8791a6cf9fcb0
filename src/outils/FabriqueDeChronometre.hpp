#pragma once

#include <functional>
#include <memory>

#include "outils/Chronometre.hpp"

// Makes the timers of the game logic; the start-up installs the back-end that really makes them.
class FabriqueDeChronometre {
public:
    virtual ~FabriqueDeChronometre() = default;

    // Null until the start-up installs a back-end.
    static FabriqueDeChronometre* instance();
    static void definisInstance(std::unique_ptr<FabriqueDeChronometre> fabrique);

    // A new timer, not started. The base has no back-end: it raises "A implémenter".
    virtual std::unique_ptr<Chronometre> creeChronometre(double duree, std::function<void()> tempsEcoule,
                                                         bool repetable = false) const;
};
