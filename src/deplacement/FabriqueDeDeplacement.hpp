#pragma once

#include <functional>
#include <memory>

#include "deplacement/Deplacement.hpp"
#include "outils/Service.hpp"

// Makes the moves of the game logic; the start-up installs the back-end that really runs them.
//
// A service: null until the start-up installs a back-end with definisInstance.
class FabriqueDeDeplacement : public Service<FabriqueDeDeplacement> {
public:
    virtual ~FabriqueDeDeplacement() = default;

    // A new move of the object, not started. The base raises "A implémenter".
    virtual std::unique_ptr<Deplacement> creeDeplacement(Deplacable& objet,
                                                         std::function<void()> deplacementTermine = {}) const;
};
