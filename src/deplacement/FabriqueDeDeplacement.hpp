#pragma once

#include <functional>
#include <memory>

#include "deplacement/Deplacement.hpp"

// Makes the moves of the game logic; the start-up installs the back-end that really runs them.
class FabriqueDeDeplacement {
public:
    virtual ~FabriqueDeDeplacement() = default;

    // Null until the start-up installs a back-end.
    static FabriqueDeDeplacement* instance();
    static void definisInstance(std::unique_ptr<FabriqueDeDeplacement> fabrique);

    // A new move of the object, not started. The base raises "A implémenter".
    virtual std::unique_ptr<Deplacement> creeDeplacement(Objet& objet,
                                                         std::function<void()> deplacementTermine = {}) const;
};
