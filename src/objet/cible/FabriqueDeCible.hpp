#pragma once

#include <memory>

class Cible;
class DescriptionCible;

// Makes each target of a level from its description, the kind from its "type".
class FabriqueDeCible {
public:
    // "mouvante" gives a moving target, "memory" a memory card; any other type gives a standard
    // target, "musicale" too until its kind exists.
    static std::unique_ptr<Cible> nouvelleCible(const DescriptionCible& description);
};
