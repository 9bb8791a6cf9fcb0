#pragma once

#include <functional>

#include "horloge/DependantDuTemps.hpp"

// A one-shot or repeating countdown on the level clock that calls a function when it expires.
class Chronometre : public DependantDuTemps {
public:
    // Starts the countdown for the current duration.
    virtual void demarre() = 0;
    // The duration, in seconds, of the next start.
    virtual void temps(double secondes) = 0;
    // The function called at expiry, without arguments.
    virtual const std::function<void()>& tempsEcoule() const = 0;
    virtual void tempsEcoule(std::function<void()> fonction) = 0;
    // Seconds left before expiry, never below 0.
    virtual double tempsRestant() const = 0;
};
