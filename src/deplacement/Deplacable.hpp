#pragma once

#include <string>

#include "outils/AvecNotionDEspace.hpp"

// What a move carries: a place it reads and writes through the thing's own setters, and a name for
// its reports. The game objects are these.
class Deplacable : public virtual AvecNotionDEspace {
public:
    virtual const std::string& nom() const = 0;
};
