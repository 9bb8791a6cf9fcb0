#pragma once

#include <memory>

class Cible;
class DescriptionCible;

// Makes each target of a level from its description, the kind from its "type".
class FabriqueDeCible {
public:
    // "mouvante" gives a moving target; any type but the three other kinds' ("memory",
    // "mouvante", "musicale") gives a standard target. Until the other two exist, they are made
    // standard too.
    static std::unique_ptr<Cible> nouvelleCible(const DescriptionCible& description);
};
