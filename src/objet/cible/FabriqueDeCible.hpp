#pragma once

#include <memory>

class Cible;
class DescriptionCible;

// Makes each target of a level from its description, the kind from its "type".
class FabriqueDeCible {
public:
    // "mouvante" gives a moving target, "memory" a memory card, "musicale" a musical target;
    // any other type gives a standard target.
    static std::unique_ptr<Cible> nouvelleCible(const DescriptionCible& description);
};
