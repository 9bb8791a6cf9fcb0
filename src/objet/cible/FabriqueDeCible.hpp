#pragma once

#include <memory>

class Cible;
class DescriptionCible;

// Makes each target of a level from its description, the kind from its "type".
class FabriqueDeCible {
public:
    // Any type but the three other kinds' ("memory", "mouvante", "musicale") gives a standard
    // target. Until those kinds exist, they are made standard too.
    static std::unique_ptr<Cible> nouvelleCible(const DescriptionCible& description);
};
