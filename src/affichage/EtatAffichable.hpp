#pragma once

#include <string>

#include "outils/Enumeration.hpp"

// What an appearance draws of a game object's state: the label picks the picture, the length and
// the frame rate time it. The objects' states are these; an appearance knows nothing more of them.
class EtatAffichable : public Enumeration {
public:
    // The label of the state every object is built with.
    static constexpr const char* DEFAUT = "défaut";

    explicit EtatAffichable(std::string nom) : Enumeration(std::move(nom)) {}

    // Seconds; not-a-number: none.
    virtual double duree() const = 0;
    // Frames a second of its picture; not-a-number: none.
    virtual double fps() const = 0;

protected:
    // A label kept for the whole run (Enumeration::permanent), shared rather than copied.
    explicit EtatAffichable(Permanent nom) : Enumeration(nom) {}
};
