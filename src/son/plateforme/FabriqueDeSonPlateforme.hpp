#pragma once

#include "son/FabriqueDeSon.hpp"

// Sounds played by the runtime, from the package's files.
class FabriqueDeSonPlateforme : public FabriqueDeSon {
public:
    // A new sound, and a new load of its file, at every call; holders keep theirs to play it again.
    std::shared_ptr<Son> creeSonPour(std::string_view nom) override;
};
